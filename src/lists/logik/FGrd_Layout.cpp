/*
 * Computes the position and size of the list window's controls and their captions from the window
 * size and the column mode. The three columns come first, then the right-hand strip beside them,
 * and the heads, lists, buttons and search fields take their measures from those. Results go into
 * the same FGrd_Geometrie that supplies the input, so some values still come from the previous
 * pass; a second pass with the same arguments settles them.
 */
#include "lists/logik/FGrd_Layout.h"

#include <algorithm>

const char* const FGrd_Layout_Namen[] = {
    "Panel_Links",
    "Panel_Mitte",
    "Panel_Rechts",
    "Pn_SW_Zuordnung",
    "Pn_weitere_Titel",
    "Pn_Titel",
    "Pn_Schlagw",
    "Pn_Rubrik",
    "Pn_liun",
    "Pn_miun",
    "Pn_reun",
    "DBGridTitel",
    "DBGridSchlagwort",
    "DBGridRubrik",
    "DBGridSchlagok",
    "DBGridTitelok",
    "DBGridGruppe_B",
    "BtSchlagwortVerknuepfungLoeschen",
    "Pn_alle_Texte_zeigen",
    "EditSuchTitel",
    "EdSuch1_n",
    "EdSuch2_n",
    "BtUndverkn",
    "BtODERVerkn",
    "Bt_Diff_Wortsuche_Menue",
    "BtNeuSchlagw",
    "BtSchlagwverknuepfen1",
    "Ed_SuchSchlagw",
    "BtNeuRubrik",
    "Bt_Rubrik_verknuepfen",
    "Ed_SuchRubrik",
    "Lb_SW_Zuordnung",
    "Lb_SW_weitere_Titel",
    "Mm_SW_fehlt",
    "Pn_Gespeichert",
    "Lb_weitere_Titel",
    "Pn_Sortierbereich",
    "Lb_Anzahl_DS_gezeigt",
};
const int FGrd_Layout_Anzahl = int(sizeof(FGrd_Layout_Namen) / sizeof(FGrd_Layout_Namen[0]));

namespace {

constexpr int m = 6;

} // namespace

void FGrd_Layout_berechnen(FGrd_Geometrie& g, int w, int h, int min_b)
{
    auto& r = g.r;
    // These references point into the hash, and inserting a key may move its entries, so g.r must
    // already hold every name used here before the call.
    QRect& links = r["Panel_Links"];
    QRect& mitte = r["Panel_Mitte"];
    QRect& rechts = r["Panel_Rechts"];
    QRect& zuordnung = r["Pn_SW_Zuordnung"];
    QRect& weitere = r["Pn_weitere_Titel"];
    if (min_b <= 0)
        min_b = 556;

    if (g.Spaltenmodus < 1 || g.Spaltenmodus > 4)
        g.Spaltenmodus = 2;
    static const int teiler[] = {290, 260, 230, 200};
    g.Spaltenbreite_Mitte = teiler[g.Spaltenmodus - 1];
    // Taken off the value just looked up, so repeated passes do not add up: mode 2 goes from 260
    // to 220, which makes the title column wider.
    if (g.Rubrikspalte_aus)
        g.Spaltenbreite_Mitte -= 40;
    g.beschriftung["Mn_Spaltenbreite"] = "| Spalten-Modus: " + QString::number(g.Spaltenmodus) + " |";

    // The left column gets about 100 / Spaltenbreite_Mitte of the window width: with w = 1112,
    // min_b = 556 and mode 2, p is 200, the middle starts at 111200 / 260 + 3 = 430 and the left
    // becomes 424 wide.
    const int p = w * 100 / min_b;
    mitte.moveLeft(min_b * p / g.Spaltenbreite_Mitte + 3);
    // Uses the left and middle widths of the previous pass, because both are set only below; the
    // strip placed after this column is late with it.
    rechts.moveLeft(links.width() + mitte.width() + 9);
    links.setWidth(mitte.left() - m);

    if (g.Rubrikspalte_aus) {
        mitte.setWidth((w - (links.width() - 15)) / 2 - m);
        rechts.setWidth(0);
        zuordnung.setWidth(mitte.width() - 20);
        g.beschriftung["MN__Rubrik_ein_aus"] = "| Rubrik ein |";
        g.BtAndereRubrik_an = false;
    } else {
        // In the example the rest is 1112 - 409 = 703; a third of it less 6 makes the middle 228,
        // the right 222 and the strip 223 wide.
        mitte.setWidth((w - (links.width() - 15)) / 3 - m);
        rechts.setWidth(mitte.width() - m);
        zuordnung.setWidth(mitte.width() - 5);
        g.beschriftung["MN__Rubrik_ein_aus"] = "| Rubrik aus |";
        g.BtAndereRubrik_an = true;
    }

    zuordnung.moveLeft(rechts.left() + rechts.width() + 3);
    // Reads the height before links gets its new one below. The division comes first, so 655 gives
    // 65 * 4 = 260.
    zuordnung.setHeight(links.height() / 10 * 4);
    weitere.moveLeft(zuordnung.left());
    weitere.setWidth(zuordnung.width());

    links.setHeight(h - 33);
    mitte.setHeight(links.height());
    rechts.setHeight(links.height());
    weitere.moveTop(zuordnung.height() + 7);
    weitere.setHeight(links.height() - zuordnung.height() - 4);

    // The list heads are aligned to the top of their columns.
    r["Pn_Titel"].setWidth(links.width());
    r["Pn_Schlagw"].setWidth(mitte.width());
    r["Pn_Rubrik"].setWidth(rechts.width());
    // The title head's sort buttons stay inside it in a narrow column; the
    // count before them gives way.
    QRect& sortbereich = r["Pn_Sortierbereich"];
    // Normally at 96; in a head 200 wide, buttons of 150 move to 50.
    sortbereich.moveLeft(std::min(96, r["Pn_Titel"].width() - sortbereich.width()));
    QRect& anzahl = r["Lb_Anzahl_DS_gezeigt"];
    anzahl.setWidth(std::min(46, sortbereich.left() - anzahl.left() - 2));

    r["Pn_liun"].setWidth(links.width() - m);
    r["Pn_miun"].setWidth(mitte.width() - m);
    r["Pn_reun"].setWidth(rechts.width() - m);

    QRect& titel = r["DBGridTitel"];
    QRect& schlagw = r["DBGridSchlagwort"];
    QRect& rubrik = r["DBGridRubrik"];
    QRect& schlagok = r["DBGridSchlagok"];
    QRect& titelok = r["DBGridTitelok"];
    rubrik.moveTop(schlagw.top());
    titel.setWidth(r["Pn_Titel"].width() - m);
    schlagw.setWidth(r["Pn_Schlagw"].width() - m);
    rubrik.setWidth(r["Pn_Rubrik"].width() - m);
    schlagok.setWidth(zuordnung.width() - m);
    titelok.setWidth(zuordnung.width() - m);
    titel.setHeight(links.height() - r["Pn_Titel"].height() - r["Pn_liun"].height() - 3 * m);
    schlagw.setHeight(titel.height());
    rubrik.setHeight(titel.height());
    schlagok.setHeight(zuordnung.height() - 60);
    titelok.moveLeft(schlagok.left());
    titelok.setHeight(weitere.height() - titelok.top() - m);

    // The save indicator at the right end of the strip above the title rows.
    r["Pn_Gespeichert"].moveLeft(titel.width() - g.Titelliste_Rand_rechts - r["Pn_Gespeichert"].width() - 3);

    QRect& loesen = r["BtSchlagwortVerknuepfungLoeschen"];
    loesen.moveTop(schlagok.top() + schlagok.height() + 3);

    // The yellow list floats over the title list and ends where it ends.
    QRect& gelb = r["DBGridGruppe_B"];
    gelb.moveTop(schlagw.top() + 40);
    gelb.setHeight(titel.height() / 4 * 3);
    gelb.setWidth(titel.width() / 5 * 3);
    gelb.moveLeft(titel.left() + titel.width() - gelb.width());

    QRect& leiste = r["Pn_alle_Texte_zeigen"];
    leiste.moveTop(links.height() - leiste.height());
    leiste.moveLeft(titel.left());
    leiste.setWidth(titel.width());

    QRect& suchtitel = r["EditSuchTitel"];
    suchtitel.setWidth(titel.width() - 12);
    QRect& such1 = r["EdSuch1_n"];
    QRect& such2 = r["EdSuch2_n"];
    such1.setWidth(suchtitel.width() / 2 - 3);
    such2.moveLeft(such1.width() + 12);
    such2.setWidth(such1.width());
    QRect& und = r["BtUndverkn"];
    QRect& oder = r["BtODERVerkn"];
    QRect& menue = r["Bt_Diff_Wortsuche_Menue"];
    // A title list 418 wide gives a search field of 406 and three buttons of 132, the second at
    // 144 and the third at 279, ending at 411.
    und.setWidth(suchtitel.width() / 3 - 3);
    oder.setWidth(und.width());
    menue.setWidth(und.width());
    oder.moveLeft(und.width() + 12);
    menue.moveLeft(2 * und.width() + 15);

    QRect& neusw = r["BtNeuSchlagw"];
    neusw.setWidth(r["Pn_miun"].width() - 12);
    for (const char* name : {"BtSchlagwverknuepfen1", "Ed_SuchSchlagw"}) {
        r[name].moveLeft(neusw.left());
        r[name].setWidth(neusw.width());
    }
    r["BtNeuRubrik"].setWidth(r["Pn_reun"].width() - 12);
    r["Bt_Rubrik_verknuepfen"].setWidth(r["BtNeuRubrik"].width());
    r["Ed_SuchRubrik"].setWidth(r["BtNeuRubrik"].width());

    loesen.setWidth(zuordnung.width() - 6);
    // The heads of the right-hand strip stay inside it.
    r["Lb_SW_Zuordnung"].setWidth(zuordnung.width() - 12);
    r["Lb_SW_weitere_Titel"].setWidth(zuordnung.width() - r["Lb_SW_weitere_Titel"].left());
    // The missing-keyword notice lies in the foot of the keyword list, below its one row.
    QRect& notiz = r["Mm_SW_fehlt"];
    notiz.setWidth(schlagok.width() - 2);
    notiz.moveLeft(schlagok.left() + 1);
    // QRect::bottom() is the last row inside, so one row of the list stays free below the notice,
    // like the one column left at each side.
    notiz.moveBottom(schlagok.bottom() - 1);
    r["Lb_weitere_Titel"].setWidth(std::min(60, zuordnung.width() - r["Lb_weitere_Titel"].left() - 6));

    // Judged by the strip width of this pass, so the captions are not late as its position can be.
    const bool breit = zuordnung.width() >= 156;
    auto& b = g.beschriftung;
    b["Lb_SW_Zuordnung"] = breit ? "Schlagwort-Zuordnung:" : "SW-Zuordnung:";
    b["Lb_SW_weitere_Titel"] = breit ? "obigem Schlagwort:" : "obigem Schlagw:";
    b["Lb_Schlagw"] = breit ? "Schlagwort" : "Schlagw";
    b["BtNeuSchlagw"] = breit ? "Eingabe ...[Return]" : "Eingabe";
    b["BtSchlagwverknuepfen1"] = breit ? "... zuordnen [+]" : "...zuordnen";
    // Has its own limit: at a width of 140 this button keeps the long text while the captions
    // above are already short.
    b["BtSchlagwortVerknuepfungLoeschen"] =
        zuordnung.width() >= 134 ? QStringLiteral("Schlagwort lösen") : QStringLiteral("Schlagw. lösen");
    // Copied, so this must stay after the keyword captions are set.
    b["BtNeuRubrik"] = b["BtNeuSchlagw"];
    b["Bt_Rubrik_verknuepfen"] = b["BtSchlagwverknuepfen1"];
}
