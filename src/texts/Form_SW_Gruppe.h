// The window Form_SW_Gruppe.
#pragma once

#include <QWidget>

class TForm_SW_Gruppe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SW_Gruppe(QWidget* parent = nullptr);
};

extern TForm_SW_Gruppe* Form_SW_Gruppe;
