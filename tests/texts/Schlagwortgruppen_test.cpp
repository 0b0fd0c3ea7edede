// Keyword groups and the merge of two keywords.
#include "Schlagwort_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Schlagworte.h"
#include "texts/Schlagwortgruppen.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The merge window's fields and its ok button.
QLineEdit* verbinden_feld(const char* name) { return Komponente<QLineEdit>(Form_SW_verbinden, name); }
QPushButton* verbinden_ok() { return Komponente<QPushButton>(Form_SW_verbinden, "BtZusok"); }
// The group window's list of all keywords.
DatenGrid* alle_schlagworte() { return Komponente<DatenGrid>(Form_SW_Gruppe, "DBGrid_Schlagw_Gruppe_alle"); }

} // namespace

TEST_F(SchlagwortTest, AGroupListsTheTextsOfItsKeywordAndMembersOnce)
{
    const QString obst = schlagwort("Obst"), apfel = schlagwort("Apfel"), birne = schlagwort("Birne");
    // Text 3 is linked to both members and text 4 to the head itself. The group's text list must
    // include the head and still show Beta once.
    verknuepfen("3", apfel);
    verknuepfen("3", birne);
    verknuepfen("4", obst);
    Schlagworte_laden();
    // Closed on purpose: the menu entry has to open the selection list by itself.
    Form_DB_Init->QSchlag_mn_Auswahl->Close();
    Komponente<QAction>(liste, "MN_SWortgruppe_erstellen")->trigger(); // shows the window with all keywords
    EXPECT_TRUE(Form_SW_Gruppe->isVisible());
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Obst");
    DatenGrid* gelb = Komponente<DatenGrid>(liste, "DBGridGruppe_B");

    // Apfel comes a second time to test that a repeated member adds no row.
    for (const QString& mitglied : {apfel, birne, apfel}) {
        waehlen(Form_DB_Init->QSchlag_mn_Auswahl, "rID", mitglied);
        // Return in the grid adds the current row of the selection list to the group headed by the
        // current row of QSchlag, here Obst.
        QTest::keyClick(alle_schlagworte(), Qt::Key_Return);
    }
    // Apfel was inserted before Birne and so has the lower id, which fixes the order of the two
    // pairs.
    EXPECT_EQ(gruppen(), obst + ">" + apfel + " " + obst + ">" + birne); // the repeat removed
    EXPECT_FALSE(gelb->isHidden());
    EXPECT_EQ(Form_DB_Init->QESw_gelbe_Liste->RecordCount(), 2);

    Texte_der_Gruppe();
    EXPECT_EQ(titel(), (QStringList{"Beta", "Gamma"}));

    // Removing members refreshes the yellow list; the last one hides it.
    for (int i = 0; i < 2; ++i) {
        // After each removal the first row is the next member, so two rounds empty the group. Each
        // round needs its own yes.
        Form_DB_Init->QESw_gelbe_Liste->First();
        dialoge.antworten = {true};
        Form_SW_Gruppe->SchlagwortvonGruppeloesen_n();
    }
    EXPECT_EQ(dialoge.fragen().value(0),
              "Soll dieses angewählte Schlagwort:\n\"Apfel\"\naus dieser Schlagwortgruppe entfernt werden?");
    EXPECT_EQ(gruppen(), "");
    EXPECT_TRUE(gelb->isHidden());
    Form_SW_Gruppe->hide();
}

TEST_F(SchlagwortTest, TheGroupWindowListsEveryKeywordToPickAMemberWithTheMouse)
{
    const QString obst = schlagwort("Obst"), birne = schlagwort("Birne");
    Schlagworte_laden();
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Obst");
    Komponente<QAction>(liste, "MN_SWortgruppe_erstellen")->trigger();
    DatenGrid* grid = alle_schlagworte();
    QStringList gezeigt;
    // Reads what the grid offers rather than what the query holds, so a list that is loaded but
    // not displayed would be noticed.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        gezeigt << grid->model()->index(r, 0).data().toString();
    EXPECT_EQ(QString::number(gezeigt.size()), wert_von("SELECT COUNT(*) FROM tSchlagw"));
    const int zeile = int(gezeigt.indexOf("Birne"));
    // indexOf gives -1 when the name is missing, and the click below would then aim at an invalid
    // index.
    ASSERT_GE(zeile, 0);
    // visualRect is measured in viewport coordinates, so the click has to go to the viewport and
    // not to the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(zeile, 0)).center());
    QTest::mouseClick(Komponente<QPushButton>(Form_SW_Gruppe, "Bt_SWGrp_add"), Qt::LeftButton);
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(" | ").toStdString();
    // Nothing in the test positions the selection list, so the right pair shows that the mouse
    // click moved the row the add button works with.
    EXPECT_EQ(gruppen(), obst + ">" + birne);
    Form_SW_Gruppe->hide();
}

TEST_F(SchlagwortTest, MergingMovesLinksAndMembershipsWithoutDuplicates)
{
    const QString a = schlagwort("Apfel"), b = schlagwort("Boskop"), g = schlagwort("Garten"), h = schlagwort("Hof"),
                  c = schlagwort("Cox");
    // Text 3 has both keywords and must end with one link to Apfel. Text 4 has Boskop alone, and
    // its link has to move.
    verknuepfen("3", a);
    verknuepfen("3", b);
    verknuepfen("4", b);
    gruppe(g, a);
    gruppe(g, b); // both members of G: one row stays
    gruppe(h, b); // only B in H: A takes its place
    gruppe(b, c); // headed by B: goes with B
    gruppe(a, b); // B in A's group: A becomes a member of itself
    Schlagworte_laden();

    TForm_SW_verbinden* f = Form_SW_verbinden;
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Cox");
    // Fills the field for the vanishing keyword with Cox, so that the empty field checked below
    // proves that opening from the menu clears an earlier choice.
    QTest::mouseClick(verbinden_feld("Ed_SW_verschwindet"), Qt::LeftButton);
    // The list window's menu opens it with the chosen keyword as the one that stays.
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Apfel");
    Komponente<QAction>(liste, "Mn_2_SWorte_zu_1_SWort_verbinden")->trigger();
    EXPECT_EQ(verbinden_feld("Ed_Zus_bleibt")->text(), "Apfel");
    EXPECT_EQ(verbinden_feld("Ed_SW_verschwindet")->text(), "");
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Boskop");
    // A click into the field takes over the current row of QSchlag, so the row has to be chosen
    // first.
    QTest::mouseClick(verbinden_feld("Ed_SW_verschwindet"), Qt::LeftButton);
    // The merge works with ids, so the id fields are checked as well as the visible names.
    ASSERT_EQ(verbinden_feld("Ed_SW_ID_bleibt")->text(), a);
    ASSERT_EQ(verbinden_feld("Ed_SW_ID_zusammengefuehrt")->text(), b);
    ASSERT_TRUE(verbinden_ok()->isEnabled());

    // Declined: nothing changes and the window stays.
    QTest::mouseClick(verbinden_ok(), Qt::LeftButton);
    EXPECT_EQ(links("3"), a + "," + b);
    EXPECT_TRUE(f->isVisible());

    dialoge.antworten = {true};
    QTest::mouseClick(verbinden_ok(), Qt::LeftButton);
    EXPECT_EQ(links("3"), a);
    EXPECT_EQ(links("4"), a);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tSchlagw WHERE rID = " + b), "0");
    // Five group rows become three: the two in G collapse into one, H gets Apfel, the row headed
    // by Boskop disappears, and Boskop in Apfel's group turns into Apfel under itself.
    QStringList erwartet = {a + ">" + a, g + ">" + a, h + ">" + a};
    // This sorts as text, while gruppen() orders by the id columns. The two agree as long as all
    // ids have the same number of digits.
    erwartet.sort();
    EXPECT_EQ(gruppen(), erwartet.join(' '));
    EXPECT_EQ(titel(), (QStringList{"Beta", "Gamma"}));
    EXPECT_EQ(dialoge.meldungen().last(),
              "Die Texte, die soeben im Schlagwort \"Apfel\" zusammengeführt worden sind, sind nun selektiert");
    EXPECT_FALSE(f->isVisible());
    // With the window closed the button must be off again, so that reopening it cannot repeat the
    // merge with the old pair.
    EXPECT_FALSE(verbinden_ok()->isEnabled());
}

TEST_F(SchlagwortTest, AMergeThatFailsHalfwayChangesNothing)
{
    const QString a = schlagwort("Apfel"), b = schlagwort("Boskop");
    verknuepfen("3", b);
    // The trigger makes deleting a keyword fail, which stops the merge in the middle. It is
    // temporary and belongs to this connection, hence the temp prefix when it is dropped.
    einfuegen(
        "CREATE TEMP TRIGGER kein_loeschen BEFORE DELETE ON main.tSchlagw BEGIN SELECT RAISE(ABORT, 'nein'); END");
    EXPECT_THROW(Schlagworte_zusammenfuehren(*Form_DB_Init->ZConn1, b.toLongLong(), a.toLongLong()), DbFehler);
    einfuegen("DROP TRIGGER temp.kein_loeschen");
    // The link is back on Boskop, so whatever the merge had already moved was undone with the
    // failed step.
    EXPECT_EQ(links("3"), b);
    EXPECT_EQ(Zusammenfuehrung_pruefen(*Form_DB_Init->ZConn1, b.toLongLong(), a.toLongLong()),
              Zusammenfuehrung::Erledigt);
}

// After the merge the text window shows the listed text, so "Text löschen"
// asks about and deletes the text the user sees.
TEST_F(SchlagwortTest, AfterAMergeTheDeleteButtonDeletesTheShownText)
{
    const struct {
        const char* fall;
        bool bleibt_mit_text; // false: no text listed, all texts come back
    } faelle[] = {{"kept keyword with a text", true}, {"kept keyword without texts", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The flag becomes 1 or 0 in the name, giving Bleibt1 and Bleibt0. The second round thus
        // does not meet the names left by the first.
        const QString bleibt = schlagwort(QString("Bleibt%1").arg(f.bleibt_mit_text));
        schlagwort(QString("Weg%1").arg(f.bleibt_mit_text));
        if (f.bleibt_mit_text)
            verknuepfen("4", bleibt);
        Schlagworte_laden();
        Alle_Texte_laden();
        // Text 3 is displayed but has neither keyword, so after the merge the window must have
        // moved to another text.
        zeige("3");

        waehlen(Form_DB_Init->QSchlag, "rId", bleibt);
        Komponente<QAction>(liste, "Mn_2_SWorte_zu_1_SWort_verbinden")->trigger();
        waehlen(Form_DB_Init->QSchlag, "rSchlagw", QString("Weg%1").arg(f.bleibt_mit_text));
        QTest::mouseClick(verbinden_feld("Ed_SW_verschwindet"), Qt::LeftButton);
        dialoge.antworten = {true};
        QTest::mouseClick(verbinden_ok(), Qt::LeftButton);

        Abfrage* q = Form_DB_Init->QText;
        // Row id and title are copied now, because the row is gone after the deletion they are
        // compared with.
        const QString zeile = q->AsString("rID"), titel = q->AsString("rTitel");
        // If the list still stood on text 3, the checks below could not tell the new text from the
        // one shown before.
        ASSERT_NE(zeile, "3");
        EXPECT_EQ(Aktuelle_Text_ID, zeile);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), titel);

        // Removes the merge's own question from the log, so exactly one question, naming the shown
        // title, may follow.
        dialoge.protokoll.clear();
        dialoge.antworten = {true};
        QTest::mouseClick(Komponente<QPushButton>(F_Text, "BtText_loeschen1"), Qt::LeftButton);
        EXPECT_EQ(dialoge.fragen(),
                  QStringList{"Soll dieser Text:\n\"" + titel + "\"\nwirklich dauerhaft gelöscht werden?"});
        EXPECT_EQ(wert("SELECT COUNT(*) FROM tText WHERE rID = " + zeile), "0");
        // Text 3, displayed before the merge, must survive. A delete button still holding the old
        // id would remove it instead.
        EXPECT_EQ(wert("SELECT COUNT(*) FROM tText WHERE rID = 3"), "1");
    }
}
