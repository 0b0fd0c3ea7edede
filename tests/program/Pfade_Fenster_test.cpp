/*
 * Shows the paths window, compares its fields with the program's current paths, then switches to
 * another database and checks that the next showing and the folder buttons follow it.
 */
#include "platform/Komponente.h"
#include "program/Form_Pfade.h"
#include "support/Sicherung_Fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class Pfade_Fenster : public Sicherung_Fixture {};

// The paths window's real fields and buttons.
QLineEdit* feld(const char* name) { return Komponente<QLineEdit>(Form_Pfade, name); }
QPushButton* knopf(const char* name) { return Komponente<QPushButton>(Form_Pfade, name); }

} // namespace

TEST_F(Pfade_Fenster, ShowsThePathsOfTheMomentAndOpensTheirFolders)
{
    // The fixture has opened its own database by now, so the first showing is checked against the
    // standard locations.
    TForm_Pfade* f = Form_Pfade;
    f->show();
    EXPECT_EQ(feld("Ed_Prgramm_Pfad_und_Name")->text(), Programmdatei);
    EXPECT_EQ(feld("Ed_Prg_Pfad_nur_Pfad")->text(), Programmordner);
    EXPECT_EQ(feld("Ed_Datenbankpfad_pers")->text(), Pfad_Dt + "ZttDaten.reza");
    EXPECT_EQ(feld("Ed_DbPfad_und_Name_default")->text(), Datei_Demo_DB);
    EXPECT_EQ(feld("Ed_Pfad_zu_InitTxt")->text(), Datei_Ini);
    EXPECT_EQ(feld("Ed_Pfad_zu_Datensicherung")->text(), Pfad_Sicherung);
    f->hide();

    // A database chosen since: shown at the next showing, its folder opened.
    QDir().mkpath(ordner.datei("woanders"));
    Schema_anlegen(ordner.datei("woanders/Meine.reza"));
    Datenbank_oeffnen(ordner.datei("woanders/Meine.reza"));
    f->show();
    EXPECT_EQ(feld("Ed_Datenbankpfad_pers")->text(), Aktuelle_Datenbank);

    // The click order matters, because the opened folders are compared as an ordered list.
    for (QPushButton* b :
         {knopf("Bt_Prg_Pfad_oeffnen1"), knopf("Bt_Prg_Pfad_oeffnen"), knopf("Bt_Pers_Pfad_oeffnen"),
          knopf("Bt_Default_DB_Pfad_oeffnen"), knopf("Bt_Init_Pfad_oeffnen"), knopf("Bt_Pfad_ZttDaSi")})
        b->click();
    // Both program buttons lead to the same folder. The third follows the database just opened,
    // while the default database and the settings file still lead to Pfad_Dt.
    EXPECT_EQ(geoeffnet, (QStringList{Programmordner, Programmordner, ordner.datei("woanders/"), Pfad_Dt, Pfad_Dt,
                                      Pfad_Sicherung}));
    EXPECT_FALSE(QDir(Pfad_Sicherung).exists()); // handed over unchanged, no message
    EXPECT_TRUE(dialoge.protokoll.isEmpty());

    knopf("Bt_Pfad_Fenster_Schliessen")->click();
    EXPECT_FALSE(f->isVisible());
}
