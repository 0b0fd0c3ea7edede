/*
 * Shows a fixed page of keyboard examples with one button to put it away. The text is a constant
 * that the constructor loads into the memo once. The examples button of TForm_Shortcut places the
 * window and shows it, and the button here merely hides it, so one object serves every showing.
 */
#include "lists/Form_Shortcut_Beispiel.h"

#include "platform/Bausteine.h"
#include "platform/Fehlergrenze.h"

// TForm_Shortcut uses this pointer directly when its examples button is clicked, so the window has
// to be created before then.
TForm_Shortcut_Beispiel* Form_Shortcut_Beispiel = nullptr;

namespace {

// The compiler joins these pieces into one string, so each line needs its own \n. The umlauts are
// read back with QString::fromUtf8, which requires the literal to be UTF-8.
const char* const Beispiele =
    " Viele Funktionen in \"Zettora\" lassen sich sehr einfach und besonders schnell mit der Tastatur \n"
    " steuern, ganz ohne Maus. Einige Beispiele:\n"
    "\n"
    " 1. Den angezeigten Text mit einem Schlagwort verbinden\n"
    "    - [Alt+Y] drücken: das Shortcut-Fenster öffnet sich.\n"
    "    - \"fs\" eingeben: die Schlagwortliste bekommt den Fokus\n"
    "      (oder \"ft\" für die Titelliste).\n"
    "    - Das gewünschte Schlagwort mit den Pfeiltasten wählen.\n"
    "    - Die Taste \"+\" drücken und die Sicherheitsabfrage mit [Return] bestätigen:\n"
    "      der Text ist mit dem Schlagwort verbunden.\n"
    "\n"
    " 2. Eine Liste durch Tippen eingrenzen\n"
    "    - In der Schlagwort- oder Rubrikenliste einfach die ersten Buchstaben tippen:\n"
    "      die Liste zeigt nur noch die passenden Einträge.\n"
    "    - Die Leertaste zeigt wieder alle Einträge der Liste.\n"
    "\n"
    " 3. Ein neues Schlagwort anlegen\n"
    "    - In der Schlagwortliste das neue Wort tippen.\n"
    "    - Mit [Return] bestätigen: das Schlagwort ist angelegt.\n"
    "\n"
    " 4. Einen neuen Text gleich mit einem Schlagwort verbinden\n"
    "    - Erst das Schlagwort in der Schlagwortliste wählen, dann den neuen Text eingeben.\n"
    "    - Danach genügen \"+\" und [Return], um den neuen Text mit diesem Schlagwort zu verbinden.\n";

} // namespace

TForm_Shortcut_Beispiel::TForm_Shortcut_Beispiel(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Shortcut_Beispiel");
    setWindowTitle(QStringLiteral("Shortcut Beispiele"));
    resize(657, 508);
    Hintergrund_setzen(this, Farbe_Shortcut_Beispiel);
    Memo1 = Memo_neu(this, "Memo1", QString::fromUtf8(Beispiele), QRect(8, 8, 640, 440), Farbe_Shortcut_Beispiel_Memo);
    // Without wrapping, the indentation and line breaks written into the text stay as they are;
    // longer lines are reached with the horizontal scroll bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Bt_Shortcut_Erklaerung_schliessen = Knopf_neu(this, "Bt_Shortcut_Erklaerung_schliessen",
                                                  QStringLiteral("Fenster schließen"), QRect(8, 460, 640, 32));
    verbinden(Bt_Shortcut_Erklaerung_schliessen, &QPushButton::clicked, this, QStringLiteral("Fenster schließen"),
              [this] { Bt_Shortcut_Erklaerung_schliessenClick(); });
}

// Hiding keeps the object and its text for the next time the window is shown.
void TForm_Shortcut_Beispiel::Bt_Shortcut_Erklaerung_schliessenClick() { hide(); }
