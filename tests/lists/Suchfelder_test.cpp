// The search edits of the list window and the buttons "UND" and "ODER".
#include "Such_Fixture.h"
#include "support/Testeinstellungen.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank_Sperre.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "support/Doppelklick.h"
#include "support/Test_Text_ID.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

namespace {

// Text 1 has "Haus" in the title and "Garten" in the body, text 2 "Garten" and "Hof", text 3
// "Notiz" and "Haus". The overlap lets each search below be told apart by its ids.
class SuchfelderTest : public SuchTest {
protected:
    void SetUp() override
    {
        SuchTest::SetUp();
        Texte({
            {"Haus am See", "Garten", "", {}},
            {"Garten", "Hof", "", {}},
            {"Notiz", "Haus", "", {}},
        });
        // Starts with empty edits; the log is cleared after that, so it holds only calls the test
        // itself causes.
        for (QLineEdit* e : {Komponente<QLineEdit>(FGrd, "EdSuch1_n"), Komponente<QLineEdit>(FGrd, "EdSuch2_n"),
                             Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")})
            e->clear();
        protokoll.log.clear();
    }
};

} // namespace

// "Haus" and "Garten" meet only in text 1, one in the title and the other in the body, so the
// words may stand in different fields. With "ODER", "Haus" gives 1 and 3 and "Hof" adds 2. An
// empty first edit is left out of the search instead of matching nothing.
TEST_F(SuchfelderTest, FullTextFieldsSearchWithAndAndOr)
{
    const struct {
        const char* eins;
        const char* zwei;
        QPushButton* knopf;
        QSet<int> ids;
    } faelle[] = {
        {"Haus", "Garten", Komponente<QPushButton>(FGrd, "BtUndverkn"), Ids({1})},
        {"Haus", "Hof", Komponente<QPushButton>(FGrd, "BtODERVerkn"), Ids({1, 2, 3})},
        {"", "Notiz", Komponente<QPushButton>(FGrd, "BtUndverkn"), Ids({3})},
    };
    for (const auto& c : faelle) {
        Komponente<QLineEdit>(FGrd, "EdSuch1_n")->setText(c.eins);
        Komponente<QLineEdit>(FGrd, "EdSuch2_n")->setText(c.zwei);
        c.knopf->click();
        EXPECT_EQ(Liste(), c.ids) << c.eins << " " << c.zwei;
    }
    Komponente<QLineEdit>(FGrd, "EdSuch1_n")->setText("Hof");
    // A change in EdSuch1_n is copied at once to two edits of Form_Haeufige_Suchworte, before any
    // search starts.
    EXPECT_EQ(Komponente<QLineEdit>(Form_Haeufige_Suchworte, "Ed_SuWo4")->text(), "Hof");
    EXPECT_EQ(Komponente<QLineEdit>(Form_Haeufige_Suchworte, "Ed_Zwischenspeicher")->text(), "Hof");
    // The last round put "Notiz" into EdSuch2_n. The result is text 2 alone, so that word takes no
    // part when Return is pressed in the first edit.
    QTest::keyClick(Komponente<QLineEdit>(FGrd, "EdSuch1_n"), Qt::Key_Return);
    EXPECT_EQ(Liste(), Ids({2}));
    Doppelklick(Komponente<QLineEdit>(FGrd, "EdSuch1_n"));
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EdSuch1_n")->text().isEmpty());
    EXPECT_TRUE(dialoge.fehler().isEmpty());
}

TEST_F(SuchfelderTest, KeywordFilterKeepsAllowedCharactersAndKnowsItsServiceWords)
{
    // Space empties the edit and goes to the list; a blank put in otherwise goes.
    Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->setText("a b!");
    // Both the blank and the "!" are removed, even though the text was set by code and not typed.
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->text(), "ab");
    QTest::keyClicks(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw"), "c");
    // The key preview may hand the letter to the hot-key dispatcher first,
    // depending on which window is active; the filter's own calls are checked.
    QStringList filter_aufrufe = protokoll.log;
    filter_aufrufe.removeIf([](const QString& z) { return z.startsWith("FormKeyDown("); });
    // One typed letter gives one filter call, with the whole content of the edit and not just the
    // new letter.
    EXPECT_EQ(filter_aufrufe, (QStringList{"SW_Knopf_Zustand", "Schlagworte_filtern(abc)"}));
    QTest::keyClick(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw"), Qt::Key_Space);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->text().isEmpty());
    // Turns the setting on first, so that the first service word has something to change. The
    // object needs a name to last until the end of the test.
    const Testeinstellungen ohne_grenzen([](Einstellungswerte& e) { e.Ohne_Groessenbegrenzung = true; });
    Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->setText("bq7tm");
    protokoll.log.clear();
    // Setting the text is not enough; the word is recognised when a key is released. That is why a
    // release alone is sent here.
    QTest::keyRelease(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw"), Qt::Key_M);
    EXPECT_FALSE(Ohne_Groessenbegrenzung);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->text().isEmpty());
    // The word itself must not stay behind as a filter: the keywords are loaded again and then
    // filtered with empty text.
    EXPECT_EQ(protokoll.log, (QStringList{"Schlagworte_laden", "Schlagworte_filtern()"}));
    Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->setText("hx3fd");
    QTest::keyRelease(Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw"), Qt::Key_D);
    EXPECT_TRUE(Ohne_Groessenbegrenzung);
    // Each switch reports itself once, in the order in which the words were entered.
    EXPECT_EQ(dialoge.meldungen(), (QStringList{"Constraints aktiv", "Constraints INaktiv"}));
    EXPECT_TRUE(QFile::exists(Datei_Ini));
}

TEST_F(SuchfelderTest, DemonstrationWordStoresTheShownTextAndStopsTheStatisticsFirst)
{
    // Taken before the search, because the connection points to the other file afterwards.
    const QString alt = Form_DB_Init->ZConn1->Database();
    Schema_anlegen(Datei_Demo_DB);
    // Text 2 is made current and shown by the free function, since the recorder would only log the
    // request.
    Form_DB_Init->QText->Locate("rID", 2);
    ::Datensatz_anzeigen(Anzeige::Voll);
    // Changes the title in the edit without storing it. The switch of the database has to store
    // it.
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Garten neu");
    // A running timer stands for statistics still pending for the old database; it must be stopped
    // once the other one is open.
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();
    Komponente<QLineEdit>(FGrd, "EdSuch1_n")->setText("Wendux");
    Komponente<QPushButton>(FGrd, "BtUndverkn")->click();
    EXPECT_TRUE(dialoge.fehler().isEmpty());
    EXPECT_EQ(Aktuelle_Datenbank, Datei_Demo_DB);
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), Datei_Demo_DB);
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "EdSuch1_n")->text(), "Wendux");
    // Reads the old file through a separate connection. The recorder's Speichern_wenn_geaendert
    // does nothing, so the new title must have been stored by a path that does not rely on it.
    Verbindung v("alt");
    v.setDatabase(alt);
    v.Connect();
    Anweisung a(v, "SELECT rTitel FROM tText WHERE rID = 2");
    ASSERT_TRUE(a.schritt());
    EXPECT_EQ(QString::fromUtf8(a.text(0)), "Garten neu");
}

TEST_F(SuchfelderTest, DemonstrationWordKeepsTheDatabaseWhenTheDemonstrationIsInUse)
{
    const QString alt = Form_DB_Init->ZConn1->Database();
    Schema_anlegen(Datei_Demo_DB);
    // Plays the other program by holding the lock file of the demonstration database until the
    // test ends. tryLock(0) does not wait.
    QLockFile anderes_programm(Sperrdatei(Datei_Demo_DB));
    ASSERT_TRUE(anderes_programm.tryLock(0));
    Komponente<QLineEdit>(FGrd, "EdSuch1_n")->setText("Wendux");
    QTest::mouseClick(Komponente<QPushButton>(FGrd, "BtUndverkn"), Qt::LeftButton);
    // An ASSERT, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.meldungen()[0].contains("wird gerade von einem anderen \"Zettora\""));
    // A refused switch must leave the global path, the path of the connection and the open
    // connection as they were.
    EXPECT_EQ(Aktuelle_Datenbank, alt);
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), alt);
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
}

TEST_F(SuchfelderTest, ButtonsBesideTheFiltersCallTheirOperations)
{
    Komponente<QLineEdit>(FGrd, "Ed_SuchSchlagw")->setText("Reise");
    Komponente<QLineEdit>(FGrd, "Ed_SuchRubrik")->setText("Privat");
    // The current row supplies the title "Notiz", and the next line makes 3 the id of the shown
    // text; both appear in the expected entry.
    Form_DB_Init->QText->Locate("rID", 3);
    const Test_Text_ID gezeigt("3");
    // The expected entries are built from the current rows of QSchlag and QRubrik, read before the
    // clicks, so the test need not know which rows those are.
    const QString id = Form_DB_Init->QSchlag->AsString("rId"), name = Form_DB_Init->QSchlag->AsString("rSchlagw");
    const QString rubrik = Form_DB_Init->QRubrik->AsString("rId") + "," + Form_DB_Init->QRubrik->AsString("rRubrik");
    for (QPushButton* b :
         {Komponente<QPushButton>(FGrd, "BtNeuSchlagw"), Komponente<QPushButton>(FGrd, "BtSchlagwverknuepfen1"),
          Komponente<QPushButton>(FGrd, "BtNeuRubrik"), Komponente<QPushButton>(FGrd, "Bt_Rubrik_verknuepfen")})
        b->click();
    // The entries follow the order of the buttons in the loop. The edits supply the names for the
    // two new entries, while the two links take theirs from the current rows.
    EXPECT_EQ(protokoll.log,
              (QStringList{"Schlagwort_neu(Reise)",
                           QString("Schlagwort_zuordnen(%1,%2,3,Notiz,Schlagwortliste,Mit,Neu_zeigen)").arg(id, name),
                           "Rubrik_neu(Privat)", "Rubrik_zuordnen(" + rubrik + ")"}));
}

// The title search edit answers only the release of a key pressed in it: a
// key the hot-key dispatcher took, or one whose press moved the focus into
// the edit, leaves the title list as it was.
TEST_F(SuchfelderTest, TitleSearchRunsOnlyForAKeyPressedInItsEdit)
{
    // The real dispatcher: F2 lists the important texts.
    struct Echte_Tasten : Aufruf_Protokoll {
        // Logs through the recorder, whose result is dropped, and lets the program's dispatcher
        // act and decide whether the key is taken.
        bool FormKeyDown(QKeyEvent* k) override
        {
            Aufruf_Protokoll::FormKeyDown(k);
            return Listen_Aufrufe_Programm::FormKeyDown(k);
        }
    } echt;
    Listen_Aufrufe_setzen(&echt);
    // Gives text 3 a T3 above 100. The other two have 0, so the list behind F2 holds this text
    // alone.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '2025010110' WHERE rID = 3");
    // The window is shown and made active because focus moves between its edits only then, and the
    // rest of the test depends on focus.
    FGrd->show();
    QApplication::setActiveWindow(FGrd);
    QLineEdit* titel = Komponente<QLineEdit>(FGrd, "EditSuchTitel");

    titel->setFocus();
    QTest::keyClick(titel, Qt::Key_F2);
    // A title search on the release of F2 would have replaced this list.
    EXPECT_EQ(Liste(), Ids({3}));
    EXPECT_TRUE(echt.log.contains(QString("FormKeyDown(%1)").arg(Qt::Key_F2)));

    // A release without its press (the press went to another control).
    Auswahl({1, 3});
    titel->setFocus();
    echt.log.clear();
    QTest::keyRelease(titel, Qt::Key_Return);
    EXPECT_EQ(Liste(), Ids({1, 3}));
    // Nor does one pressed before the focus left the edit and came back.
    QTest::keyPress(titel, Qt::Key_Return);
    // Leaving the edit makes it forget the pressed key, so the release after the return counts as
    // foreign.
    Komponente<QLineEdit>(FGrd, "EdSuch1_n")->setFocus();
    titel->setFocus();
    QTest::keyRelease(titel, Qt::Key_Return);
    EXPECT_EQ(Liste(), Ids({1, 3}));
    // A search that ran would have left this entry, as the typed letter below does. Its absence
    // shows more than an unchanged list.
    EXPECT_FALSE(echt.log.contains("Datensatz_anzeigen(Teilweise)"));

    // A letter typed into the edit searches; Down goes on to the title list.
    QTest::keyClick(titel, 'g');
    EXPECT_EQ(titel->text(), "g");
    // Upper and lower case do not matter, and "Garten" in the body of text 1 does not count, as
    // only titles are searched.
    EXPECT_EQ(Liste(), Ids({2}));
    EXPECT_EQ(echt.log.last(), "Datensatz_anzeigen(Teilweise)");
    QTest::keyClick(titel, Qt::Key_Down);
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridTitel")->hasFocus());
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join("|").toStdString();
    // The operations in echt are a local object, so the fixture's recorder takes over again before
    // it goes out of scope.
    Listen_Aufrufe_setzen(&protokoll);
    FGrd->hide();
}
