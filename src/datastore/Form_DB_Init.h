// The data holder: both database connections, every named query and its
// data source. Created second at start; not a window.
#pragma once

#include "platform/Abfrage.h"
#include "platform/Datenquelle.h"
#include "platform/Fehlergrenze.h"
#include "platform/Verbindung.h"

#include <QObject>
#include <stdexcept>

class TForm_DB_Init : public QObject {
    Q_OBJECT
public:
    explicit TForm_DB_Init(QObject* parent = nullptr);

    Verbindung* ZConn1;
    Verbindung* ZWords;

    Abfrage *QText, *QText_ID, *QTextok, *QSchlag, *QSchlagok, *QRubrik, *QRubrikok, *QC, *QC_2, *QE, *QESw_gelbe_Liste,
        *QSchlag_mn_Auswahl, *QWords, *QWords_2, *QWords_3, *QWords_File;

    Datenquelle *DSText, *DSText_ID, *DSTextok, *DSSchlag, *DSSchlagok, *DSRubrik, *DSRubrikok, *DSC, *DSC_2, *DSE,
        *DSESw_gelbe_Liste, *DSSchlag_mn_Auswahl, *DSWords, *DSWords_2, *DSWords_3, *DSWords_File;

    // Data-change events.
    void DSTextDataChange();
    void DSTextokDataChange();
    void DSSchlagDataChange();
    void DSRubrikDataChange();
    void DSSchlagokDataChange();

    // The operations of the data store announce through these, each at the
    // step the signal below names; only the data holder emits its signals.
    void Datenbank_gewechselt_melden();
    void Andere_Datei_geoeffnet_melden();
    void Datenbank_erstellt_melden();
    void Wortdatenbank_gewechselt_melden();
    void Importliste_geleert_melden();
    void Alle_Texte_geladen_melden();

    // Number of all texts; a title list with fewer rows is a selection.
    int Anzahl_Texte_gesamt() const { return anzahl_texte_gesamt; }
    // Number of all keywords.
    int Anzahl_Schlagworte() const { return anzahl_schlagworte; }
    // Whether QSchlag shows a part of the keywords (a filter or a text's
    // keywords) rather than all of them.
    bool Schlagwortliste_gefiltert() const { return schlagwortliste_gefiltert; }

    // The reloads that set them: q, one of QText, QTextok and QText_ID, re-filled
    // with every text (on demand: read when asked) and counted.
    void Alle_Texte_laden_in(Abfrage* q, bool bei_bedarf = false);
    // QSchlag was re-filled with every keyword: counted, not filtered.
    void Alle_Schlagworte_geladen();
    // QSchlag was re-filled with a part of the keywords, or with all (gefiltert false).
    void Schlagwortteil_geladen(bool gefiltert);
    // The keywords counted again: in QSchlag, or in the database.
    void Schlagworte_zaehlen();
    void Schlagworte_in_Datenbank_zaehlen();
    // The start values, as before the first open.
    void Anzahlen_zuruecksetzen();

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
    int anzahl_texte_gesamt = 0;
    int anzahl_schlagworte = 0;
    bool schlagwortliste_gefiltert = false;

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

// The all-texts reloads of QText, QTextok and QText_ID.
void Alle_Texte_laden();
void Alle_Texte_laden_ok();
void Alle_Texte_laden_ID();
