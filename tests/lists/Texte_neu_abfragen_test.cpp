/*
 * Re-queries the title list in each mode over four texts and checks the rows, their order and the
 * recorded steps around them. Texte_neu_abfragen takes the mode, the id of the text to return to
 * or 0, and the id list of a selection or "0"; it returns the number of hits and leaves the rows
 * in QText. When nothing is hit, a warning and a red flash are shown, all texts are loaded again
 * and one is displayed. The checks on the whole log need it emptied after the setup.
 */
#include "Listen_Fixture.h"

#include "lists/Texte_neu_abfragen.h"
#include "lists/daten/Titelliste.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class EngineTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        // title, changed, created, T2, T3, X1, X3, Z1, MC, body
        Datenbank({
            {"delta", "2024  01  04  10:00:00", "2020  01  01  10:00:00", "0", "0", "20250101  10:00:00", "0", 5,
             "https://x.de", "Hallo #!!# welt"},
            {"Alpha", "2024  01  01  10:00:00", "2020  01  04  10:00:00", "20260401", "2025010110", "0", "9", 1, "",
             "-----BEGIN PGP MESSAGE----- abc"},
            {"charlie", "2024  01  03  10:00:00", "2020  01  02  10:00:00", "20260301", "0", "20250301  10:00:00", "9",
             5, "ab", "x"},
            {"Bravo", "2024  01  02  10:00:00", "2020  01  03  10:00:00", "0", "2025020110", "0", "0", 0, "", "y"},
        });
        protokoll.log.clear();
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
    }
};

} // namespace

TEST_F(EngineTest, EachModeListsItsTextsInItsOrder)
{
    // Change and creation dates sort newest first, but T2 sorts earliest first: charlie with
    // 20260301 comes before Alpha with 20260401. In Sort_Haeufigkeit charlie and delta both have 5
    // and the title decides. Sort_Link skips charlie, as "ab" in the same column is no link, and
    // Sort_Wichtig drops the texts whose T3 is 0.
    const struct {
        Listenmodus modus;
        QStringList titel;
    } faelle[] = {
        {Sort_Alphabet, {"Alpha", "Bravo", "charlie", "delta"}},
        {Sort_Aenderung, {"delta", "charlie", "Bravo", "Alpha"}},
        {Sort_Erstellung, {"Alpha", "Bravo", "charlie", "delta"}},
        {Sort_Wichtig, {"Bravo", "Alpha"}},
        {Sort_Recall, {"charlie", "Alpha"}},
        {Sort_Haeufigkeit, {"charlie", "delta", "Alpha", "Bravo"}},
        {Sort_Historie, {"charlie", "delta", "Bravo", "Alpha"}},
        {Sort_Link, {"delta"}},
        {Sort_PGP, {"Alpha"}},
        {Sort_Cry_geplant, {"delta"}},
        {Sort_Gemerkt, {"Alpha", "charlie"}},
    };
    for (const auto& f : faelle) {
        // The search text and the grid are set to the opposite of what is expected afterwards, so
        // each mode has to reset them itself.
        Komponente<QLineEdit>(FGrd, "EditSuchTitel")->setText("xy");
        Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->show();
        EXPECT_EQ(Texte_neu_abfragen(f.modus, 0, "0"), f.titel.size()) << "mode " << f.modus;
        EXPECT_EQ(Titel(), f.titel) << "mode " << f.modus;
        EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text().isEmpty());
        EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden());
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)");
    }
    // Each mode had hits, so there was no flash to wait for and no warning.
    EXPECT_EQ(uhr_fest.gewartet, 0);
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
}

TEST_F(EngineTest, EmptyResultWarnsFlashesAndListsAllTexts)
{
    // With T3 at 0 in all rows, Sort_Wichtig has no text left. The return value stays 0, the hits
    // of the mode, although four texts are listed afterwards.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");
    EXPECT_EQ(Texte_neu_abfragen(Sort_Wichtig, 0, "0"), 0);
    EXPECT_EQ(Titel(), (QStringList{"Alpha", "Bravo", "charlie", "delta"}));
    EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(),
              " Zu Ihrer Suche passte kein Datensatz! Es sind deshalb wieder alle Datensätze aufgelistet ");
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Warnung")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(uhr_fest.gewartet, 300);
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Panel_Links")->palette().color(QPalette::Window), QColor(0xDA, 0xD3, 0xD3));
    EXPECT_TRUE(protokoll.log.contains("Alle_Texte_laden"));
}

// Whoever re-filled QText, the fallback leaves the text window on its new row.
TEST_F(EngineTest, TheFallbackEndsWithTheDisplay)
{
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE 0");
    q->Open();
    // The test itself opened the empty QText, not a mode, and the fallback still has to load all
    // texts and then display one.
    EXPECT_EQ(Leere_Auswahl_abfangen(), 0);
    EXPECT_EQ(protokoll.log, (QStringList{"Alle_Texte_laden", "Datensatz_anzeigen(Teilweise)"}));
}

// The red flash is painted at once, but nothing else is handled meanwhile: a
// click already waiting is handled after the re-query, not in its middle.
TEST_F(EngineTest, TheFlashPaintsButHandlesNoInputMeanwhile)
{
    // Watches the whole application as an event filter and passes everything on by returning
    // false. For paints it notes the panel's colour at that moment. isWidgetType is tested before
    // the static_cast, as objects that are no widgets get events here too.
    class Zeuge : public QObject {
    public:
        QList<QColor> links_beim_malen;
        int klicks = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress && o == Komponente<QWidget>(FGrd, "Panel_Links"))
                ++klicks;
            if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == FGrd)
                links_beim_malen << Komponente<QWidget>(FGrd, "Panel_Links")->palette().color(QPalette::Window);
            return false;
        }
    } zeuge;
    FGrd->show();
    QApplication::processEvents();
    qApp->installEventFilter(&zeuge);
    const QPointF p(5, 5);
    // postEvent queues the click and takes over the event; sendEvent would deliver it at once and
    // nothing would be waiting during the re-query.
    QCoreApplication::postEvent(Komponente<QWidget>(FGrd, "Panel_Links"),
                                new QMouseEvent(QEvent::MouseButtonPress, p,
                                                Komponente<QWidget>(FGrd, "Panel_Links")->mapToGlobal(p),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");

    EXPECT_EQ(Texte_neu_abfragen(Sort_Wichtig, 0, "0"), 0);
    EXPECT_EQ(zeuge.klicks, 0);
    EXPECT_TRUE(zeuge.links_beim_malen.contains(QColor(255, 0, 0)));
    EXPECT_EQ(uhr_fest.gewartet, 300);

    // The click arrives now, and once: it was delayed, not lost.
    QApplication::processEvents();
    EXPECT_EQ(zeuge.klicks, 1);
    qApp->removeEventFilter(&zeuge);
    FGrd->hide();
}

TEST_F(EngineTest, ResortingASelectionKeepsTheSetAndTheCurrentText)
{
    // A selection of three texts, current "charlie".
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE rTitel <> 'Bravo' ORDER BY rTitel");
    q->Open();
    ASSERT_TRUE(q->Locate("rTitel", "charlie"));
    const int id = q->AsInteger("rID");
    const QString liste = Auswahl_ID_Liste();
    // The list starts with a guard id that matches no text, so it has an entry even when no row
    // follows. The ids come in row order, and building the list must leave "charlie" as the
    // current row.
    EXPECT_EQ(liste,
              QString(" 99999889,%1,%2,%3")
                  .arg(q->Wert(0, "rID").toString(), q->Wert(1, "rID").toString(), q->Wert(2, "rID").toString()));
    EXPECT_EQ(q->AsString("rTitel"), "charlie");

    EXPECT_EQ(Texte_neu_abfragen(Sort_Aenderung, id, liste), 3);
    EXPECT_EQ(Titel(), (QStringList{"delta", "charlie", "Alpha"}));
    EXPECT_EQ(q->AsString("rTitel"), "charlie");
    EXPECT_TRUE(protokoll.log.contains(QString("Text_finden_ID(%1,Melden)").arg(id)));

    // While all texts are listed the id list is ignored.
    Texte_neu_abfragen(Sort_Alphabet, 0, "0");
    EXPECT_EQ(Texte_neu_abfragen(Sort_Aenderung, 0, liste), 4);

    // A mode with its own condition inside a selection stays valid and filters both ways.
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE rTitel <> 'Bravo'");
    q->Open();
    const QString drei = Auswahl_ID_Liste();
    // Alpha and Bravo have a T3, but Bravo is outside the selection; charlie and delta are inside
    // and have none.
    EXPECT_EQ(Texte_neu_abfragen(Sort_Wichtig, 0, drei), 1);
    EXPECT_EQ(Titel(), QStringList{"Alpha"});
}

TEST_F(EngineTest, SelectionOfOnlyTheGuardIdFallsBack)
{
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE 0");
    q->Open();
    protokoll.log.clear();
    EXPECT_EQ(Auswahl_ID_Liste(), " 99999889");
    EXPECT_TRUE(protokoll.log.isEmpty()); // nothing to relocate
    // QText now lists one text of four, so the id list is used, not ignored as it is while all are
    // listed. The guard id matches nothing, which leads to the fallback with all four texts.
    q->setSQL("SELECT * FROM tText WHERE rTitel = 'delta'");
    q->Close();
    q->Open();
    EXPECT_EQ(Texte_neu_abfragen(Sort_Alphabet, 0, " 99999889"), 0);
    EXPECT_EQ(Titel().size(), 4);
    EXPECT_EQ(uhr_fest.gewartet, 300);
}

// The window steps keep their places among the calls: the title search is
// emptied before the fallback, the layout follows it, then the text is
// located and shown.
TEST_F(EngineTest, AnnouncementsKeepTheirPlaceAmongTheSteps)
{
    QObject zeuge;
    // The announcements go into the log that also records the calls, so one list shows the order
    // of both.
    Titelliste_verbinden(&Titelliste::Titelliste_neu, &zeuge, "Zeuge",
                         [this](int n) { protokoll.log << QString("Titelliste_neu(%1)").arg(n); });
    Titelliste_verbinden(&Titelliste::Keine_Treffer, &zeuge, "Zeuge", [this] { protokoll.log << "Keine_Treffer"; });
    Titelliste_verbinden(&Titelliste::Titelliste_bereit, &zeuge, "Zeuge",
                         [this] { protokoll.log << "Titelliste_bereit"; });
    const int id = Form_DB_Init->QText->AsInteger("rID");

    EXPECT_EQ(Texte_neu_abfragen(Sort_Alphabet, id, "0"), 4);
    EXPECT_EQ(protokoll.log,
              (QStringList{"Titelliste_neu(4)", "Titelliste_bereit", QString("Text_finden_ID(%1,Melden)").arg(id),
                           "Datensatz_anzeigen(Teilweise)"}));

    protokoll.log.clear();
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");
    EXPECT_EQ(Texte_neu_abfragen(Sort_Wichtig, 0, "0"), 0);
    // The display is logged twice: once by the fallback, which ends with it, and once as the last
    // step of the re-query. No text is located, as the id is 0.
    EXPECT_EQ(protokoll.log,
              (QStringList{"Titelliste_neu(0)", "Keine_Treffer", "Alle_Texte_laden", "Datensatz_anzeigen(Teilweise)",
                           "Titelliste_bereit", "Datensatz_anzeigen(Teilweise)"}));
}
