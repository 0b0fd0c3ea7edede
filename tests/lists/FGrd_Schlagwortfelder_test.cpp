// The keyword and category fields of the list window: renaming, the lists
// restored after a filter found nothing, and a list as text.
#include "texts/Schlagwort_Fixture.h"

#include "platform/DatenGrid.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST_F(SchlagwortTest, RenamingUpdatesTheRowAndStandsOnTheNewName)
{
    const QString apfel = schlagwort("Apfel"), obst = rubrik("Obst");
    verknuepfen("2", apfel);
    Schlagworte_laden();
    Rubriken_laden();
    const struct {
        int art;
        Abfrage* q;
        const char* feld;
        QString id;
        QString knopf;
    } faelle[] = {{1, Form_DB_Init->QSchlag, "rSchlagw", apfel, "Schlagwort umbenennen"},
                  {2, Form_DB_Init->QRubrik, "rRubrik", obst, "Rubrik umbenennen"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        ASSERT_TRUE(f.q->Locate("rID", f.id));
        const QString alt = f.q->AsString(f.feld);
        liste->Umbenennen_oeffnen(f.art);
        EXPECT_EQ(liste->Bt_SWort_u_Rubrik__umbenennen->text(), f.knopf);
        EXPECT_EQ(liste->Ed_SWort_u_Rubrik_aendern->text(), alt);
        // Unchanged: closes without a statement.
        anweisungen.clear();
        QTest::keyClick(liste->Ed_SWort_u_Rubrik_aendern, Qt::Key_Return);
        EXPECT_TRUE(liste->Pn_Schlagw_und_Rubrik_aendern->isHidden());
        EXPECT_TRUE(anweisungen.filter("UPDATE").isEmpty());

        liste->Umbenennen_oeffnen(f.art);
        QTest::keyClicks(liste->Ed_SWort_u_Rubrik_aendern, "Neu");
        QTest::mouseClick(liste->Bt_SWort_u_Rubrik__umbenennen, Qt::LeftButton);
        EXPECT_EQ(
            wert(QString("SELECT %1 FROM %2 WHERE rID = %3").arg(f.feld, f.art == 1 ? "tSchlagw" : "tRubrik", f.id)),
            alt + "Neu");
        EXPECT_EQ(f.q->AsString(f.feld), alt + "Neu");
        EXPECT_TRUE(liste->Pn_Schlagw_und_Rubrik_aendern->isHidden());
    }
    EXPECT_TRUE(Form_DB_Init->QSchlagok->Locate("rSchlagw", "ApfelNeu")); // the shown text's keywords reloaded
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join("|").toStdString();
}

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
        ASSERT_EQ(f.q->RecordCount(), 0);
        Datensatz_anzeigen(0);
        EXPECT_EQ(liste->LbWarnung->text(), f.warnung);
        EXPECT_EQ(f.q->RecordCount(), 2);
    }
    // Called on its own (the display resets the list colours afterwards), it marks the list.
    Rubriken_filtern("zzz");
    liste->Check_Rubrik_gibts_ned();
    EXPECT_EQ(liste->DBGridRubrik->palette().color(QPalette::Base).name(), "#ceffce");
    EXPECT_EQ(liste->DBGridRubrik->palette().color(QPalette::Text).name(), "#0000ff");
}

TEST_F(SchlagwortTest, AKeywordListAsTextHoldsTheNamesItShows)
{
    for (const char* n : {"Apfel", "Aprikose", "Avocado", "Banane"})
        schlagwort(n);
    Schlagworte_filtern("A");
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Aprikose");
    EXPECT_EQ(liste->Schlagwortliste_erstellen(), "\nApfel\nAprikose\nAvocado\n");
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "Aprikose");
    Rubriken_laden();
    EXPECT_EQ(liste->Rubrikliste_erstellen(), "\n#keine Rubrik zugeordnet\nMeineRubrik\n");
}
