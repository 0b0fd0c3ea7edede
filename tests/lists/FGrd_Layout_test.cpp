/*
 * Checks the layout arithmetic of the list window on plain rectangles, without opening a window.
 * Anfang supplies a starting geometry, FGrd_Layout_berechnen changes it in place, and the tests
 * read rectangles and captions back by name. A pass reads some sizes that the pass before it left
 * behind, so most tests run several passes before they compare.
 */
#include "lists/logik/FGrd_Layout.h"

#include <gtest/gtest.h>

namespace {

// Parts not entered here, such as Panel_Mitte, start as empty rectangles of width 0. The first
// pass works with those values.
FGrd_Geometrie Anfang(int modus, int rubrik_aus)
{
    FGrd_Geometrie g;
    g.Spaltenmodus = modus;
    g.Rubrikspalte_aus = rubrik_aus;
    g.Spaltenbreite_Mitte = 260;
    g.r["Pn_Titel"] = QRect(0, 0, 300, 30);
    g.r["Pn_liun"] = QRect(3, 36, 294, 78);
    g.r["DBGridSchlagwort"] = QRect(3, 120, 240, 400);
    g.r["DBGridTitelok"] = QRect(3, 48, 190, 290);
    g.r["DBGridSchlagok"] = QRect(3, 30, 190, 180);
    g.r["Pn_alle_Texte_zeigen"] = QRect(3, 560, 290, 30);
    g.r["Panel_Links"] = QRect(3, 3, 300, 600);
    g.r["DBGridTitel"] = QRect(3, 120, 290, 400);
    g.r["Pn_Sortierbereich"] = QRect(96, 1, 121, 28);
    g.r["Lb_Anzahl_DS_gezeigt"] = QRect(48, 6, 46, 18);
    g.r["Pn_Gespeichert"] = QRect(250, 3, 18, 18);
    g.r["Mm_SW_fehlt"] = QRect(4, 149, 188, 60);
    g.r["Lb_SW_weitere_Titel"] = QRect(6, 24, 140, 18);
    return g;
}

} // namespace

TEST(FGrd_Layout, ColumnsFollowWidthModeAndCategorySwitch)
{
    // The middle column starts 6 pixels after the left one, as in 210 + 6 = 216. With the category
    // column off the right column has width 0 and the others share the room. In these rows both
    // captions are short at an assignment width of 109, only the first at 135, and neither from
    // 177 on. Mode 0 comes out as 2 as well.
    const struct {
        int w, modus, aus;
        int mitte_links, links_b, mitte_b, rechts_b, zuordnung_b, modus_danach;
        const char* zuordnung_text;
        const char* loesen_text;
    } faelle[] = {
        {556, 2, 0, 216, 210, 114, 108, 109, 2, "SW-Zuordnung:", "Schlagw. lösen"},
        {556, 2, 1, 255, 249, 155, 0, 135, 2, "SW-Zuordnung:", "Schlagwort lösen"},
        {1112, 4, 0, 559, 553, 185, 179, 180, 4, "Schlagwort-Zuordnung:", "Schlagwort lösen"},
        {834, 1, 0, 290, 284, 182, 176, 177, 1, "Schlagwort-Zuordnung:", "Schlagwort lösen"},
        {556, 0, 0, 216, 210, 114, 108, 109, 2, "SW-Zuordnung:", "Schlagw. lösen"},
        // A mode outside 0..4 from an edited settings file counts as 2.
        {556, 9, 1, 255, 249, 155, 0, 135, 2, "SW-Zuordnung:", "Schlagwort lösen"},
        {556, -3, 0, 216, 210, 114, 108, 109, 2, "SW-Zuordnung:", "Schlagw. lösen"},
    };
    for (const auto& f : faelle) {
        FGrd_Geometrie g = Anfang(f.modus, f.aus);
        // Each pass takes the result of the last as its input, so a rounding error that adds up
        // would show after five.
        for (int pass = 0; pass < 5; ++pass) // stays put, never runs away
            FGrd_Layout_berechnen(g, f.w, 556, 556);
        SCOPED_TRACE(testing::Message() << "width " << f.w << " mode " << f.modus << " off " << f.aus);
        EXPECT_EQ(g.r["Panel_Mitte"].left(), f.mitte_links);
        EXPECT_EQ(g.r["Panel_Links"].width(), f.links_b);
        EXPECT_EQ(g.r["Panel_Mitte"].width(), f.mitte_b);
        EXPECT_EQ(g.r["Panel_Rechts"].width(), f.rechts_b);
        EXPECT_EQ(g.r["Pn_SW_Zuordnung"].width(), f.zuordnung_b);
        EXPECT_EQ(g.Spaltenmodus, f.modus_danach);
        EXPECT_EQ(g.BtAndereRubrik_an, f.aus == 0);
        // The caption names what the entry will do, so it offers \"ein\" while the column is off.
        EXPECT_EQ(g.beschriftung["MN__Rubrik_ein_aus"], f.aus ? "| Rubrik ein |" : "| Rubrik aus |");
        EXPECT_EQ(g.beschriftung["Mn_Spaltenbreite"], QString("| Spalten-Modus: %1 |").arg(f.modus_danach));
        EXPECT_EQ(g.beschriftung["Lb_SW_Zuordnung"], QString::fromUtf8(f.zuordnung_text));
        EXPECT_EQ(g.beschriftung["BtSchlagwortVerknuepfungLoeschen"], QString::fromUtf8(f.loesen_text));
        EXPECT_GT(g.Spaltenbreite_Mitte, 0);
    }
}

TEST(FGrd_Layout, RightPartsFollowOnePassLate)
{
    FGrd_Geometrie g = Anfang(2, 0);
    FGrd_Layout_berechnen(g, 556, 556, 556);
    // The left panel still has its 300 from Anfang and the middle one no width yet, which gives
    // 309. The second pass uses 210 and 114 and arrives at 333.
    EXPECT_EQ(g.r["Panel_Rechts"].left(), 300 + 0 + 9); // widths of before the pass
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].height(), 600 / 10 * 4);
    FGrd_Layout_berechnen(g, 556, 556, 556);
    EXPECT_EQ(g.r["Panel_Rechts"].left(), 210 + 114 + 9);
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].left(), 333 + 108 + 3);
    // The division comes first and drops the remainder: 523 / 10 is 52, times 4 is 208.
    // Multiplying first would give 209 and shift the parts below.
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].height(), 523 / 10 * 4);
    EXPECT_EQ(g.r["Pn_weitere_Titel"].top(), 208 + 7);
    EXPECT_EQ(g.r["Pn_weitere_Titel"].height(), 523 - 208 - 4);
    EXPECT_EQ(g.r["DBGridTitel"].height(), 523 - 30 - 78 - 18);
    EXPECT_EQ(g.r["DBGridRubrik"].top(), 120);
    EXPECT_EQ(g.r["DBGridSchlagok"].height(), 208 - 60);
    EXPECT_EQ(g.r["DBGridTitelok"].height(), 311 - 48 - 6);
    EXPECT_EQ(g.r["BtSchlagwortVerknuepfungLoeschen"].top(), 30 + 148 + 3);
    // The yellow list ends where the title list ends.
    EXPECT_EQ(g.r["DBGridGruppe_B"], QRect(3 + 204 - 204 / 5 * 3, 160, 204 / 5 * 3, 397 / 4 * 3));
    EXPECT_EQ(g.r["Pn_alle_Texte_zeigen"].top(), 523 - 30);
    EXPECT_EQ(g.r["EditSuchTitel"].width(), 192);
    EXPECT_EQ(g.r["EdSuch2_n"].left(), 93 + 12);
    EXPECT_EQ(g.r["Bt_Diff_Wortsuche_Menue"].left(), 2 * 61 + 15);
}

TEST(FGrd_Layout, ZeroMinimumWidthDoesNotDivideByZero)
{
    FGrd_Geometrie g = Anfang(2, 0);
    FGrd_Layout_berechnen(g, 556, 556, 0);
    // The same position as with a minimum width of 556.
    EXPECT_EQ(g.r["Panel_Mitte"].left(), 216);
}

// At every width and column mode, the title head keeps its count and sort
// buttons inside it and apart, the save indicator lies at the right of the
// strip above the title rows, the yellow list inside the title list, and the
// missing-keyword notice in the foot of the keyword list above the loosen button.
TEST(FGrd_Layout, PartsStayInsideTheirColumnsAtEveryWidth)
{
    for (int modus = 1; modus <= 4; ++modus)
        for (int aus : {0, 1})
            for (int w = 556; w <= 1700; w += 2) {
                // A fresh geometry for every width, so that nothing carries over from the one
                // before.
                FGrd_Geometrie g = Anfang(modus, aus);
                g.Titelliste_Rand_rechts = 17;
                // The second pass brings the parts that lag behind up to the new column widths.
                for (int pass = 0; pass < 2; ++pass)
                    FGrd_Layout_berechnen(g, w, 700, 556);
                SCOPED_TRACE(testing::Message() << "width " << w << " mode " << modus << " off " << aus);
                // The sort area and the count are placed relative to the title head, so the head
                // is moved to the origin before they are compared.
                const QRect kopf(QPoint(0, 0), g.r["Pn_Titel"].size());
                const QRect sort = g.r["Pn_Sortierbereich"];
                const QRect anzahl = g.r["Lb_Anzahl_DS_gezeigt"];
                EXPECT_TRUE(kopf.contains(sort));
                EXPECT_FALSE(anzahl.intersects(sort));
                // Five digits from the narrowest head of column mode 2 on; the
                // title column of mode 1 beside the category column leaves two.
                EXPECT_GE(anzahl.width(), kopf.width() >= 210 ? 39 : 15);
                const QRect titel = g.r["DBGridTitel"];
                const QRect speicher = g.r["Pn_Gespeichert"];
                // The set right margin of 17 and a gap of 4 stay free: in a title list 204 wide
                // the indicator ends at 183.
                EXPECT_EQ(speicher.right(), titel.width() - 17 - 4);
                EXPECT_GE(speicher.left(), 30); // right of the popup corner
                EXPECT_TRUE(titel.contains(g.r["DBGridGruppe_B"]));
                const QRect schlagok = g.r["DBGridSchlagok"];
                const QRect notiz = g.r["Mm_SW_fehlt"];
                EXPECT_TRUE(schlagok.contains(notiz));
                EXPECT_GE(notiz.top() - schlagok.top(), 30); // below the one row
                EXPECT_LT(notiz.bottom(), g.r["BtSchlagwortVerknuepfungLoeschen"].top());
                // right() is the last pixel inside a QRect, hence width minus 1.
                EXPECT_LE(g.r["Lb_SW_weitere_Titel"].right(), g.r["Pn_weitere_Titel"].width() - 1);
            }
}
