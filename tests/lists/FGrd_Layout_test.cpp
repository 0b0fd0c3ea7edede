#include "lists/logik/FGrd_Layout.h"

#include <gtest/gtest.h>

namespace {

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
    return g;
}

} // namespace

TEST(FGrd_Layout, ColumnsFollowWidthModeAndCategorySwitch)
{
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
    EXPECT_EQ(g.r["Panel_Rechts"].left(), 300 + 0 + 9); // widths of before the pass
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].height(), 600 / 10 * 4);
    FGrd_Layout_berechnen(g, 556, 556, 556);
    EXPECT_EQ(g.r["Panel_Rechts"].left(), 210 + 114 + 9);
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].left(), 333 + 108 + 3);
    EXPECT_EQ(g.r["Pn_SW_Zuordnung"].height(), 523 / 10 * 4);
    EXPECT_EQ(g.r["Pn_weitere_Titel"].top(), 208 + 7);
    EXPECT_EQ(g.r["Pn_weitere_Titel"].height(), 523 - 208 - 4);
    EXPECT_EQ(g.r["DBGridTitel"].height(), 523 - 30 - 78 - 18);
    EXPECT_EQ(g.r["DBGridRubrik"].top(), 120);
    EXPECT_EQ(g.r["DBGridSchlagok"].height(), 208 - 60);
    EXPECT_EQ(g.r["DBGridTitelok"].height(), 311 - 48 - 6);
    EXPECT_EQ(g.r["BtSchlagwortVerknuepfungLoeschen"].top(), 30 + 148 + 3);
    EXPECT_EQ(g.r["DBGridGruppe_B"], QRect(204 / 5 * 3, 160, 204 / 5 * 3, 397 / 4 * 3));
    EXPECT_EQ(g.r["Pn_alle_Texte_zeigen"].top(), 523 - 30);
    EXPECT_EQ(g.r["EditSuchTitel"].width(), 192);
    EXPECT_EQ(g.r["EdSuch2_n"].left(), 93 + 12);
    EXPECT_EQ(g.r["Bt_Diff_Wortsuche_Menue"].left(), 2 * 61 + 15);
}

TEST(FGrd_Layout, ZeroMinimumWidthDoesNotDivideByZero)
{
    FGrd_Geometrie g = Anfang(2, 0);
    FGrd_Layout_berechnen(g, 556, 556, 0);
    EXPECT_EQ(g.r["Panel_Mitte"].left(), 216);
}
