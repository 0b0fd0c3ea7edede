// The window for a decrypted text (composition only so far).
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_decry : public QWidget {
    Q_OBJECT
public:
    explicit TForm_decry(QWidget* parent = nullptr);

    QWidget *Panel_CryMemo, *Pn_decry_Einleitungstext, *Pn_decry_Hinweistext, *Pn_cry_decry_Modi, *Pn_Buttons_decry;
    QLineEdit* Ed_Decry_Titel;
    QPlainTextEdit *Mm_decry2, *Mm_Dec_Hinweis_Text;
    QPushButton *Bt_cry_sichern_neu_verschluesseln_und_verlassen, *Bt_cry_entschluesseln_verlassen1;
    // Outside the visible area: the rID of the decrypted text; not empty while one is open.
    QLineEdit* Ed_DeCry_Id;
};

extern TForm_decry* Form_decry;
