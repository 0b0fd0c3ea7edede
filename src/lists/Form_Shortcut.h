// The window Form_Shortcut.
#pragma once

#include <QWidget>

class TForm_Shortcut : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Shortcut(QWidget* parent = nullptr);
};

extern TForm_Shortcut* Form_Shortcut;
