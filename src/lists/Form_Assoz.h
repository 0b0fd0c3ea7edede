// The window Form_Assoz.
#pragma once

#include <QWidget>

class TForm_Assoz : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Assoz(QWidget* parent = nullptr);
};

extern TForm_Assoz* Form_Assoz;
