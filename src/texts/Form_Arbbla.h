// The window Form_Arbbla.
#pragma once

#include <QWidget>

class TForm_Arbbla : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Arbbla(QWidget* parent = nullptr);
};

extern TForm_Arbbla* Form_Arbbla;
