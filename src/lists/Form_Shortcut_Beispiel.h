// The window Form_Shortcut_Beispiel.
#pragma once

#include <QWidget>

class TForm_Shortcut_Beispiel : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Shortcut_Beispiel(QWidget* parent = nullptr);
};

extern TForm_Shortcut_Beispiel* Form_Shortcut_Beispiel;
