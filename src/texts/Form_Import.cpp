#include "texts/Form_Import.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"

#include <QPushButton>

TForm_Import* Form_Import = nullptr;

TForm_Import::TForm_Import(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Import");
    setWindowTitle(QStringLiteral("Dateien importieren"));
    resize(600, 560);

    Bt_Importverzeichnis_waehlen = Baustein<QPushButton>(this, "Bt_Importverzeichnis_waehlen", QRect(10, 10, 280, 28),
                                                         QStringLiteral("Import - Verzeichnis wählen"));
    BT_Datei_Liste_leeren = Baustein<QPushButton>(this, "BT_Datei_Liste_leeren", QRect(310, 10, 280, 28), "Liste_leeren");
    DBGrid_ImpExp = Baustein<DatenGrid>(this, "DBGrid_ImpExp", QRect(10, 46, 580, 300));
    DBGrid_ImpExp->setSpalten({{"rw_FilePfad", "rw_FileName", 560}});
    DBGrid_ImpExp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Bt_Nur_ein_File_in_DB_einlesen = Baustein<QPushButton>(this, "Bt_Nur_ein_File_in_DB_einlesen",
                                                           QRect(10, 356, 580, 28),
                                                           "Nur die ausgewählte Datei  einlesen      [Doppelklick]");
    Bt_Alle_Files_in_DB_einlesen = Baustein<QPushButton>(this, "Bt_Alle_Files_in_DB_einlesen", QRect(10, 390, 580, 28),
                                                         "Alle gezeigten Dateien in \"Zettora\" einlesen");
    Bt_sel_Import = Baustein<QPushButton>(this, "Bt_sel_Import", QRect(10, 440, 280, 28), " <<-- selektieren");
    Bt_sel_loeschen = Baustein<QPushButton>(this, "Bt_sel_loeschen", QRect(310, 440, 280, 28),
                                            QStringLiteral("Selektion löschen"));
    Bt_ImpExp_Hilfe = Baustein<QPushButton>(this, "Bt_ImpExp_Hilfe", QRect(10, 520, 280, 28), "Hilfe");
    Bt_impexp = Baustein<QPushButton>(this, "Bt_impexp", QRect(310, 520, 280, 28), QStringLiteral("Maske schließen"));
    // Without a file list there is nothing to import.
    Datenhalter_verbinden(&TForm_DB_Init::Importliste_geleert, this, "Importknöpfe sperren", [this] {
        Bt_Alle_Files_in_DB_einlesen->setEnabled(false);
        Bt_Nur_ein_File_in_DB_einlesen->setEnabled(false);
    });
}
