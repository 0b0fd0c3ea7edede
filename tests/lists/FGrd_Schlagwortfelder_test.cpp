// The keyword and category fields of the list window: renaming, the lists
// restored after a filter found nothing, and a list as text.
#include "texts/Schlagwort_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Both renames share one panel, one edit field and one button; the menu entry decides the caption
// and which query and table are written. Each case opens the panel twice: first Return on the
// unchanged name, then a click on the button after typing.
TEST_F(SchlagwortTest, RenamingUpdatesTheRowAndStandsOnTheNewName)
{
    const QString apfel = schlagwort("Apfel"), obst = rubrik("Obst");
    // The link gives text 2 a keyword, so that the check on QSchlagok at the end has a row to
    // find.
    verknuepfen("2", apfel);
    // Loading comes after the inserts, because the loop looks the new ids up in these loaded
    // lists.
    Schlagworte_laden();
    Rubriken_laden();
    const struct {
        const char* eintrag;
        Abfrage* q;
        const char* feld;
        const char* tabelle;
        QString id;
        QString knopf;
    } faelle[] = {{"Mn_Schlagw_umbenennen", Form_DB_Init->QSchlag, "rSchlagw", "tSchlagw", apfel, "Schlagwort umbenennen"},
                  {"MN_Rubrik_umbenennen", Form_DB_Init->QRubrik, "rRubrik", "tRubrik", obst, "Rubrik umbenennen"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        // The menu entry gets no id. It renames the row the query stands on, so the position has
        // to be set before the trigger.
        ASSERT_TRUE(f.q->Locate("rID", f.id));
        const QString alt = f.q->AsString(f.feld);
        Komponente<QAction>(liste, f.eintrag)->trigger();
        EXPECT_EQ(Komponente<QPushButton>(liste, "Bt_SWort_u_Rubrik__umbenennen")->text(), f.knopf);
        EXPECT_EQ(Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern")->text(), alt);
        // Unchanged: closes without a statement.
        anweisungen.clear();
        QTest::keyClick(Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern"), Qt::Key_Return);
        EXPECT_TRUE(Komponente<QWidget>(liste, "Pn_Schlagw_und_Rubrik_aendern")->isHidden());
        EXPECT_TRUE(anweisungen.filter("UPDATE").isEmpty());

        Komponente<QAction>(liste, f.eintrag)->trigger();
        // Nothing is cleared first, so the typed letters join the name already in the field:
        // "Apfel" becomes "ApfelNeu" and "Obst" becomes "ObstNeu".
        QTest::keyClicks(Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern"), "Neu");
        QTest::mouseClick(Komponente<QPushButton>(liste, "Bt_SWort_u_Rubrik__umbenennen"), Qt::LeftButton);
        // The database is read directly here; the next check asks the loaded list, which must have
        // been refreshed and must stand on the renamed row.
        EXPECT_EQ(
            wert(QString("SELECT %1 FROM %2 WHERE rID = %3").arg(f.feld, f.tabelle, f.id)),
            alt + "Neu");
        EXPECT_EQ(f.q->AsString(f.feld), alt + "Neu");
        EXPECT_TRUE(Komponente<QWidget>(liste, "Pn_Schlagw_und_Rubrik_aendern")->isHidden());
    }
    EXPECT_TRUE(Form_DB_Init->QSchlagok->Locate("rSchlagw", "ApfelNeu")); // the shown text's keywords reloaded
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join("|").toStdString();
}

// Filtering and restoring are two steps: the filter leaves the list empty, and the next display of
// a record notices this, loads the list in full and writes the warning.
TEST_F(SchlagwortTest, AListFilteredToNothingIsShownInFullAgainAtTheNextDisplay)
{
    const struct {
        std::function<void()> filtern;
        Abfrage* q;
        QString warnung;
    } faelle[] = {
        {[] { Schlagworte_filtern("zzz"); }, Form_DB_Init->QSchlag,
         " Ein Schlagwort mit Ihren Vorgaben gibt es nicht!  Es sind deshalb wieder alle Schlagworte angezeigt!! "},
        {[] { Rubriken_filtern("zzz"); }, Form_DB_Init->QRubrik,
         " Eine Rubrik mit Ihren Vorgaben gibt es nicht!  Es sind deshalb wieder alle Rubrikeinträge angezeigt!! "},
    };
    for (const auto& f : faelle) {
        f.filtern();
        // Without an empty list the display would have nothing to restore, and the row count below
        // would prove nothing.
        ASSERT_EQ(f.q->RecordCount(), 0);
        Datensatz_anzeigen(Anzeige::Teilweise);
        EXPECT_EQ(Komponente<QLabel>(liste, "LbWarnung")->text(), f.warnung);
        EXPECT_EQ(f.q->RecordCount(), 2);
    }
    // Checked on its own (the display resets the list colours afterwards), it marks the list.
    Rubriken_filtern("zzz");
    // Calling the check directly shows the colours it sets before a display can replace them.
    liste->Listenfilter_pruefen();
    EXPECT_EQ(Komponente<DatenGrid>(liste, "DBGridRubrik")->palette().color(QPalette::Base).name(), "#ceffce");
    EXPECT_EQ(Komponente<DatenGrid>(liste, "DBGridRubrik")->palette().color(QPalette::Text).name(), "#0000ff");
}

TEST_F(SchlagwortTest, AKeywordListAsTextHoldsTheNamesItShows)
{
    // "Banane" does not begin with the filter letter, so its absence from the text shows that the
    // filtered list is written and not the whole table.
    for (const char* n : {"Apfel", "Aprikose", "Avocado", "Banane"})
        schlagwort(n);
    Schlagworte_filtern("A");
    // The list stands on a middle row. Building the text has to visit the other rows too, and the
    // check after it shows that the position is put back.
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Aprikose");
    // The text begins with a line break and has one after each name, so every name stands between
    // two breaks.
    EXPECT_EQ(liste->Schlagwortliste_erstellen(), "\nApfel\nAprikose\nAvocado\n");
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "Aprikose");
    Rubriken_laden();
    EXPECT_EQ(liste->Rubrikliste_erstellen(), "\n#keine Rubrik zugeordnet\nMeineRubrik\n");
}

// Return in the rename panel hides it, and the focus moves on to another
// control of the window before the key is released: that release must not
// start a search there.
TEST_F(SchlagwortTest, RenamingWithReturnFromThePopupKeepsTheTitleListAndTheShownText)
{
    // The cases build on each other: the first turns Apfel into Kiwi, and this is what makes Kiwi
    // a taken name when the second tries to give it to Birne.
    const QString apfel = schlagwort("Apfel"), birne = schlagwort("Birne"), obst = rubrik("Obst");
    verknuepfen("3", apfel);
    verknuepfen("4", apfel);
    Schlagworte_laden();
    Rubriken_laden();
    const struct {
        DatenGrid* grid;
        QAction* eintrag;
        Abfrage* q;
        const char* feld;
        QString id;
        const char* neu;
        // The name the database must hold afterwards. It equals neu when the rename goes through
        // and stays the old name when it is refused.
        QString gespeichert;
    } faelle[] = {
        {Komponente<DatenGrid>(liste, "DBGridSchlagwort"), Komponente<QAction>(liste, "Mn_Schlagw_umbenennen"),
         Form_DB_Init->QSchlag, "rSchlagw", apfel, "Kiwi", "Kiwi"},
        {Komponente<DatenGrid>(liste, "DBGridSchlagwort"), Komponente<QAction>(liste, "Mn_Schlagw_umbenennen"),
         Form_DB_Init->QSchlag, "rSchlagw", birne, "Kiwi", "Birne"}, // the name is taken: refused, the panel stays open
        {Komponente<DatenGrid>(liste, "DBGridRubrik"), Komponente<QAction>(liste, "MN_Rubrik_umbenennen"),
         Form_DB_Init->QRubrik, "rRubrik", obst, "Beeren", "Beeren"},
    };
    // Focus and popups need a window that is shown and active.
    liste->show();
    QApplication::setActiveWindow(liste);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id.toStdString() + " " + f.neu);
        // Each case starts from a title list of two texts with text 4 shown. A search started by a
        // stray key release would change one or the other.
        auswahl({"3", "4"});
        zeige("4");
        ASSERT_TRUE(f.q->Locate("rID", f.id));
        const QString tabelle = f.q == Form_DB_Init->QSchlag ? "tSchlagw" : "tRubrik";
        dialoge.protokoll.clear();

        // The list's popup by Tab, its rename entry by the mouse.
        f.grid->setFocus();
        QTest::keyClick(f.grid, Qt::Key_Tab);
        // The entry's parent is the popup it belongs to, which gives the menu to wait for and to
        // click in.
        auto* menue = qobject_cast<QMenu*>(f.eintrag->parent());
        ASSERT_TRUE(menue);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(f.eintrag).center());
        // The focus reaches the edit field some time after the click, so the typing has to wait
        // for it.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern")->hasFocus(); }));

        // Selecting the old name makes the typed one replace it instead of being added to it.
        Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern")->selectAll();
        QTest::keyClicks(Komponente<QLineEdit>(liste, "Ed_SWort_u_Rubrik_aendern"), f.neu);
        // Press and release ask for the focus widget separately. The press can move the focus, and
        // the release must then go to the new widget, as it does with a real keyboard; keyClick
        // would send both to the same one.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);

        EXPECT_EQ(wert(QString("SELECT %1 FROM %2 WHERE rID = %3").arg(f.feld, tabelle, f.id)), f.gespeichert);
        EXPECT_EQ(titel(), (QStringList{"Beta", "Gamma"}));
        EXPECT_EQ(Aktuelle_Text_ID, "4");
        EXPECT_EQ(F_Text->Eingabe().rTitel, "Gamma");
        // One flag drives the checks below: a rename gives no dialog and a hidden panel, a refusal
        // gives one message and an open panel.
        const bool umbenannt = f.gespeichert == f.neu;
        EXPECT_EQ(dialoge.protokoll.size(), umbenannt ? 0 : 1) << dialoge.protokoll.join("|").toStdString();
        EXPECT_EQ(dialoge.meldungen().value(0).contains("gibt es schon"), !umbenannt);
        EXPECT_EQ(Komponente<QWidget>(liste, "Pn_Schlagw_und_Rubrik_aendern")->isHidden(), umbenannt);
        // After a refusal the panel is still open; hiding it lets the next case start from the
        // same state.
        Komponente<QWidget>(liste, "Pn_Schlagw_und_Rubrik_aendern")->hide();
    }
    liste->hide();
}
