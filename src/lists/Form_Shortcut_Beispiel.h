// The window Form_Shortcut_Beispiel: worked examples of keyboard use.
#pragma once

#include <QWidget>

// Forward declarations are enough because the class only holds pointers to these widgets; code
// that calls them needs the full Qt headers.
class QPlainTextEdit;
class QPushButton;

class TForm_Shortcut_Beispiel : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Shortcut_Beispiel(QWidget* parent = nullptr);

private:
    void Bt_Shortcut_Erklaerung_schliessenClick();

    QPlainTextEdit* Memo1;
    QPushButton* Bt_Shortcut_Erklaerung_schliessen;
};

extern TForm_Shortcut_Beispiel* Form_Shortcut_Beispiel;
