// The window Form_Import: importing the files of a folder (composition only so far).
#pragma once

#include <QWidget>

class DatenGrid;
class QPushButton;

class TForm_Import : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Import(QWidget* parent = nullptr);

    // The collected files (QWords_File).
    DatenGrid* DBGrid_ImpExp;
    QPushButton *Bt_Importverzeichnis_waehlen, *BT_Datei_Liste_leeren, *Bt_Nur_ein_File_in_DB_einlesen,
        *Bt_Alle_Files_in_DB_einlesen, *Bt_sel_Import, *Bt_sel_loeschen, *Bt_ImpExp_Hilfe, *Bt_impexp;
};

extern TForm_Import* Form_Import;
