/*
 * Drives the title list engine through its three steps by hand: a new query that returns the row
 * count, a check whether there are hits, and the call that tells the list is ready. Each step
 * speaks through signals, and answers hooked on with a name do the visible work. The tests block
 * those signals, record them, or hook on an answer that throws, and then compare windows, log and
 * dialogs. Engine, database and windows come from the shared fixture, so leftovers of the set-up
 * are cleared first.
 */
#include "Listen_Fixture.h"

#include "lists/daten/Titelliste.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"

#include <QLineEdit>

namespace {

class TitellisteTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank(Drei_Texte());
        // Cleared after the texts are loaded, so that a test expecting an empty log sees just its
        // own calls.
        protokoll.log.clear();
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
    }
    // Records every announcement of the engine in order.
    void Mithoeren(QObject* zeuge, QStringList& log)
    {
        // The lambdas hold log by reference, so the list must exist as long as the engine can
        // announce.
        Titelliste_verbinden(&Titelliste::Titelliste_neu, zeuge, "Zeuge",
                             [&log](int n) { log << QString("Titelliste_neu(%1)").arg(n); });
        Titelliste_verbinden(&Titelliste::Keine_Treffer, zeuge, "Zeuge", [&log] { log << "Keine_Treffer"; });
        Titelliste_verbinden(&Titelliste::Titelliste_bereit, zeuge, "Zeuge", [&log] { log << "Titelliste_bereit"; });
    }
};

} // namespace

// The engine only queries and announces: with its announcements held back no
// window changes and nothing else is called.
TEST_F(TitellisteTest, TheEngineTouchesNoWindowItself)
{
    Komponente<QLineEdit>(FGrd, "EditSuchTitel")->setText("xy");
    Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->show();
    Titelliste& engine = titelliste();
    {
        const QSignalBlocker stumm(&engine);
        EXPECT_EQ(engine.Neu_abfragen(Sort_Wichtig, "0"), 1);
        EXPECT_TRUE(engine.Treffer_pruefen());
        // With T3 at '0' in all rows the Sort_Wichtig query drops from 1 row to 0.
        Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");
        EXPECT_EQ(engine.Neu_abfragen(Sort_Wichtig, "0"), 0);
        EXPECT_FALSE(engine.Treffer_pruefen());
        engine.Bereit_melden();
    }
    EXPECT_EQ(Titel(), QStringList{}) << "the engine itself does not fall back";
    // The "xy" survives because the answer that empties this field hangs on the blocked signal.
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text(), "xy");
    EXPECT_FALSE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden());
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
    EXPECT_EQ(uhr_fest.gewartet, 0);
    EXPECT_TRUE(protokoll.log.isEmpty());
}

TEST_F(TitellisteTest, EachStepAnnouncesWithTheRowsOfTheNewList)
{
    QObject zeuge;
    QStringList log;
    Mithoeren(&zeuge, log);
    Titelliste& engine = titelliste();

    EXPECT_EQ(engine.Neu_abfragen(Sort_Alphabet, "0"), 3);
    EXPECT_TRUE(engine.Treffer_pruefen());
    engine.Bereit_melden();
    EXPECT_EQ(log, (QStringList{"Titelliste_neu(3)", "Titelliste_bereit"}));

    log.clear();
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");
    EXPECT_EQ(engine.Neu_abfragen(Sort_Wichtig, "0"), 0);
    EXPECT_FALSE(engine.Treffer_pruefen());
    // Treffer_pruefen adds an entry only without hits; with 3 rows it was silent.
    EXPECT_EQ(log, (QStringList{"Titelliste_neu(0)", "Keine_Treffer"}));
}

// An answer that fails is reported once and ends only that answer.
TEST_F(TitellisteTest, AFailingAnswerIsReportedAndTheOthersStillRun)
{
    QObject zeuge;
    QStringList log;
    // Hooked on before the witness, so the witness's entry shows that the throw did not cut off
    // later answers.
    Titelliste_verbinden(&Titelliste::Titelliste_neu, &zeuge, "Kaputte Antwort",
                         [](int) { throw std::runtime_error("kaputt"); });
    Mithoeren(&zeuge, log);
    Komponente<QLineEdit>(FGrd, "EditSuchTitel")->setText("xy");

    EXPECT_EQ(titelliste().Neu_abfragen(Sort_Alphabet, "0"), 3);
    EXPECT_EQ(log, QStringList{"Titelliste_neu(3)"});
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text().isEmpty());
    // The name given at connecting and the exception's text both end up in the dialog.
    EXPECT_EQ(dialoge.fehler(), QStringList{"Bei \"Kaputte Antwort\" ist ein Fehler aufgetreten:\n\nkaputt"});
}
