// The window Form_Wort_austauschen.
#pragma once

#include <QWidget>

class TForm_Wort_austauschen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Wort_austauschen(QWidget* parent = nullptr);
};

extern TForm_Wort_austauschen* Form_Wort_austauschen;
