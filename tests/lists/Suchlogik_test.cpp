// The logic search over words (Form_Haeufige_Suchworte) and over keywords
// (Form_Suchlogik_Schlagwort).
#include "datastore/Form_DB_Init.h"
#include "Such_Fixture.h"

#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Wortsuchen.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Komponente.h"
#include "support/Arbeitsanzeige_Beobachter.h"
#include "support/Doppelklick.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Holds seven texts with the ids 1 to 7, in the order given to Texte. "Haus" stands in the title
// of 1, the body of 2 and the hint of 3, so a search that skipped one of these columns would lose
// a text.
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
        // The SQL above builds the placeholder by hand. If the constant changed, text 7 would no
        // longer hold it and would prove nothing, so the setup stops here.
        ASSERT_EQ(Suchwort_Platzhalter, QString("\x01kein Wort\x01\x01\x01"));
        teil<QAction>("MN_Logik_Felder_leeren")->trigger();
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
    }
    // The word window's real controls.
    template <typename T>
    static T* teil(const char* name)
    {
        return Komponente<T>(Form_Haeufige_Suchworte, name);
    }
    static QLineEdit* feld(const char* name) { return teil<QLineEdit>(name); }
    // A key pressed on the window; true when the window took it.
    static bool Taste(Qt::Key taste)
    {
        // A QKeyEvent starts as accepted, and QWidget's own handler ignores a key it has no use
        // for, so false means that the window did not take it. sendEvent delivers directly: the
        // search has run when this returns.
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(Form_Haeufige_Suchworte, &e);
        return e.isAccepted();
    }
    const QSet<int> alle = Ids({1, 2, 3, 4, 5, 6, 7});
};

// A is linked to the texts 1, 3 and 4, B to 2, C to 1 and D to 3; text 5 has no keyword.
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
        // "Ed_Oder1" loses its first three characters and becomes "Ed_ID_Oder1". A double click in
        // the window fills both fields, so both are set here too.
        feld("Ed_ID_" + name.mid(3))->setText(Schlagwort_ID(schlagwort));
        feld(name)->setText(schlagwort);
    }
};

} // namespace

TEST_F(WortlogikTest, OrAndNotOverTitleBodyAndHint)
{
    // In the first case "Haus" gives 1, 2 and 3, "Garten" leaves 1 and 2, and NOT "Miete" drops 1.
    // In the third, "Ga" is too short to exclude text 1 with its "Garten", while "Ei" still
    // removes text 2. Without a usable OR word, as with "ab" or with NOT alone, nothing is hit and
    // all texts are listed with the warning.
    const struct {
        QStringList oder, und, nicht;
        // 0 stands for F2, 1 for F3. With 1 and 3 listed, "Hof" from text 2 cannot be hit, which
        // gives the warning in the last case.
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
        const char* const felder[] = {"Ed_SuWo1",      "Ed_SuWo2",      "Ed_SuWo3",        "Ed_SuWo4",
                                      "Ed_SuWo_und_5", "Ed_SuWo_und_6", "Ed_SuWo_nicht_7", "Ed_SuWo_nicht_8"};
        // The order must match felder: four OR, two AND, two NOT. Empty values are written as
        // well, or words of the case before would stay in the window.
        const QStringList werte = c.oder + c.und + c.nicht;
        for (int i = 0; i < 8; ++i)
            feld(felder[i])->setText(werte[i]);
        if (!c.auswahl.isEmpty())
            Auswahl(c.auswahl);
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
        // F2 searches all texts, F3 the texts listed now, under the busy cursor.
        {
            // The observer has to exist before the key is pressed, to see which cursor was set
            // while the UPDATE ran.
            const Cursor_Beobachter beobachter(Form_DB_Init->ZConn1->handle());
            EXPECT_TRUE(Taste(c.bereich == 0 ? Qt::Key_F2 : Qt::Key_F3));
            EXPECT_TRUE(beobachter.beschaeftigt_bei("UPDATE tText SET Y"));
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Liste(), c.ids) << werte.join(",").toStdString();
        EXPECT_EQ(Warnung_gezeigt(), c.warnung) << werte.join(",").toStdString();
        EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 7);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)");
    }
}

TEST_F(WortlogikTest, FieldsAndMenusFollowTheirContents)
{
    QMenu* logik = teil<QMenu>("Mn_Main_Wort_Logik");
    QMenu* wortsuche = teil<QMenu>("Mn_Main_Wortsuche");
    QLineEdit* wort = feld("Ed_Zwischenspeicher");
    QLineEdit* oder2 = feld("Ed_SuWo2");
    EXPECT_FALSE(logik->menuAction()->isEnabled());
    EXPECT_FALSE(teil<QWidget>("Pn_Und1")->isEnabled());
    wort->setText("Haus");
    EXPECT_EQ(wortsuche->title(), "|          Wortsuche: Haus          |");
    EXPECT_TRUE(wortsuche->menuAction()->isEnabled());
    // A double click on an empty logic field copies the word field into it, one on a filled field
    // empties it. The logic menu follows in both directions.
    Doppelklick(oder2);
    EXPECT_EQ(oder2->text(), "Haus");
    EXPECT_TRUE(teil<QWidget>("Pn_Und1")->isEnabled() && teil<QWidget>("Pn_Und2")->isEnabled());
    EXPECT_TRUE(logik->menuAction()->isEnabled());
    Doppelklick(oder2);
    EXPECT_TRUE(oder2->text().isEmpty());
    EXPECT_FALSE(logik->menuAction()->isEnabled());
    wort->clear();
    EXPECT_FALSE(wortsuche->menuAction()->isEnabled());
}

TEST_F(WortlogikTest, FunctionKeysSearchWithTheWordField)
{
    TForm_Haeufige_Suchworte* f = Form_Haeufige_Suchworte;
    f->show();
    feld("Ed_Zwischenspeicher")->setText("haus");
    // Lower-case "haus" finds "Haus". F6 hits text 3 although F5 left only text 2 listed, so it
    // searches all texts, and it looks at the hint alone, as 1 and 2 hold the word in title and
    // body. F7 does the same within the listed texts.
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
        EXPECT_TRUE(Taste(c.taste));
        EXPECT_EQ(Liste(), c.ids) << c.taste;
    }
    feld("Ed_SuWo1")->setText("x");
    // The key goes to a child field, not to the window, and still empties the logic fields without
    // closing the window.
    QTest::keyClick(feld("Ed_SuWo3"), Qt::Key_F9);
    EXPECT_TRUE(feld("Ed_SuWo1")->text().isEmpty());
    EXPECT_TRUE(f->isVisible());
    feld("Ed_Zwischenspeicher")->clear();
    for (Qt::Key taste : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
        Taste(taste);
    EXPECT_EQ(dialoge.meldungen(), (QStringList{"Sie haben für die Wortsuche kein Wort eingegeben", Meldung_kein_Wort,
                                                Meldung_kein_Wort, Meldung_kein_Wort}));
    f->hide();
}

TEST_F(SchlagwortlogikTest, OrAndNotOverTheKeywordLinks)
{
    // The two AND fields are alternatives to each other: A gives 1, 3 and 4, and of these only 3
    // has B or D. An AND word without an OR word hits nothing, though text 2 has B.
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
        // Feld fills just the named fields, so the others must be emptied first. Loading all texts
        // below keeps the hits of the case before from being the start list.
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
        EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 5);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)");
    }
}

TEST_F(SchlagwortlogikTest, DoubleClickFillsAndEmptiesAField)
{
    // The double click takes the keyword from the current row of QSchlag.
    Form_DB_Init->QSchlag->Locate("rSchlagw", "B");
    Doppelklick(feld("Ed_Und_Oder2"));
    EXPECT_EQ(feld("Ed_Und_Oder2")->text(), "B");
    EXPECT_EQ(feld("Ed_ID_Und_Oder2")->text(), Schlagwort_ID("B"));
    QTest::keyClick(feld("Ed_Und_Oder2"), Qt::Key_Space);
    EXPECT_EQ(protokoll.log.last(), "Texte_zum_Schlagwort(" + Schlagwort_ID("B") + ")");
    Doppelklick(feld("Ed_Und_Oder2"));
    EXPECT_TRUE(feld("Ed_Und_Oder2")->text().isEmpty());
    EXPECT_TRUE(feld("Ed_ID_Und_Oder2")->text().isEmpty());
}
