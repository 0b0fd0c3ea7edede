// The window Form_SW_verbinden.
#pragma once

#include <QWidget>

class TForm_SW_verbinden : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SW_verbinden(QWidget* parent = nullptr);
};

extern TForm_SW_verbinden* Form_SW_verbinden;
