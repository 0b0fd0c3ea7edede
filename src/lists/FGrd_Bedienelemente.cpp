/*
 * Builds the panel for changing font sizes and hands the chosen sizes on through
 * aufrufe().Textgroessen_nn. The two edits hold the values: one button fills them with the
 * standard sizes and applies those, another reads them as numbers and applies what was typed. A
 * key filter holds back other characters during typing, and Zahl checks the whole text when it is
 * applied, since an empty or pasted text never passes the filter key by key. Zeigen and Ausblenden
 * leave the edits alone, so typed values are still there when the panel opens again.
 */
#include "lists/FGrd_Bedienelemente.h"

#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// Only the digits, Backspace, Return and the character code 16 reach a size edit.
class Ziffern_Filter : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key before the edit sees it. A "7" gets through, while "a" or
    // "-" is held back. Events other than key presses pass untouched.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // Keys without text, such as the arrow keys, must pass, or the cursor could not be moved
        // in the edit.
        if (t.isEmpty())
            return false;
        const QChar c = t.at(0);
        return !((c >= '0' && c <= '9') || c.unicode() == 8 || c.unicode() == 13 || c.unicode() == 16);
    }
};

// Throws for text that is not a whole number in the range of int: "12" gives 12, while "" and "3x"
// throw with the text in the message. toInt itself returns 0 on failure, so without the check such
// a text would be applied as size 0.
int Zahl(QLineEdit* e)
{
    bool ok = false;
    const int n = e->text().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + e->text() + "' ist kein gültiger Integerwert").toStdString());
    return n;
}

} // namespace

FGrd_Bedienelemente::FGrd_Bedienelemente(QObject* besitzer, QWidget* klient) : QObject(besitzer)
{
    Pn_Bedienelemente_rot = Panel_neu(klient, "Pn_Bedienelemente_rot", QRect(19, 8, 448, 318), Farbe_Rot);
    // Leaves a red border of 4 pixels on each side: 4 + 440 + 4 = 448 across and 4 + 310 + 4 = 318
    // down.
    Pn_Bedienelemente =
        Panel_neu(Pn_Bedienelemente_rot, "Pn_Bedienelemente", QRect(4, 4, 440, 310), Farbe_Bedienelemente);
    // Wide enough for its longest line.
    Memo1 = Baustein<QPlainTextEdit>(Pn_Bedienelemente, "Memo1", QRect(4, 8, 432, 100));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QStringLiteral("Hier können Sie die Schriftgrößen von Bedienelementen ändern.\n"
                                       "Diese Funktion werden nur die wenigsten Anwender benötigen.\n"
                                       "Bei manchen Betriebssystem-Konfigurationen kann aber das Justieren\n"
                                       "der Größe der Button-Beschriftung und mancher Texte innerhalb des\n"
                                       "Programmfensters eine Verbesserung der Optik bringen."));
    Memo1->setReadOnly(true);
    Lb_Bedien6 =
        Beschriftung_neu(Pn_Bedienelemente, "Lb_Bedien6", "Default-Wert Button-Texte     :", QRect(8, 118, 220, 20));
    Lb_Bedien7 =
        Beschriftung_neu(Pn_Bedienelemente, "Lb_Bedien7", "Default-Wert sonstige Texte  :", QRect(8, 142, 220, 20));
    Lb_Bedien8 = Beschriftung_neu(Pn_Bedienelemente, "Lb_Bedien8", QStringLiteral("Neue Größe Button-Texte      :"),
                                  QRect(8, 170, 220, 20));
    Lb_Bedien9 = Beschriftung_neu(Pn_Bedienelemente, "Lb_Bedien9", QStringLiteral("Neue Größe sonstige Texte   :"),
                                  QRect(8, 198, 220, 20));
    Lb_Default_Wert_Button = Beschriftung_neu(Pn_Bedienelemente, "Lb_Default_Wert_Button", "", QRect(235, 118, 60, 20));
    Lb_Default_Wert_Texte = Beschriftung_neu(Pn_Bedienelemente, "Lb_Default_Wert_Texte", "", QRect(235, 142, 60, 20));
    Ed_Neue_Button_Groesse = Feld_neu(Pn_Bedienelemente, "Ed_Neue_Button_Groesse", QRect(235, 168, 60, 22));
    // Starts with a number, because Zahl refuses an empty edit.
    Ed_Neue_Button_Groesse->setText("0");
    Ed_Neue_Texte_Groesse = Feld_neu(Pn_Bedienelemente, "Ed_Neue_Texte_Groesse", QRect(235, 196, 60, 22));
    Ed_Neue_Texte_Groesse->setText("0");
    Bt_Neue_Groessen_uebernehmen = Knopf_neu(Pn_Bedienelemente, "Bt_Neue_Groessen_uebernehmen",
                                             QStringLiteral(" Neue Größen uebernehmen"), QRect(8, 232, 205, 28));
    Bt_Default_uebernehmen =
        Knopf_neu(Pn_Bedienelemente, "Bt_Default_uebernehmen", "Default-Werte uebernehmen", QRect(227, 232, 205, 28));
    Bt_Textgroesse_Ende = Knopf_neu(Pn_Bedienelemente, "Bt_Textgroesse_Ende", QStringLiteral("Eingabemaske schließen"),
                                    QRect(8, 270, 424, 28));
    // Hiding the red frame is enough, as the inner panel and all its controls are its children and
    // disappear with it.
    Pn_Bedienelemente_rot->hide();

    // One filter serves both edits because it keeps no state. It belongs to this object and is
    // deleted with it.
    auto* ziffern = new Ziffern_Filter(this);
    Ed_Neue_Button_Groesse->installEventFilter(ziffern);
    Ed_Neue_Texte_Groesse->installEventFilter(ziffern);
    verbinden(Bt_Default_uebernehmen, &QPushButton::clicked, this, "Default-Werte uebernehmen",
              [this] { Standard_uebernehmen(); });
    verbinden(Bt_Neue_Groessen_uebernehmen, &QPushButton::clicked, this, "Neue Größen uebernehmen",
              [this] { Neue_uebernehmen(); });
    verbinden(Bt_Textgroesse_Ende, &QPushButton::clicked, this, "Eingabemaske schließen", [this] { Ausblenden(); });
}

// Puts the frame back at its starting place each time and raises it, because the columns lie on
// the same parent and could cover it.
void FGrd_Bedienelemente::Zeigen()
{
    Pn_Bedienelemente_rot->move(19, 8);
    Pn_Bedienelemente_rot->show();
    Pn_Bedienelemente_rot->raise();
}

void FGrd_Bedienelemente::Ausblenden() { Pn_Bedienelemente_rot->hide(); }

// Fills only the two labels. The edits keep their contents, and nothing is applied.
void FGrd_Bedienelemente::Standardgroessen_zeigen(int button, int texte)
{
    Lb_Default_Wert_Button->setText(QString::number(button));
    Lb_Default_Wert_Texte->setText(QString::number(texte));
}

// Takes the values from Standardgroesse_Buttontexte and Standardgroesse_Texte and not from the
// labels, so it works even if Standardgroessen_zeigen was not called before.
void FGrd_Bedienelemente::Standard_uebernehmen()
{
    Ed_Neue_Button_Groesse->setText(QString::number(Standardgroesse_Buttontexte));
    Ed_Neue_Texte_Groesse->setText(QString::number(Standardgroesse_Texte));
    aufrufe().Textgroessen_nn(Standardgroesse_Buttontexte, Standardgroesse_Texte);
}

void FGrd_Bedienelemente::Neue_uebernehmen()
{
    // Read in a statement of its own, so that with two bad edits the button size is always the one
    // reported; the order in which call arguments are evaluated is not fixed. If either text is
    // refused, Textgroessen_nn is not called: with "10" and "" the 10 is not applied either.
    const int knopf_groesse = Zahl(Ed_Neue_Button_Groesse);
    aufrufe().Textgroessen_nn(knopf_groesse, Zahl(Ed_Neue_Texte_Groesse));
}
