// The window Form_Import: lists the files of a folder in the word database's
// file table, imports one or all of them as texts and lists an import run
// again; its two writers export a text as a plain text file.
#pragma once

#include "datastore/Textzeile.h"
#include "texts/logik/Dateipruefung.h"

#include <QWidget>

class DatenGrid;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm_Import : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Import(QWidget* parent = nullptr);

    // Writes the row (title, body, hint, dates; its rID names a second file of
    // the same name) with the category of QRubrik and the keywords of
    // QSchlagok into the print folder Pfad_Druck with the stamp
    // "yymmdd_hhnn"; answers the file written.
    QString Reza_Text_in_den_Druckordner_legen(const Textzeile& zeile, const QString& stempel);
    // The same into the backup folder with a stamp of now, without the print lines.
    QString Reza_Text_in_den_Sicherungsordner_legen(const Textzeile& zeile);

    // The analysis of one file with this window's key word and box.
    Funktions_Rueck_globl0 Datei_pruefen(const QString& pfad, const QString& stempel);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The folder dialog and the listing of its files.
    void Alle_Import_Files_auflisten();
    // Lists the files of the folder (with sub-folders when the box is ticked) into w_pfad.
    void Ordner_auflisten(const QString& ordner);
    void Nur_ein_File_in_DB_einlesen();
    void Bt_Alle_Files_in_DB_einlesenClick();
    void BT_Datei_Liste_leerenClick();
    void Bt_sel_ImportClick();
    void Bt_sel_loeschenClick();
    void CheckBox_mit_UnterordnerChange();
    void Maske_schliessen();

    // The collected files (QWords_File).
    DatenGrid* DBGrid_ImpExp;
    QLineEdit *DBEd_File, *DBEd_Pfad, *Ed_Kennung;
    QCheckBox *CheckBox_mit_Unterordner, *CheckBox_nur_Textdateien;
    QLabel *Lb_ImpExp_Zahl, *Lb_ImpExp_zaehlen, *Lb_ImpExp_zaehlen2, *Lb_ImpExp_zaehlen3;
    QFrame *Pn_Verz_waehlen, *Pn_Einleseanzahl;
    QPushButton *Bt_Importverzeichnis_waehlen, *BT_Datei_Liste_leeren, *Bt_Nur_ein_File_in_DB_einlesen,
        *Bt_Alle_Files_in_DB_einlesen, *Bt_sel_Import, *Bt_sel_loeschen, *Bt_ImpExp_Hilfe, *Bt_impexp;

    void aufbauen();
    void verbinden_alle();
    // The controls, which take no input while files are listed or imported.
    QList<QWidget*> Bedienelemente() const;
    void Dateiliste_zeigen();
    void Zeile_zeigen();
};

extern TForm_Import* Form_Import;

// Asks for a file, starting in the list window's Startordner_Dateidialog; "" after the message
// "Eingabe abgebrochen!" when cancelled.
QString Datei_waehlen();

// Lists the texts whose hint contains the key word (as typed; LIKE ignores
// the case of ASCII letters). A key word of 2 bytes or fewer lists nothing.
void Texte_suchen_Import(const QString& kennwort);
