#include "datastore/Datenbank.h"

#include "datastore/Datenbank_Pruefung.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Listen_laden.h"
#include "datastore/Textzeile.h"
#include "platform/Anweisung.h"

#include <QCoreApplication>
#include <sqlite3.h>

// Rows whose search marks or X4, X5 are not 0, and rows with a NULL the
// open repairs: each a partial index of the few rows concerned, so the
// repairs of the open find them without reading the table.
const char* const Marken_gesetzt =
    "Y1 IS NOT 0 OR Y2 IS NOT 0 OR Y3 IS NOT 0 OR Y4 IS NOT 0 OR X4 IS NOT 0 OR X5 IS NOT 0";

namespace {

// The database file of the last successful open.
QString aktuelle_datenbank;

Verbindung* conn() { return Form_DB_Init->ZConn1; }

const char* const Leere_Spalten_Bedingung =
    "X1 IS NULL OR X2 IS NULL OR X3 IS NULL OR X4 IS NULL OR X5 IS NULL OR Y1 IS NULL OR Y2 IS NULL OR Y3 IS NULL "
    "OR Y4 IS NULL OR T1 IS NULL OR T2 IS NULL OR T3 IS NULL OR T4 IS NULL OR T5 IS NULL";
const char* const Leere_Spalten[] = {"X1", "X2", "X3", "X4", "X5", "Y1", "Y2",
                                     "Y3", "Y4", "T1", "T2", "T3", "T4", "T5"};

const QString Schmale_Spalten = Textspalte::Schmal.join(", ");

QStringList Indizes()
{
    return {
        // The link tables, and the categories (the smallest index: SQLite counts
        // all texts through it in a few pages). The index of the titles that
        // counted them before serves nothing the narrow index does not, and
        // would cost every save that changes a title.
        "CREATE INDEX IF NOT EXISTS ix_tC_rFKText ON tC(rFKText)",
        "DROP INDEX IF EXISTS ix_tText_rTitel",
        "CREATE INDEX IF NOT EXISTS ix_tText_rFKRubrik ON tText(rFKRubrik)",
        "CREATE INDEX IF NOT EXISTS ix_tC_rFKSchlagw ON tC(rFKSchlagw)",
        "CREATE INDEX IF NOT EXISTS ix_tE_rEFKSW1 ON tE(rEFKSW1)",
        "CREATE INDEX IF NOT EXISTS ix_tE_rEFKSW2 ON tE(rEFKSW2)",
        // Every column but the body, the search marks and the remembered state,
        // led by rID: the title lists and their lookups by rID read this in
        // place of the rows, which carry the bodies. The columns left out are
        // the ones reset for all texts at once (searches, forgetting the
        // remembered texts), which so write no index.
        "CREATE INDEX IF NOT EXISTS ix_tText_schmal ON tText(" + Schmale_Spalten + ")",
        // The same for the remembered texts alone, which their list mode shows.
        "CREATE INDEX IF NOT EXISTS ix_tText_gemerkt ON tText(" + Schmale_Spalten + ", X3) WHERE X3 = '9'",
        // The texts the two body list modes show, so listing them reads no other
        // body; descending, so texts of one change date come in the order a sort
        // of the rows gives them.
        "CREATE INDEX IF NOT EXISTS ix_tText_pgp ON tText(rDatumgeaendert DESC) WHERE rText like "
        "'%---BEGIN PGP MESSAGE---%'",
        "CREATE INDEX IF NOT EXISTS ix_tText_cry ON tText(rDatumgeaendert DESC) WHERE rText like '%#!!#%'",
        QString("CREATE INDEX IF NOT EXISTS ix_tText_marken ON tText(rID) WHERE %1").arg(Marken_gesetzt),
        QString("CREATE INDEX IF NOT EXISTS ix_tText_leer ON tText(rID) WHERE %1").arg(Leere_Spalten_Bedingung),
    };
}

// The value repairs of the open in one statement that touches only the
// rows it changes: T5 NULL or "" becomes "0"; Y1-Y4, X4, X5 become 0; a link
// shorter than 3 characters becomes ""; X2 and Z1 NULL become "0". Rows that
// already hold these values are left alone.
QString Wertreparatur()
{
    return QString("UPDATE tText SET T5 = CASE WHEN T5 IS NULL OR T5 = '' THEN '0' ELSE T5 END, "
                   "Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 , X4 = 0 , X5 = 0 , "
                   "MC = CASE WHEN Length(MC) < 3 THEN '' ELSE MC END, X2 = IFNULL(X2, '0'), Z1 = IFNULL(Z1, '0') "
                   "WHERE rID IN (SELECT rID FROM tText WHERE %1 UNION ALL SELECT rID FROM tText WHERE T5 IS NULL "
                   "OR T5 = '' OR (Length(MC) < 3 AND MC IS NOT '') OR X2 IS NULL OR Z1 IS NULL)")
        .arg(Marken_gesetzt);
}

// SQLite plans a lookup by rID (a selection, the texts of a keyword)
// through the narrow index only when its statistics tell that index apart
// from the rows with their bodies: one index row per rID, and the average
// size of an index row ("sz=", in bytes). They are made when missing or
// without the size, and again when the number of texts has changed by more
// than half.
void Statistik_auffrischen(Verbindung* v, qint64 anzahl)
{
    QString stat;
    Anweisung gibt_es(*v, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'");
    if (gibt_es.schritt() && gibt_es.ganzzahl(0) > 0) {
        Anweisung lesen(*v, "SELECT stat FROM sqlite_stat1 WHERE tbl = 'tText' AND idx = 'ix_tText_schmal'");
        if (lesen.schritt())
            stat = QString::fromUtf8(lesen.text(0));
    }
    const qint64 erfasst = stat.isEmpty() ? -1 : stat.section(' ', 0, 0).toLongLong();
    if (stat.contains(" sz=") && anzahl <= 2 * erfasst + 10 && erfasst <= 2 * anzahl + 10)
        return;
    if (!v->ExecuteGuarded("ANALYZE tText"))
        return;
    QStringList laengen;
    for (const QString& spalte :
         QStringList{Textspalte::rTitel, Textspalte::rHinweis, Textspalte::rDatumerstellt, Textspalte::rDatumgeaendert,
                     "T1", Textspalte::T2, Textspalte::T3, "T4", "T5", Textspalte::X1, "X2", Textspalte::MC})
        laengen << QString("length(ifnull(%1, ''))").arg(spalte);
    // The texts above, and about 12 bytes for the numbers and the record header.
    Anweisung groesse(*v, "SELECT avg(12 + " + laengen.join(" + ") + ") FROM tText");
    const qint64 sz = groesse.schritt() ? qMax(qint64(groesse.gleitzahl(0)), qint64(24)) : 24;
    v->ExecuteGuarded(QString("UPDATE sqlite_stat1 SET stat = stat || ' sz=%1' WHERE tbl = 'tText' AND idx = "
                              "'ix_tText_schmal'; ANALYZE sqlite_schema")
                          .arg(sz));
}

// A lock taken for a file whose open then failed is released again.
struct Sperre_bei_Fehler_freigeben {
    QString pfad;
    bool neu;
    ~Sperre_bei_Fehler_freigeben()
    {
        if (neu)
            Datenbank_entsperren(pfad);
    }
};

// A write of an open that tidies the file (VACUUM) or resets values: on a
// full disk it is left out and the file stays as it was, so a database can
// still be opened (after a backup, say) where nothing can be written.
void Ohne_Platz_auslassen(Verbindung* v, const QString& sql)
{
    try {
        v->ExecuteDirect(sql);
    } catch (const DbFehler& e) {
        const int art = e.code() & 0xFF;
        if (art != SQLITE_FULL && art != SQLITE_IOERR)
            throw;
    }
}

void neu_vorbereiten(Abfrage* q)
{
    q->Close();
    q->setConnection(conn());
}

} // namespace

const QString& Aktuelle_Datenbank = aktuelle_datenbank;

void Datenbank_oeffnen(const QString& pfad)
{
    // Nothing is written to a file that is not a database of this program,
    // nor to one that another program holds.
    Datenbankdatei_pruefen(pfad);
    Sperre_bei_Fehler_freigeben sperre{pfad, Datenbank_sperren(pfad)};
    TForm_DB_Init* db = Form_DB_Init;
    conn()->Disconnect();
    conn()->setDatabase(pfad);
    conn()->Connect(false); // only creation makes new files
    QCoreApplication::processEvents();
    Ohne_Platz_auslassen(conn(), "VACUUM");

    const char* const upgrade[] = {
        "ALTER TABLE tText ADD COLUMN X1 VARCHAR(100) ", "ALTER TABLE tText ADD COLUMN X2 INT ",
        "ALTER TABLE tText ADD COLUMN X3 VARCHAR(10) ",  "ALTER TABLE tText ADD COLUMN X4 INT ",
        "ALTER TABLE tText ADD COLUMN X5 INTEGER ",      "ALTER TABLE tText ADD COLUMN Z1 INTEGER ",
        "ALTER TABLE tText ADD COLUMN Y1 Text ",         "ALTER TABLE tText ADD COLUMN Y2 Text ",
        "ALTER TABLE tText ADD COLUMN Y3 Text ",         "ALTER TABLE tText ADD COLUMN Y4 Text ",
        "ALTER TABLE tText ADD COLUMN MC Text ",
    };
    for (const char* sql : upgrade)
        conn()->ExecuteGuarded(sql);

    for (const QString& sql : Indizes())
        conn()->ExecuteGuarded(sql);

    for (Abfrage* q : {db->QText, db->QText, db->QSchlag, db->QRubrik, db->QSchlagok, db->QRubrikok, db->QC, db->QE,
                       db->QESw_gelbe_Liste, db->QText_ID, db->QTextok, db->QC_2, db->QSchlag_mn_Auswahl})
        neu_vorbereiten(q);
    // The title lists are filled anew below, so here they only count; their
    // rows are read should anything ask for them before.
    db->QText->Open_bei_Bedarf();
    db->QTextok->Open_bei_Bedarf();
    for (Abfrage* q : {db->QSchlag, db->QRubrik, db->QSchlagok, db->QRubrikok, db->QESw_gelbe_Liste, db->QE})
        q->Open();
    for (Datenquelle* d : {db->DSText, db->DSTextok, db->DSSchlag, db->DSRubrik, db->DSC, db->DSC_2, db->DSSchlagok,
                           db->DSRubrikok, db->DSE, db->DSESw_gelbe_Liste, db->DSSchlag_mn_Auswahl})
        d->setEnabled(true);

    Ohne_Platz_auslassen(conn(), Wertreparatur());

    Alle_Texte_laden();
    Alle_Texte_laden_ok();
    Alle_Texte_laden_ID();
    Schlagworte_laden();
    Rubriken_laden();
    Textlinks_laden();
    Schlagwortlinks_laden();
    Gelbe_Liste_laden();
    Schlagworte_Auswahl_laden();
    Statistik_auffrischen(conn(), Form_DB_Init->Anzahl_Texte_gesamt());

    db->QSchlagok->Open();
    db->QRubrikok->Open();
    db->QESw_gelbe_Liste->Open();

    db->Datenbank_gewechselt_melden(); // the windows bind their grids

    conn()->ExecuteDirect("PRAGMA foreign_keys = ON");
    Leere_Spalten_nullen();

    // A database other than the one open before: the text window shows none
    // of its texts yet (reopening the same file, as a backup does, keeps it).
    if (pfad != aktuelle_datenbank)
        db->Andere_Datei_geoeffnet_melden();

    // The database before is free for other programs now.
    sperre.neu = false;
    Nur_Sperre_behalten(pfad);
    aktuelle_datenbank = pfad;
}

void Leere_Spalten_nullen()
{
    // One statement over the rows concerned; a file that lacks one of the
    // columns gets the repairs one by one, each on its own.
    QStringList setzen;
    for (const char* spalte : Leere_Spalten)
        setzen << QString("%1 = IFNULL(%1, '0')").arg(spalte);
    if (conn()->ExecuteGuarded("UPDATE tText SET " + setzen.join(", ") + " WHERE rID IN (SELECT rID FROM tText WHERE "
                               + Leere_Spalten_Bedingung + ")"))
        return;
    for (const char* spalte : Leere_Spalten)
        conn()->ExecuteGuarded(QString("UPDATE tText SET %1 = \"0\" WHERE %1 is Null").arg(spalte));
}

const char* const Wortdatenbank_Tabellen[3] = {
    "CREATE TABLE \"w_allg\" (\"rID\" INTEGER PRIMARY KEY  AUTOINCREMENT  NOT NULL , \"rw_allg\" VARCHAR)  ",
    "CREATE TABLE \"w_key\"  (\"rID\" INTEGER PRIMARY KEY  AUTOINCREMENT  NOT NULL , \"rw_key\"  VARCHAR) ",
    ("CREATE TABLE \"w_pfad\" (\"rID\" INTEGER PRIMARY KEY  AUTOINCREMENT  NOT NULL , \"rw_FileName\" VARCHAR , "
     "\"rw_FilePfad\" VARCHAR )  ")};

void Wortdatenbank_oeffnen()
{
    TForm_DB_Init* db = Form_DB_Init;
    Verbindung* w = db->ZWords;
    for (Abfrage* q : {db->QWords, db->QWords_2, db->QWords_3, db->QWords_File})
        q->Close();
    w->Disconnect();
    w->setDatabase(Datei_Wortdatenbank);
    w->Connect();
    // A table that is missing (a file left empty or half made) is made again.
    for (const char* tabelle : Wortdatenbank_Tabellen)
        w->ExecuteDirect(QString::fromUtf8(tabelle).replace("CREATE TABLE", "CREATE TABLE IF NOT EXISTS"));
    db->QWords->Open();
    db->DSWords->setEnabled(true);
    db->QWords_2->Open();
    db->DSWords_2->setEnabled(true);
    db->QWords_3->Open();
    db->DSWords_3->setEnabled(true);
    db->Wortdatenbank_gewechselt_melden(); // the windows bind their word grids
    // With a condition an empty list is not rewritten (emptying a whole
    // table writes even then).
    Ohne_Platz_auslassen(w, "DELETE from \"w_Pfad\" WHERE rID IS NOT NULL");
    db->Importliste_geleert_melden();
}
