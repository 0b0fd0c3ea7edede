// Composition of the import window.
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "texts/Form_Import.h"

#include <QCheckBox>

// Creates the controls at fixed positions, without a layout, so enlarging the window does not move
// them. It must run first in the constructor, because the connections and the list of lockable
// controls use the pointers set here.
void TForm_Import::aufbauen()
{
    setObjectName("Form_Import");
    setWindowTitle(QStringLiteral("Dateien importieren"));
    resize(600, 560);
    Hintergrund_setzen(this, Farbe_Import);

    // Children of a panel are placed relative to it: the boxes at 38 stand at 43 in the window and
    // end at 60 of the panel's 64 pixels.
    Pn_Verz_waehlen = Panel_neu(this, "Pn_Verz_waehlen", QRect(5, 5, 590, 64), Farbe_Import_Panel);
    Bt_Importverzeichnis_waehlen = Knopf_neu(Pn_Verz_waehlen, "Bt_Importverzeichnis_waehlen",
                                             QStringLiteral("Import - Verzeichnis wählen"), QRect(5, 5, 280, 28));
    BT_Datei_Liste_leeren = Knopf_neu(Pn_Verz_waehlen, "BT_Datei_Liste_leeren", "Liste_leeren", QRect(305, 5, 280, 28));
    CheckBox_mit_Unterordner = Baustein<QCheckBox>(Pn_Verz_waehlen, "CheckBox_mit_Unterordner", QRect(5, 38, 280, 22),
                                                   QStringLiteral("... einschließlich Unterordner"));
    CheckBox_nur_Textdateien = Baustein<QCheckBox>(Pn_Verz_waehlen, "CheckBox_nur_Textdateien", QRect(305, 38, 280, 22),
                                                   QStringLiteral("... nur \"echte\" Textdateien"));

    DBGrid_ImpExp = Baustein<DatenGrid>(this, "DBGrid_ImpExp", QRect(10, 74, 580, 212));
    DBGrid_ImpExp->setSpalten({{"rw_FilePfad", QStringLiteral("Datei mit Pfad"), 560}});
    // Without this a double click could open a cell editor, while here it is meant to import the
    // file.
    DBGrid_ImpExp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBEd_File = Feld_neu(this, "DBEd_File", QRect(10, 290, 200, 22), true);
    DBEd_Pfad = Feld_neu(this, "DBEd_Pfad", QRect(215, 290, 375, 22), true);
    // Must hold a bare number, because the import of all files reads it back with toInt to choose
    // its question.
    Lb_ImpExp_Zahl = Beschriftung_neu(this, "Lb_ImpExp_Zahl", "0", QRect(10, 316, 90, 18));
    Lb_ImpExp_zaehlen = Beschriftung_neu(this, "Lb_ImpExp_zaehlen", "..", QRect(110, 316, 120, 18));
    // Caption of the counter created next; the two are hidden and shown together.
    Lb_ImpExp_zaehlen3 =
        Beschriftung_neu(this, "Lb_ImpExp_zaehlen3", "...davon \"echte\" Textdateien:", QRect(240, 316, 220, 18));
    Lb_ImpExp_zaehlen2 = Beschriftung_neu(this, "Lb_ImpExp_zaehlen2", "..", QRect(470, 316, 120, 18));

    Pn_Einleseanzahl = Panel_neu(this, "Pn_Einleseanzahl", QRect(5, 338, 590, 66), Farbe_Import_Panel);
    Bt_Nur_ein_File_in_DB_einlesen =
        Knopf_neu(Pn_Einleseanzahl, "Bt_Nur_ein_File_in_DB_einlesen",
                  "Nur die ausgewählte Datei  einlesen      [Doppelklick]", QRect(5, 3, 580, 28));
    Bt_Alle_Files_in_DB_einlesen = Knopf_neu(Pn_Einleseanzahl, "Bt_Alle_Files_in_DB_einlesen",
                                             "Alle gezeigten Dateien in \"Zettora\" einlesen", QRect(5, 35, 580, 28));

    Ed_Kennung = Feld_neu(this, "Ed_Kennung", QRect(10, 440, 280, 28));
    // Goes into the analysis of each file and also serves as the search word of the selection
    // button, which needs more than 2 bytes.
    Ed_Kennung->setText("1Key_001");
    Bt_sel_Import = Knopf_neu(this, "Bt_sel_Import", " <<-- selektieren", QRect(310, 440, 135, 28));
    Bt_sel_loeschen = Knopf_neu(this, "Bt_sel_loeschen", QStringLiteral("Selektion löschen"), QRect(455, 440, 135, 28));
    Bt_ImpExp_Hilfe = Knopf_neu(this, "Bt_ImpExp_Hilfe", "Hilfe", QRect(10, 520, 280, 28));
    Bt_impexp = Knopf_neu(this, "Bt_impexp", QStringLiteral("Maske schließen"), QRect(310, 520, 280, 28));
}
