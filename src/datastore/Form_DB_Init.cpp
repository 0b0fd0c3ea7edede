/*
 * Sets up two database connections with their named queries and data sources, and passes changes
 * in the data on as Qt signals. The constructor works in dependency order: connections, queries on
 * them, sources on the queries, then the handlers. Afterwards a change in a connected source runs
 * its handler, which emits a signal, calls Texte_zum_Schlagwort_ok, or does both. The text reloads
 * refill one query and store the total of texts; the keyword methods keep a second count and a
 * filter flag beside it.
 */
#include "datastore/Form_DB_Init.h"

#include "datastore/Globale_Routinen.h"
#include "platform/Anweisung.h"
#include "datastore/Texte_zum_Schlagwort_ok.h"
#include "datastore/Textzeile.h"
#include "platform/Fehlergrenze.h"

// The constructor does not assign this pointer, so the creating code has to. While it is null,
// Datenhalter_verbinden throws and the Alle_Texte_laden functions must not be called.
TForm_DB_Init* Form_DB_Init = nullptr;

TForm_DB_Init::TForm_DB_Init(QObject* parent) : QObject(parent)
{
    setObjectName("Form_DB_Init");
    ZConn1 = new Verbindung("ZConn1", this);
    ZConn1->setSecureDelete(true);
    ZWords = new Verbindung("ZWords", this);

    QText = neue_abfrage(ZConn1, "QText", "Select * from tText ORDER BY rTitel COLLATE NOCASE ASC", Textspalte::Alle);
    // This is only the start SQL: the first Alle_Texte_laden_in on the query replaces it, and with
    // it the sort order.
    QText_ID = neue_abfrage(ZConn1, "QText_ID", "Select * from tText ORDER BY rTitel",
                            {Textspalte::rID, Textspalte::rTitel, Textspalte::rText, Textspalte::rHinweis,
                             Textspalte::rFKRubrik, Textspalte::rDatumerstellt, Textspalte::rDatumgeaendert, "T1",
                             Textspalte::T2, Textspalte::T3, "T4", "T5", Textspalte::X1, "X2", Textspalte::X3});
    // Until a reload replaces this SQL, the query matches only texts with exactly this title.
    QTextok = neue_abfrage(ZConn1, "QTextok", "Select *  from tText where tText.rTitel='ghghghg'",
                           {Textspalte::rID, Textspalte::rTitel, Textspalte::rText, Textspalte::rHinweis,
                            Textspalte::rFKRubrik, Textspalte::rDatumerstellt, Textspalte::rDatumgeaendert, "Y1"});
    // These are the three queries Alle_Texte_laden_in refills; all read tText with rID as the key,
    // so they share one setting.
    for (Abfrage* a : {QText, QText_ID, QTextok})
        a->setSchmaleFelder("tText", Textspalte::rID, Textspalte::Schmal);
    // QText_ID is re-opened for counting all texts at every display and save.
    QText_ID->setZeilen_bei_Bedarf(true);
    QSchlag = neue_abfrage(ZConn1, "QSchlag", "Select * from tSchlagw ORDER BY rSchlagw",
                           {"rID", "rSchlagw", "S1", "S2", "S3", "S4", "S5"});
    QSchlagok = neue_abfrage(ZConn1, "QSchlagok", "Select * from tSchlagw ORDER BY rSchlagw", {"rID", "rSchlagw"});
    QRubrik = neue_abfrage(ZConn1, "QRubrik", "Select * from tRubrik ORDER BY rRubrik", {"rID", "rRubrik"});
    QRubrikok = neue_abfrage(ZConn1, "QRubrikok", "SELECT   *  FROM tRubrik", {"rID", "rRubrik"});
    QC = neue_abfrage(ZConn1, "QC", "Select * from tC", {"rID", "rFKText", "rFKSchlagw"});
    // All links are loaded at every open and hardly ever read: counted, and read when asked.
    QC->setZeilen_bei_Bedarf(true);
    QC_2 = neue_abfrage(ZConn1, "QC_2", "Select * from tC", {"rID", "rFKText", "rFKSchlagw"});
    QE = neue_abfrage(ZConn1, "QE", "Select * from tE ", {"rEID", "rEFKSW1", "rEFKSW2"});
    QESw_gelbe_Liste = neue_abfrage(ZConn1, "QESw_gelbe_Liste", "Select * from tSchlagw", {"rID", "rSchlagw", "S1"});
    QSchlag_mn_Auswahl =
        neue_abfrage(ZConn1, "QSchlag_mn_Auswahl", "Select * from tSchlagw ORDER BY rSchlagw", {"rID", "rSchlagw"});
    QWords = neue_abfrage(ZWords, "QWords", "Select * from w_allg ORDER BY rw_allg COLLATE NOCASE ASC", {"rw_allg"});
    QWords_2 = neue_abfrage(ZWords, "QWords_2", "Select * from w_key ORDER BY rw_key COLLATE NOCASE ASC", {});
    QWords_3 = neue_abfrage(ZWords, "QWords_3", "Select * from w_key ORDER BY rw_key COLLATE NOCASE ASC", {"rw_key"});
    QWords_File = neue_abfrage(ZWords, "QWords_File", "Select * from w_pfad ORDER BY rw_FileName COLLATE NOCASE ASC",
                               {"rw_FileName", "rw_FilePfad"});

    DSText = neue_quelle(QText, "DSText");
    DSText_ID = neue_quelle(QText_ID, "DSText_ID");
    DSTextok = neue_quelle(QTextok, "DSTextok");
    DSSchlag = neue_quelle(QSchlag, "DSSchlag");
    DSSchlagok = neue_quelle(QSchlagok, "DSSchlagok");
    DSRubrik = neue_quelle(QRubrik, "DSRubrik");
    DSRubrikok = neue_quelle(QRubrikok, "DSRubrikok");
    DSC = neue_quelle(QC, "DSC");
    DSC_2 = neue_quelle(QC, "DSC_2");
    DSE = neue_quelle(QE, "DSE");
    DSESw_gelbe_Liste = neue_quelle(QESw_gelbe_Liste, "DSESw_gelbe_Liste");
    DSSchlag_mn_Auswahl = neue_quelle(QSchlag_mn_Auswahl, "DSSchlag_mn_Auswahl");
    DSWords = neue_quelle(QWords, "DSWords");
    DSWords_2 = neue_quelle(QWords_2, "DSWords_2");
    DSWords_3 = neue_quelle(QWords_3, "DSWords_3");
    DSWords_File = neue_quelle(QWords_File, "DSWords_File");

    // Only five sources get a handler here; a change in one of the others calls nothing in this
    // class. The text names the operation.
    verbinden(DSText, &Datenquelle::DataChange, this, "Textliste aktualisieren", &TForm_DB_Init::DSTextDataChange);
    verbinden(DSTextok, &Datenquelle::DataChange, this, "Titelliste ok aktualisieren",
              &TForm_DB_Init::DSTextokDataChange);
    verbinden(DSSchlag, &Datenquelle::DataChange, this, "Schlagwortliste aktualisieren",
              &TForm_DB_Init::DSSchlagDataChange);
    verbinden(DSRubrik, &Datenquelle::DataChange, this, "Rubrikenliste aktualisieren",
              &TForm_DB_Init::DSRubrikDataChange);
    verbinden(DSSchlagok, &Datenquelle::DataChange, this, "Schlagwortliste ok aktualisieren",
              &TForm_DB_Init::DSSchlagokDataChange);
}

Abfrage* TForm_DB_Init::neue_abfrage(Verbindung* v, const QString& name, const QString& sql, const QStringList& felder)
{
    auto* a = new Abfrage(v, name, this);
    a->setSQL(sql);
    a->setFeldliste(felder);
    return a;
}

Datenquelle* TForm_DB_Init::neue_quelle(Abfrage* a, const QString& name) { return new Datenquelle(a, name, this); }

void TForm_DB_Init::DSTextDataChange() { emit Textzeile_gewechselt(); }

void TForm_DB_Init::DSTextokDataChange() { emit Titel_ok_gewechselt(); }

void TForm_DB_Init::DSSchlagDataChange() { emit Schlagwortliste_gewechselt(); }

void TForm_DB_Init::Datenbank_gewechselt_melden() { emit Datenbank_gewechselt(); }

void TForm_DB_Init::Andere_Datei_geoeffnet_melden() { emit Andere_Datei_geoeffnet(); }

void TForm_DB_Init::Datenbank_erstellt_melden() { emit Datenbank_erstellt(); }

void TForm_DB_Init::Wortdatenbank_gewechselt_melden() { emit Wortdatenbank_gewechselt(); }

void TForm_DB_Init::Importliste_geleert_melden() { emit Importliste_geleert(); }

void TForm_DB_Init::Alle_Texte_geladen_melden() { emit Alle_Texte_geladen(); }

// The signal goes out first, so directly connected windows have reacted to the new row before
// Texte_zum_Schlagwort_ok runs.
void TForm_DB_Init::DSRubrikDataChange()
{
    emit Rubrikenliste_gewechselt();
    Texte_zum_Schlagwort_ok();
}

void TForm_DB_Init::DSSchlagokDataChange() { Texte_zum_Schlagwort_ok(); }

// Closes the query, swaps its SQL for the unfiltered SELECT and opens it again, so a selection
// shown before is lost. Whichever of the three queries is passed, the total is stored in the same
// field, which is correct only because the SELECT has no WHERE.
void TForm_DB_Init::Alle_Texte_laden_in(Abfrage* q, bool bei_bedarf)
{
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("Select * from tText ORDER BY UPPER(RTitel)");
    if (bei_bedarf)
        q->Open_bei_Bedarf();
    else
        q->Open();
    // Only QText announces its reload. The signal leaves before the total is stored below, so a
    // directly connected slot still reads the previous Anzahl_Texte_gesamt.
    if (q == QText)
        Alle_Texte_geladen_melden();
    anzahl_texte_gesamt = q->RecordCount();
}

// Call this only after QSchlag was opened with every keyword, since its row count is taken as the
// total.
void TForm_DB_Init::Alle_Schlagworte_geladen()
{
    anzahl_schlagworte = QSchlag->RecordCount();
    schlagwortliste_gefiltert = false;
}

// Leaves the count alone on purpose of the total: with 5 of 120 keywords shown, Anzahl_Schlagworte
// still gives 120.
void TForm_DB_Init::Schlagwortteil_geladen(bool gefiltert) { schlagwortliste_gefiltert = gefiltert; }

// Counts the rows QSchlag holds now and does not look at the filter flag. With a filtered list
// this gives the size of the part, so use Schlagworte_in_Datenbank_zaehlen then.
void TForm_DB_Init::Schlagworte_zaehlen() { anzahl_schlagworte = QSchlag->RecordCount(); }

void TForm_DB_Init::Schlagworte_in_Datenbank_zaehlen()
{
    // Asks the table itself, so the result does not depend on what QSchlag shows. COUNT(*) yields
    // exactly one row, even for an empty table, so a single step comes before column 0 is read.
    Anweisung anzahl(*ZConn1, "SELECT COUNT(*) FROM tSchlagw");
    anzahl.schritt();
    anzahl_schlagworte = int(anzahl.ganzzahl(0));
}

// Resets the numbers and the flag only; the queries stay as they are.
void TForm_DB_Init::Anzahlen_zuruecksetzen()
{
    anzahl_texte_gesamt = 0;
    anzahl_schlagworte = 0;
    schlagwortliste_gefiltert = false;
}

void Alle_Texte_laden() { Form_DB_Init->Alle_Texte_laden_in(Form_DB_Init->QText); }

// Only the open fills QTextok with all texts, and the keyword of the shown
// text replaces them: counted, and read when asked.
void Alle_Texte_laden_ok() { Form_DB_Init->Alle_Texte_laden_in(Form_DB_Init->QTextok, true); }

// Passes no bei_bedarf, so Open is used; reading rows on demand was already set for QText_ID in
// the constructor.
void Alle_Texte_laden_ID() { Form_DB_Init->Alle_Texte_laden_in(Form_DB_Init->QText_ID); }
