// The data holder: both database connections, every named query and its
// data source. Created second at start and never shown.
#pragma once

#include "platform/Abfrage.h"
#include "platform/Datenquelle.h"
#include "platform/Fehlergrenze.h"
#include "platform/Verbindung.h"

#include <QWidget>
#include <stdexcept>

class TForm_DB_Init : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DB_Init(QWidget* parent = nullptr);

    Verbindung* ZConn1;
    Verbindung* ZWords;

    Abfrage *QText, *QText_ID, *QTextok, *QSchlag, *QSchlagok, *QRubrik, *QRubrikok, *QC, *QC_2, *QE, *QESw_gelbe_Liste,
        *QSchlag_mn_Auswahl, *QWords, *QWords_2, *QWords_3, *QWords_File;

    Datenquelle *DSText, *DSText_ID, *DSTextok, *DSSchlag, *DSSchlagok, *DSRubrik, *DSRubrikok, *DSC, *DSC_2, *DSE,
        *DSESw_gelbe_Liste, *DSSchlag_mn_Auswahl, *DSWords, *DSWords_2, *DSWords_3, *DSWords_File;

    // The three window settings reach the windows, so they are defined above
    // the data store, in program/Form_DB_Init_Einstellungen.cpp.
    // Size limits of the text and list windows.
    void Flag_Constraints_einstellen();
    // Positions, sizes and limits of every window.
    void Formular_Einstellungen_allg_initial();
    // Applies the two control text sizes.
    void Textgroessen_nn(int buttontexte, int texte);

    // Data-change events.
    void DSTextDataChange();
    void DSTextokDataChange();
    void DSSchlagDataChange();
    void DSRubrikDataChange();
    void DSSchlagokDataChange();

signals:
    // What the data holder announces; each window answers for its own
    // components (Datenhalter_verbinden), at the step of the sequence named.
    // Datenbank_oeffnen: the step where the grids are bound to the data sources.
    void Datenbank_gewechselt();
    // Datenbank_oeffnen opened a file other than the one open before (its last step).
    void Andere_Datei_geoeffnet();
    // Datenbank_erstellen made the new database current: its first text is shown.
    void Datenbank_erstellt();
    // Wortdatenbank_oeffnen: the step where the word grids are bound.
    void Wortdatenbank_gewechselt();
    // Wortdatenbank_oeffnen emptied the import's file list.
    void Importliste_geleert();
    // Alle_Texte_laden re-filled QText: the title search is emptied.
    void Alle_Texte_geladen();
    // The data-change events of DSText, DSTextok, DSSchlag and DSRubrik.
    void Textzeile_gewechselt();
    void Titel_ok_gewechselt();
    void Schlagwortliste_gewechselt();
    void Rubrikenliste_gewechselt();

private:
    Abfrage* neue_abfrage(Verbindung* v, const QString& name, const QString& sql, const QStringList& felder);
    Datenquelle* neue_quelle(Abfrage* a, const QString& name);
};

extern TForm_DB_Init* Form_DB_Init;

// Connects a window to an announcement of the data holder. The data holder is
// made before every window; a window made without it is a programming error.
template <class Signal, class Fenster, class Slot>
void Datenhalter_verbinden(Signal signal, Fenster* fenster, const QString& operation, Slot slot)
{
    if (!Form_DB_Init)
        throw std::logic_error("Form_DB_Init muss vor den Fenstern erzeugt werden");
    verbinden(Form_DB_Init, signal, fenster, operation, std::move(slot));
}

// Size limits as plain numbers (for the window routine and its tests).
// The smallest sizes of the text window and the list window (width and height).
inline constexpr int Text_Mindestgroesse = 550, Liste_Mindestgroesse = 556;

struct Groessengrenzen {
    int max_hoehe = 0;
    int max_breite = 0;
};
Groessengrenzen Groessengrenzen_berechnen(int bildschirm_breite, int bildschirm_hoehe, int ohne_begrenzung);

// The all-texts reloads of QText, QTextok and QText_ID.
void Alle_Texte_laden();
void Alle_Texte_laden_ok();
void Alle_Texte_laden_ID();
