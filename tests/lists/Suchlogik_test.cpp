// The logic search over words (Form_Haeufige_Suchworte) and over keywords
// (Form_Suchlogik_Schlagwort).
#include "Such_Fixture.h"

#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Wortsuchen.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Komponente.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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
        knopf("BtOderleer")->click();
    }
    // The keyword window's real controls.
    static QLineEdit* feld(const QString& name) { return Komponente<QLineEdit>(Form_Suchlogik_Schlagwort, name); }
    static QPushButton* knopf(const char* name) { return Komponente<QPushButton>(Form_Suchlogik_Schlagwort, name); }
    // A keyword field "Ed_<x>" and its id field "Ed_ID_<x>".
    void Feld(const QString& name, const char* schlagwort)
    {
        feld("Ed_ID_" + name.mid(3))->setText(Schlagwort_ID(schlagwort));
        feld(name)->setText(schlagwort);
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
    const struct {
        std::vector<std::pair<QString, const char*>> felder;
        QSet<int> ids;
    } faelle[] = {
        {{{"Ed_Oder1", "A"}, {"Ed_Oder3", "B"}, {"Ed_Nicht_Oder2", "C"}}, Ids({2, 3, 4})},
        {{{"Ed_Oder1", "A"}, {"Ed_Und_Oder1", "B"}, {"Ed_Und_Oder2", "D"}}, Ids({3})},
        // NOT wins over OR.
        {{{"Ed_Oder2", "A"}, {"Ed_Nicht_Oder1", "A"}}, {}},
        {{{"Ed_Und_Oder1", "B"}}, {}},
        {{}, {}},
    };
    for (const auto& c : faelle) {
        knopf("BtOderleer")->click();
        for (const auto& [feld, name] : c.felder)
            Feld(feld, name);
        dialoge.protokoll.clear();
        Alle_Texte_laden();
        knopf("Bt_Analyse_SW")->click();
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
    Form_DB_Init->QSchlag->Locate("rSchlagw", "B");
    QTest::mouseDClick(feld("Ed_Und_Oder2"), Qt::LeftButton);
    EXPECT_EQ(feld("Ed_Und_Oder2")->text(), "B");
    EXPECT_EQ(feld("Ed_ID_Und_Oder2")->text(), Schlagwort_ID("B"));
    QTest::keyClick(feld("Ed_Und_Oder2"), Qt::Key_Space);
    EXPECT_EQ(protokoll.log.last(), "Texte_zum_Schlagwort(" + Schlagwort_ID("B") + ")");
    QTest::mouseDClick(feld("Ed_Und_Oder2"), Qt::LeftButton);
    EXPECT_TRUE(feld("Ed_Und_Oder2")->text().isEmpty());
    EXPECT_TRUE(feld("Ed_ID_Und_Oder2")->text().isEmpty());
}
