#include "crypto/Form_decry.h"

#include "platform/Bausteine.h"
#include "platform/Farben.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TForm_decry* Form_decry = nullptr;

TForm_decry::TForm_decry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_decry"));
    setWindowTitle(QStringLiteral("Zettora --- entschlüsselter Text"));
    Hintergrund_setzen(this, Farbe_Rot);
    resize(657, 710);

    Panel_CryMemo = Baustein<QFrame>(this, "Panel_CryMemo", QRect(5, 5, 647, 700));
    Hintergrund_setzen(Panel_CryMemo, Farbe_Decry_Memo);
    Ed_Decry_Titel = Baustein<QLineEdit>(Panel_CryMemo, "Ed_Decry_Titel", QRect(8, 2, 630, 26));
    Pn_decry_Einleitungstext = Baustein<QFrame>(Panel_CryMemo, "Pn_decry_Einleitungstext", QRect(8, 40, 630, 40));
    Baustein<QLabel>(Pn_decry_Einleitungstext, "Label1", QRect(2, 2, 626, 18),
                     " Dieser Text liegt nur in verschlüsselter Form in der Datenbank. Ein Zugriff durch Dritte ist "
                     "ohne");
    Baustein<QLabel>(Pn_decry_Einleitungstext, "Label2", QRect(2, 20, 626, 18),
                     " Passwort nicht möglich; auch nicht im Netzwerk und auch nicht mit Datenbank-Editoren.");
    Mm_decry2 = Baustein<QPlainTextEdit>(Panel_CryMemo, "Mm_decry2", QRect(8, 88, 630, 360));
    Hintergrund_setzen(Mm_decry2, Farbe_Weiss);
    Pn_decry_Hinweistext = Baustein<QFrame>(Panel_CryMemo, "Pn_decry_Hinweistext", QRect(8, 454, 630, 22));
    Baustein<QLabel>(Pn_decry_Hinweistext, "Label3", QRect(2, 2, 626, 18),
                     "Der folgende Hinweis-Text bleibt UNverschlüsselt!!!");
    Mm_Dec_Hinweis_Text = Baustein<QPlainTextEdit>(Panel_CryMemo, "Mm_Dec_Hinweis_Text", QRect(8, 480, 630, 80));
    Pn_Buttons_decry = Baustein<QFrame>(Panel_CryMemo, "Pn_Buttons_decry", QRect(5, 566, 490, 76));
    Bt_cry_sichern_neu_verschluesseln_und_verlassen = Baustein<QPushButton>(
        Pn_Buttons_decry, "Bt_cry_sichern_neu_verschluesseln_und_verlassen", QRect(8, 8, 474, 28),
        "Verschlüsseln, in der DB speichern und verlassen    [F8] oder [CTRL/Shift]+[F8]");
    Bt_cry_entschluesseln_verlassen1 =
        Baustein<QPushButton>(Pn_Buttons_decry, "Bt_cry_entschluesseln_verlassen1", QRect(8, 40, 474, 28),
                              "Diesen Text unverschlüsselt(!!) in der DB speichern [Strg+X]");
    Pn_cry_decry_Modi = Baustein<QFrame>(Panel_CryMemo, "Pn_cry_decry_Modi", QRect(5, 646, 630, 48));
    Ed_DeCry_Id = Baustein<QLineEdit>(this, "Ed_DeCry_Id", QRect(10, 3000, 80, 22));
}
