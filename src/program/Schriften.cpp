/*
 * Converts fonts between QFont and the ini form of name, size and style number, and spreads two
 * master fonts over the other windows. The masters are not kept here: the text font is read from
 * and written to F_Text, the list font FGrd, so both windows must exist first.
 * Schriften_uebertragen then copies them to the fields named in a table.
 */
#include "program/Schriften.h"

#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "texts/F_Text.h"

#include <QLabel>
#include <algorithm>

namespace {
QFont Standardschrift() { return Schrift_aus_Ini(Ini_Schrift{}); }
} // namespace

// One bit per style: bold and underlined gives 1 + 4 = 5, which Schrift_aus_Ini splits up again
// with the same bits.
int Schriftstil_als_Zahl(const QFont& f)
{
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
}

QFont Schrift_aus_Ini(const Ini_Schrift& s)
{
    QFont f(s.name);
    // A size of 0 or less keeps Qt's default size, as setPointSize accepts only positive values.
    if (s.groesse > 0)
        f.setPointSize(std::clamp(s.groesse, Schriftgroesse_min, Schriftgroesse_max));
    f.setBold(s.stil & 1);
    f.setItalic(s.stil & 2);
    f.setUnderline(s.stil & 4);
    f.setStrikeOut(s.stil & 8);
    return f;
}

// A font sized in pixels reports a point size of -1, which Schrift_aus_Ini later treats as no size
// given.
Ini_Schrift Schrift_als_Ini(const QFont& f) { return Ini_Schrift{f.family(), f.pointSize(), Schriftstil_als_Zahl(f)}; }

QFont Textschrift() { return F_Text->Haupttext_Schrift(); }
QFont Listenschrift() { return FGrd->Listenschrift(); }
void Textschrift_setzen(const QFont& f) { F_Text->Haupttext_Schrift_setzen(f); }
void Listenschrift_setzen(const QFont& f) { FGrd->Listenschrift_setzen(f); }

void Schriften_Standard_setzen()
{
    Textschrift_setzen(Standardschrift());
    Listenschrift_setzen(Standardschrift());
    // Both calls take the same pair, so change them together.
    Standardgroessen_setzen(13, 9);
    FGrd->Standardgroessen_zeigen(13, 9);
}

const std::vector<Schrift_Ziel>& Schrift_Ziele()
{
    // Windows and fields are looked up by these strings at run time, so the compiler does not
    // notice when one is renamed.
    static const std::vector<Schrift_Ziel> ziele = {
        {"F_Text", "NEditTitel", false, 0},
        {"F_Text", "NMemoHinweis", false, 0},
        {"Form_Arbbla", "Ed_Arbla_Titel", false, 0},
        {"Form_Arbbla", "Mm_Arbla_Text", false, 0},
        {"Form_Arbbla", "Mm_Arbbla_Hinweise", false, 0},
        {"Form_Assoz", "Memo_Assoz_Worteingabe", false, 0},
        {"Form_Vorschau", "Mm__Vorschau", false, 0},
        {"FGrd", "DBGridSchlagwort", true, 0},
        {"FGrd", "DBGridRubrik", true, 0},
        {"FGrd", "DBGridSchlagok", true, 0},
        {"FGrd", "DBGridTitelok", true, 0},
        {"FGrd", "DBGridGruppe_B", true, -1},
        {"Form_Import", "DBGrid_ImpExp", true, 0},
        {"Form_Haeufige_Suchworte", "DBGrid_Suchworte", true, 0},
    };
    return ziele;
}

void Schriften_uebertragen()
{
    const QFont text = Textschrift();
    const QFont liste = Listenschrift();
    for (const Schrift_Ziel& z : Schrift_Ziele()) {
        QFont f = z.listenschrift ? liste : text;
        // Only DBGridGruppe_B has an offset: a 10 point list font becomes 9 there.
        if (z.groesse_plus != 0 && f.pointSize() > 0)
            f.setPointSize(f.pointSize() + z.groesse_plus);
        Komponente<QWidget>(Fenster_nach_Name(QString::fromLatin1(z.fenster)), QString::fromLatin1(z.name))->setFont(f);
    }
    FGrd->Zeilenhoehe_anpassen();
}
