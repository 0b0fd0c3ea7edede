// The logic search over words (Form_Haeufige_Suchworte) and over keywords
// (Form_Suchlogik_Schlagwort).
#include "Such_Fixture.h"

#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Wortsuchen.h"
#include "lists/logik/Suchmuster.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

class WortlogikTest : public SuchTest {
protected:
    void SetUp() override
    {
        SuchTest::SetUp();
        Texte({
            {"Haus am See", "Ein Garten", "Miete", {}},
            {"Garten", "Haus und Hof", "alt", {}},
            {"Notiz", "5000 Einwohner", "Haus", {}},
            {"Rechnung", "nichts", "ab", {}},
            {"Straße", "Korb", "x", {}},
            {"Leer", "%%%", "y", {}},
            {"Füller", "", "", {}},
        });
        // A text that holds the placeholder words is never a hit.
        Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rText = 'euweuzt44599 ' || char(1) || 'kein Wort' || "
                                            "char(1, 1, 1) WHERE rID = 7");
        ASSERT_EQ(Suchwort_Platzhalter, QString("\x01kein Wort\x01\x01\x01"));
        Form_Haeufige_Suchworte->Suchwortfelder_leeren();
        FGrd->Pn_Warnung->hide();
    }
    const QSet<int> alle = Ids({1, 2, 3, 4, 5, 6, 7});
};

class SchlagwortlogikTest : public SuchTest {
protected:
    void SetUp() override
    {
        SuchTest::SetUp();
        Texte({
            {"eins", "", "", {"A", "C"}},
            {"zwei", "", "", {"B"}},
            {"drei", "", "", {"A", "D"}},
            {"vier", "", "", {"A"}},
            {"fuenf", "", "", {}},
        });
        Form_Suchlogik_Schlagwort->BtOderleerClick();
    }
    void Feld(QLineEdit* feld, const char* schlagwort)
    {
        Form_Suchlogik_Schlagwort->ID_Felder()[Form_Suchlogik_Schlagwort->Felder().indexOf(feld)]->setText(
            Schlagwort_ID(schlagwort));
        feld->setText(schlagwort);
    }
};

} // namespace

TEST_F(WortlogikTest, OrAndNotOverTitleBodyAndHint)
{
    TForm_Haeufige_Suchworte* f = Form_Haeufige_Suchworte;
    const struct {
        QStringList oder, und, nicht;
        int bereich;
        QList<int> auswahl;
        QSet<int> ids;
        bool warnung;
    } faelle[] = {
        {{"Haus", "", "", ""}, {"Garten", ""}, {"Miete", ""}, 0, {}, Ids({2}), false},
        {{"Haus", "Korb", "", ""}, {"", ""}, {"", ""}, 0, {}, Ids({1, 2, 3, 5}), false},
        // Two characters are no OR or NOT word, but an AND word.
        {{"Haus", "", "", ""}, {"Ei", ""}, {"Ga", ""}, 0, {}, Ids({1, 3}), false},
        {{"ab", "", "", ""}, {"", ""}, {"", ""}, 0, {}, alle, true},
        {{"", "", "", ""}, {"", ""}, {"Haus", ""}, 0, {}, alle, true},
        {{"%%%", "", "", ""}, {"", ""}, {"", ""}, 0, {}, Ids({6}), false},
        {{"Haus", "ab", "", ""}, {"", ""}, {"Miete", "Korb"}, 0, {}, Ids({2, 3}), false},
        {{"Haus", "", "", ""}, {"", ""}, {"", ""}, 1, {2, 3, 4}, Ids({2, 3}), false},
        {{"Haus", "", "", ""}, {"", "Hof"}, {"", ""}, 1, {1, 3}, alle, true},
    };
    for (const auto& c : faelle) {
        const QList<QLineEdit*> felder = f->Logikfelder();
        const QStringList werte = c.oder + c.und + c.nicht;
        for (int i = 0; i < 8; ++i)
            felder[i]->setText(werte[i]);
        if (!c.auswahl.isEmpty())
            Auswahl(c.auswahl);
        FGrd->Pn_Warnung->hide();
        f->Haeufige_Suchworte_suchen(c.bereich);
        EXPECT_EQ(Liste(), c.ids) << werte.join(",").toStdString();
        EXPECT_EQ(Warnung_gezeigt(), c.warnung) << werte.join(",").toStdString();
        EXPECT_EQ(Anzahl_Texte_gesamt, 7);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(0)");
    }
}

TEST_F(WortlogikTest, FieldsAndMenusFollowTheirContents)
{
    TForm_Haeufige_Suchworte* f = Form_Haeufige_Suchworte;
    EXPECT_FALSE(f->Mn_Main_Wort_Logik->menuAction()->isEnabled());
    EXPECT_FALSE(f->Pn_Und1->isEnabled());
    f->Ed_Zwischenspeicher->setText("Haus");
    EXPECT_EQ(f->Mn_Main_Wortsuche->title(), "|          Wortsuche: Haus          |");
    EXPECT_TRUE(f->Mn_Main_Wortsuche->menuAction()->isEnabled());
    QTest::mouseDClick(f->Ed_SuWo2, Qt::LeftButton);
    EXPECT_EQ(f->Ed_SuWo2->text(), "Haus");
    EXPECT_TRUE(f->Pn_Und1->isEnabled() && f->Pn_Und2->isEnabled());
    EXPECT_TRUE(f->Mn_Main_Wort_Logik->menuAction()->isEnabled());
    QTest::mouseDClick(f->Ed_SuWo2, Qt::LeftButton);
    EXPECT_TRUE(f->Ed_SuWo2->text().isEmpty());
    EXPECT_FALSE(f->Mn_Main_Wort_Logik->menuAction()->isEnabled());
    f->Ed_Zwischenspeicher->clear();
    EXPECT_FALSE(f->Mn_Main_Wortsuche->menuAction()->isEnabled());
}

TEST_F(WortlogikTest, FunctionKeysSearchWithTheWordField)
{
    TForm_Haeufige_Suchworte* f = Form_Haeufige_Suchworte;
    f->show();
    f->Ed_Zwischenspeicher->setText("haus");
    const struct {
        Qt::Key taste;
        QList<int> auswahl;
        QSet<int> ids;
    } faelle[] = {
        {Qt::Key_F4, {}, Ids({1, 2, 3})},
        {Qt::Key_F5, {2, 4}, Ids({2})},
        {Qt::Key_F6, {}, Ids({3})},
        {Qt::Key_F7, {1, 3}, Ids({3})},
    };
    for (const auto& c : faelle) {
        if (!c.auswahl.isEmpty())
            Auswahl(c.auswahl);
        EXPECT_TRUE(f->FormKeyDown(c.taste));
        EXPECT_EQ(Liste(), c.ids) << c.taste;
    }
    f->Ed_SuWo1->setText("x");
    QTest::keyClick(f->Ed_SuWo3, Qt::Key_F9);
    EXPECT_TRUE(f->Ed_SuWo1->text().isEmpty());
    EXPECT_TRUE(f->isVisible());
    f->Ed_Zwischenspeicher->clear();
    for (Qt::Key taste : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
        f->FormKeyDown(taste);
    EXPECT_EQ(dialoge.meldungen(), (QStringList{"Sie haben für die Wortsuche kein Wort eingegeben", Meldung_kein_Wort,
                                                Meldung_kein_Wort, Meldung_kein_Wort}));
    f->hide();
}

TEST_F(SchlagwortlogikTest, OrAndNotOverTheKeywordLinks)
{
    TForm_Suchlogik_Schlagwort* f = Form_Suchlogik_Schlagwort;
    const struct {
        std::vector<std::pair<QLineEdit*, const char*>> felder;
        QSet<int> ids;
    } faelle[] = {
        {{{f->Ed_Oder1, "A"}, {f->Ed_Oder3, "B"}, {f->Ed_Nicht_Oder2, "C"}}, Ids({2, 3, 4})},
        {{{f->Ed_Oder1, "A"}, {f->Ed_Und_Oder1, "B"}, {f->Ed_Und_Oder2, "D"}}, Ids({3})},
        // NOT wins over OR.
        {{{f->Ed_Oder2, "A"}, {f->Ed_Nicht_Oder1, "A"}}, {}},
        {{{f->Ed_Und_Oder1, "B"}}, {}},
        {{}, {}},
    };
    for (const auto& c : faelle) {
        f->BtOderleerClick();
        for (const auto& [feld, name] : c.felder)
            Feld(feld, name);
        dialoge.protokoll.clear();
        Alle_Texte_laden();
        f->Analyse_Schlagworte_nn();
        if (c.ids.isEmpty()) {
            EXPECT_EQ(dialoge.meldungen(), QStringList{"Ihre Suche ergab keine Treffer!\nEs werden deshalb wieder alle "
                                                       "Titel aufgelistet."});
            EXPECT_EQ(Liste(), Ids({1, 2, 3, 4, 5}));
        } else {
            EXPECT_TRUE(dialoge.meldungen().isEmpty());
            EXPECT_EQ(Liste(), c.ids);
        }
        EXPECT_EQ(Anzahl_Texte_gesamt, 5);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(0)");
    }
}

TEST_F(SchlagwortlogikTest, DoubleClickFillsAndEmptiesAField)
{
    TForm_Suchlogik_Schlagwort* f = Form_Suchlogik_Schlagwort;
    Form_DB_Init->QSchlag->Locate("rSchlagw", "B");
    QTest::mouseDClick(f->Ed_Und_Oder2, Qt::LeftButton);
    EXPECT_EQ(f->Ed_Und_Oder2->text(), "B");
    EXPECT_EQ(f->Ed_ID_Und_Oder2->text(), Schlagwort_ID("B"));
    QTest::keyClick(f->Ed_Und_Oder2, Qt::Key_Space);
    EXPECT_EQ(protokoll.log.last(), "Texte_zum_Schlagwort(" + Schlagwort_ID("B") + ")");
    QTest::mouseDClick(f->Ed_Und_Oder2, Qt::LeftButton);
    EXPECT_TRUE(f->Ed_Und_Oder2->text().isEmpty());
    EXPECT_TRUE(f->Ed_ID_Und_Oder2->text().isEmpty());
}
