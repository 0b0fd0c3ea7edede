// Times the database open, the title lists and the writes of zettora against
// the bare statements and against their floor, at one or more sizes, and the
// start of the program on the largest database.
#include "Dateien_bench.h"
#include "Messung.h"
#include "Pruefsummen_bench.h"
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Ini_Zeilen.h"
#include "datastore/Pfade.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Wortsuchen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Anweisung.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Komponente.h"
#include "platform/Transaktion.h"
#include "program/Anwendung.h"
#include "program/Arbeitsblatt.h"
#include "program/Listen_Aufrufe_Programm.h"
#include "program/Programmstart.h"
#include "texts/Text_speichern.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The engine's calls without the text window.
class Ohne_Textfenster : public Listen_Aufrufe_Programm {
public:
    void Datensatz_anzeigen(Anzeige) override {}
    // Moves the shared query QText to the row with this id and tells whether it was found; the
    // Fehlmeldung argument is ignored, so a miss shows no message here.
    bool Text_finden_ID(const QString& id, Fehlmeldung) override { return Form_DB_Init->QText->Locate("rID", id); }
    void Zeige_Pfad(const QString&, const QString&) override {}
};

// Answers every dialog at once (No, nothing chosen) and tells what it was shown.
class Stille_Dialoge : public Dialoge {
public:
    // Goes to stderr, as stdout carries the tables and, in the child started by Start_zeigen, the
    // one line that is parsed.
    void Meldung(const QString& t) override { std::fprintf(stderr, "message: %s\n", qPrintable(t)); }
    void Fehler(const QString& t) override { std::fprintf(stderr, "error: %s\n", qPrintable(t)); }
    bool Sicherheitsabfrage(const QString& t) override
    {
        std::fprintf(stderr, "question (No): %s\n", qPrintable(t));
        return false;
    }
    QString Datei_oeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString Ordner_waehlen(const QString&, const QString&) override { return {}; }
    QString Datei_speichern(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QFont> Schrift_waehlen(const QFont&) override { return std::nullopt; }
    std::optional<QDate> Datum_waehlen(Kalender_Dialog*, const QDate&) override { return std::nullopt; }
};

// The vocabulary of titles, bodies, hints and keywords. The searches further down look for words
// from this list, such as Rezept999 or Haus12, so a word removed here can leave a search without
// hits.
const char* const Woerter[] = {"Reise", "Haus",   "Garten",   "Rechnung", "Notiz",   "Projekt", "Idee",   "Termin",
                               "Buch",  "Musik",  "Computer", "Steuer",   "Familie", "Arbeit",  "Rezept", "Urlaub",
                               "Auto",  "Wetter", "Brief",    "Liste",    "Gedanke", "Plan",    "Kunde",  "Bericht"};
// Used for the number of keywords made, for the range the links are drawn from and for the step
// between the 20 keywords listed in Lauf, so the three stay in line.
const int Schlagwortzahl = 2000;

// Joins random words with spaces; about one word in seven gets a number from 0 to 999 attached
// without a space, as in "Haus Rezept999 Plan". A given word with a given number thus comes up
// about once in 24 * 7 * 1000 = 168,000 words. Zero words give an empty string.
QString Satz(QRandomGenerator& z, int woerter)
{
    QString s;
    for (int i = 0; i < woerter; ++i) {
        if (i)
            s += ' ';
        s += QString::fromUtf8(Woerter[z.bounded(int(std::size(Woerter)))]);
        if (z.bounded(7) == 0)
            s += QString::number(z.bounded(1000));
    }
    return s;
}

// Makes a database of the given number of texts in the schema a new file
// has (no index); answers the bytes of all bodies.
qint64 Erzeugen(const QString& pfad, int anzahl)
{
    Schema_anlegen(pfad);
    Verbindung v("Erzeugen");
    v.setDatabase(pfad);
    v.Connect();
    // Both settings hold for this connection only. They spare the journal and the waits for the
    // disk, at the price that a failure midway can't be rolled back and leaves a file to throw
    // away.
    v.ExecuteDirect("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
    Transaktion t(v);
    // The fixed seed repeats the same draws on every run; an added or moved call of z changes the
    // values drawn after it.
    QRandomGenerator z(4711);
    Anweisung rubrik(v, "INSERT INTO tRubrik (rRubrik) VALUES (?)");
    for (int i = 0; i < 18; ++i) {
        rubrik.binden(1, QString("Rubrik %1").arg(i));
        rubrik.ausfuehren();
        rubrik.zuruecksetzen();
    }
    Anweisung schlagwort(v, "INSERT INTO tSchlagw (rSchlagw) VALUES (?)");
    for (int i = 0; i < Schlagwortzahl; ++i) {
        // The running number keeps the names distinct although the words repeat every 24 entries:
        // "Haus 1", "Haus 25", "Haus 49".
        schlagwort.binden(1, QString("%1 %2").arg(QString::fromUtf8(Woerter[i % std::size(Woerter)])).arg(i));
        schlagwort.ausfuehren();
        schlagwort.zuruecksetzen();
    }
    // Twelve of the 23 columns are bound, the rest get fixed values. The entries of werte must
    // follow the question marks: after the two dates come T2, T3, X1, X3 and MC, and place 12 is
    // Z1.
    Anweisung st(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, "
                    "T2, T3, T4, T5, X1, X2, X3, X4, X5, X6, Y1, Y2, Y3, Y4, MC, Z1) VALUES (?,?,?,?,?,?,'0',?,?,"
                    "'0','0',?,'0',?,0,0,0,'0','0','0','0',?,?)");
    Anweisung link(v, "INSERT INTO tC (rFKText, rFKSchlagw) VALUES (?,?)");
    // Text of a day counted from 1 January 2015 with a random time: 31 gives "2015  02  01  " and
    // the time. Year first and fixed widths make the text order the time order.
    auto datum = [&](int tage) {
        return QDateTime(QDate(2015, 1, 1).addDays(tage), QTime(z.bounded(24), z.bounded(60), z.bounded(60)))
            .toString("yyyy  MM  dd  hh:mm:ss");
    };
    qint64 koerper = 0;
    for (int i = 1; i <= anzahl; ++i) {
        QString body;
        while (body.size() < 2000)
            body += Satz(z, 12) + ".\n";
        // One text in a hundred gets the PGP marker and another one in a hundred the #!!# marker,
        // so 10,000 texts hold 100 of each. Boden_bauen looks for the same two markers.
        if (i % 100 == 0)
            body += "-----BEGIN PGP MESSAGE-----\n";
        if (i % 100 == 50)
            body += " #!!# ";
        const int erstellt = z.bounded(3000);
        // The remainder of i spreads the set values evenly: T2 in every 20th text, T3 in another
        // 20th, X1 in every third, X3 in every 50th, MC in every tenth. X1 has its date part
        // joined: "2023  03  20  12:00:00" becomes "20230320  12:00:00".
        const QByteArray werte[] = {
            Satz(z, 2 + z.bounded(5)).toUtf8(),
            body.toUtf8(),
            Satz(z, 3).toUtf8(),
            QByteArray::number(1 + z.bounded(20)),
            datum(erstellt).toUtf8(),
            datum(erstellt + z.bounded(500)).toUtf8(),
            (i % 20 == 0 ? QString("2026%1").arg(z.bounded(1000, 1231)) : QString("0")).toUtf8(),
            (i % 20 == 7 ? QString("2025%1").arg(z.bounded(100000, 999999)) : QString("0")).toUtf8(),
            (i % 3 == 0 ? datum(3000 + z.bounded(300)).replace("  ", "").insert(8, "  ") : QString("0")).toUtf8(),
            (i % 50 == 0 ? "9" : "0"),
            (i % 10 == 0 ? QString("https://example.org/%1").arg(i) : QString()).toUtf8(),
        };
        koerper += werte[1].size();
        for (int k = 0; k < 11; ++k)
            st.binden(k + 1, werte[k].constData(), int(werte[k].size()));
        st.binden(12, qint64(z.bounded(40)));
        st.ausfuehren();
        st.zuruecksetzen();
        for (int k = 0; k < 3; ++k) {
            link.binden(1, qint64(i));
            link.binden(2, qint64(3 + z.bounded(Schlagwortzahl)));
            link.ausfuehren();
            link.zuruecksetzen();
        }
    }
    t.commit();
    return koerper;
}

// The floor: the same file with tText replaced by a copy without the body.
// In place of each body the copy keeps only the markers the two body list
// modes look for, so their statements run unchanged.
void Boden_bauen(const QString& quelle, const QString& ziel)
{
    QFile::remove(ziel);
    QFile::copy(quelle, ziel);
    Verbindung v("Boden");
    v.setDatabase(ziel);
    v.Connect();
    // The copy gets the schema's own CREATE statement under another name, and thus its column
    // order. The INSERT below names no columns and fills them by position, so its SELECT must keep
    // that order, with X6 after Y4.
    QString anlegen = QString::fromUtf8(Schema_Tabellen[5]);
    anlegen.replace("\"tText\"", "\"tText_schmal\"");
    v.ExecuteDirect(anlegen);
    v.ExecuteDirect("INSERT INTO tText_schmal SELECT rID, rTitel, (CASE WHEN rText like '%---BEGIN PGP MESSAGE---%' "
                    "THEN '---BEGIN PGP MESSAGE---' ELSE '' END) || (CASE WHEN rText like '%#!!#%' THEN '#!!#' "
                    "ELSE '' END), rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, T2, T3, T4, T5, X1, "
                    "X2, X3, X4, X5, Y1, Y2, Y3, Y4, X6, MC, Z1 FROM tText");
    // The old name must be free before the rename, and dropping tText takes its indexes with it.
    // VACUUM then shrinks the file; without it the pages of the dropped bodies would stay in it.
    v.ExecuteDirect("DROP TABLE tText");
    v.ExecuteDirect("ALTER TABLE tText_schmal RENAME TO tText");
    v.ExecuteDirect("VACUUM");
}

struct Drei_ms {
    double wir, roh, boden;
};

// The three variants of one operation, taken in turns so that the load of
// a shared machine falls on all three alike; the median of each.
Drei_ms Im_Wechsel(int laeufe, const std::function<void()>& wir, const std::function<void()>& roh,
                   const std::function<void()>& boden)
{
    std::vector<double> w, r, b;
    for (int i = 0; i < laeufe; ++i) {
        w.push_back(Messen(wir));
        r.push_back(Messen(roh));
        b.push_back(Messen(boden));
    }
    return {Median(w), Median(r), Median(b)};
}

// Steps through a statement and reads every column, as a caller would.
qint64 Roh(sqlite3* db, const QString& sql, qint64 bind = -1)
{
    Anweisung st(db, sql.toUtf8());
    if (bind >= 0)
        st.binden(1, bind);
    qint64 n = 0, summe = 0;
    while (st.schritt()) {
        ++n;
        for (int i = 0; i < st.Spaltenzahl(); ++i)
            summe += st.bytes(i) + (st.text(i) ? 1 : 0);
    }
    // The low bit of the byte sum gives the column reads a use, so the result can be one above the
    // row count: 20 rows with an odd sum answer 21.
    return n + (summe & 1);
}

void Roh_ausfuehren(sqlite3* db, const QByteArray& sql) { Anweisung::alle_ausfuehren(db, sql); }

// The open as the statements of its description, run one after the other.
void Roh_oeffnen(sqlite3* db)
{
    Roh_ausfuehren(db, "VACUUM");
    // Each ALTER TABLE runs on its own, so one that fails on an existing column does not keep the
    // others from running.
    for (const char* s : {"X1 VARCHAR(100)", "X2 INT", "X3 VARCHAR(10)", "X4 INT", "X5 INTEGER", "Z1 INTEGER",
                          "Y1 Text", "Y2 Text", "Y3 Text", "Y4 Text", "MC Text"}) {
        try {
            Roh_ausfuehren(db, QByteArray("ALTER TABLE tText ADD COLUMN ") + s);
        } catch (const DbFehler&) {
            // the column exists: the open ignores this step
        }
    }
    // SQLite reads a double-quoted word that names no column as a string, so "0" is the text 0
    // here. A SQLite build without this allowance would reject the statements.
    Roh_ausfuehren(db, "UPDATE tText SET T5=\"0\" WHERE tText.T5 is Null; "
                       "UPDATE tText SET T5=\"0\" WHERE tText.T5 = \"\"; "
                       "UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 , X4 = 0 , X5 = 0; "
                       "UPDATE tText SET MC = \"\" WHERE Length(tText.MC) < 3; "
                       "UPDATE tText SET X2=\"0\" WHERE tText.X2 is Null; "
                       "UPDATE tText SET Z1=\"0\" WHERE tText.Z1 is Null");
    for (int i = 0; i < 3; ++i)
        Roh(db, "Select * from tText ORDER BY UPPER(RTitel)");
    Roh(db, "Select * from tSchlagw ORDER BY rSchlagw");
    Roh(db, "Select * from tRubrik ORDER BY rRubrik");
    Roh(db, "Select * from tE ");
    Roh_ausfuehren(db, "PRAGMA foreign_keys = ON");
    for (const char* s : {"X1", "X2", "X3", "X4", "X5", "Y1", "Y2", "Y3", "Y4", "T1", "T2", "T3", "T4", "T5"})
        Roh_ausfuehren(db, QString("UPDATE tText SET %1 = \"0\" WHERE %1 is Null").arg(s).toUtf8());
}

// Resident memory in kB from Linux's status file: a line "VmRSS:   51200 kB" gives 51200. Answers
// 0 where the file or the line does not exist.
long Rss_kb()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:"))
            return z.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// One row of the table: which ratio is the goal and its limit.
struct Zeile {
    QString was;
    double wir, roh, boden;
    enum Ziel { Keins, Boden, Roh } ziel;
    double grenze;
};

void Tabelle_drucken(const QList<Zeile>& tabelle)
{
    std::printf("\n%-38s %11s %11s %11s %8s %8s  %s\n", "operation", "zettora ms", "bare ms", "floor ms", "z/bare",
                "z/floor", "goal");
    for (const Zeile& t : tabelle) {
        // An unmeasured divisor gives the ratio 0, which would pass any limit, so a goal belongs
        // only on a column that has a time.
        const double zr = t.roh > 0 ? t.wir / t.roh : 0, zb = t.boden > 0 ? t.wir / t.boden : 0;
        QString ziel = "-";
        if (t.ziel != Zeile::Keins) {
            const double wert = t.ziel == Zeile::Boden ? zb : zr;
            ziel = QString("%1 <= %2 %3")
                       .arg(t.ziel == Zeile::Boden ? "z/floor" : "z/bare")
                       .arg(t.grenze, 0, 'f', 1)
                       .arg(wert <= t.grenze ? "met" : "MISSED");
        }
        std::printf("%-38s %11.2f %11.2f %11.2f %8.2f %8.2f  %s\n", t.was.toUtf8().constData(), t.wir, t.roh, t.boden,
                    zr, zb, qPrintable(ziel));
    }
    std::fflush(stdout);
}

// A keyword linked to 10,000 listed texts and unlinked again, and deleted
// with 10,000 links: the program's set-based operations on its connection,
// against the bare INSERT ... SELECT, DELETE and keyword DELETE over the same
// ids in a temporary table (filled once, untimed).
void Schlagwort_messen(int anzahl, int laeufe, const std::array<sqlite3*, 3>& dbs, QList<Zeile>& tabelle)
{
    const int gelistet = std::min(10000, anzahl);
    QList<qint64> texte;
    // Spreads the ids evenly over the table: with 100,000 texts 1, 11, 21 up to 99,991, with
    // 10,000 or fewer every id. The product is taken in 64 bits, as 9999 * 300,000 no longer fits
    // an int.
    for (int i = 0; i < gelistet; ++i)
        texte << 1 + qint64(i) * anzahl / gelistet;
    // dbs[0] must be the handle of this connection: sw[0] is made through the handle and then used
    // through z.
    Verbindung& z = *Form_DB_Init->ZConn1;
    qint64 sw[3];
    for (int k = 0; k < 3; ++k) {
        sqlite3* db = dbs[k];
        // SQLite keeps this setting per connection, so it is set on all three; the keyword DELETE
        // below then follows the schema's foreign keys alike on each.
        Roh_ausfuehren(db, "PRAGMA foreign_keys = ON");
        // A temporary table belongs to its connection, so each gets its own. Bare and floor
        // already have one from the re-sorting in Lauf, hence IF NOT EXISTS here and the DELETE
        // before the fill.
        Roh_ausfuehren(db, "CREATE TEMP TABLE IF NOT EXISTS ids (id INTEGER PRIMARY KEY)");
        Transaktion t(db);
        Roh_ausfuehren(db, "DELETE FROM temp.ids");
        Anweisung einfuegen(db, "INSERT INTO temp.ids (id) VALUES (?)");
        for (qint64 id : texte) {
            einfuegen.binden(1, id);
            einfuegen.ausfuehren();
            einfuegen.zuruecksetzen();
        }
        t.commit();
    }
    // Makes one keyword in each database. The row id has to be asked right after the INSERT on the
    // same connection, as a later insert would replace it.
    auto neues_schlagwort = [&] {
        for (int k = 0; k < 3; ++k) {
            Roh_ausfuehren(dbs[k], "INSERT INTO tSchlagw (rSchlagw) VALUES ('Messung')");
            sw[k] = sqlite3_last_insert_rowid(dbs[k]);
        }
    };
    auto roh_verknuepfen = [&](int k) {
        Roh_ausfuehren(dbs[k],
                       QString("INSERT INTO tC (rFKText, rFKSchlagw) SELECT id, %1 FROM temp.ids").arg(sw[k]).toUtf8());
    };
    std::vector<double> an[3], weg[3], loeschen[3];
    neues_schlagwort();
    for (int i = 0; i < laeufe; ++i) {
        // Linking and unlinking alternate, so every run starts with a keyword without links and
        // the unlinking has gelistet links to remove.
        an[0].push_back(Messen([&] { Schlagwort_an_Texte(z, sw[0], texte); }));
        weg[0].push_back(Messen([&] { Schlagwort_von_Texten_loesen(z, sw[0], texte); }));
        for (int k = 1; k < 3; ++k) {
            an[k].push_back(Messen([&] { roh_verknuepfen(k); }));
            weg[k].push_back(Messen([&] {
                Roh_ausfuehren(dbs[k], QString("DELETE FROM tC WHERE rFKSchlagw = %1 AND rFKText IN (SELECT id FROM "
                                               "temp.ids)")
                                           .arg(sw[k])
                                           .toUtf8());
            }));
        }
    }
    for (int i = 0; i < laeufe; ++i) {
        for (int k = 0; k < 3; ++k)
            roh_verknuepfen(k);
        loeschen[0].push_back(Messen([&] { Schlagwort_entfernen(z, sw[0]); }));
        for (int k = 1; k < 3; ++k)
            loeschen[k].push_back(Messen([&] {
                Roh_ausfuehren(dbs[k], QString("DELETE from \"tSchlagw\" WHERE \"rID\" = %1").arg(sw[k]).toUtf8());
            }));
        // The keyword was just deleted, so the next round needs a new one to link to; the last
        // round leaves one without links behind.
        neues_schlagwort();
    }
    tabelle << Zeile{QString("link a keyword to %1 listed texts").arg(gelistet),
                     Median(an[0]),
                     Median(an[1]),
                     Median(an[2]),
                     Zeile::Roh,
                     3.0};
    tabelle << Zeile{QString("unlink it from them"), Median(weg[0]), Median(weg[1]), Median(weg[2]), Zeile::Roh, 3.0};
    tabelle << Zeile{QString("delete a keyword with %1 links").arg(gelistet),
                     Median(loeschen[0]),
                     Median(loeschen[1]),
                     Median(loeschen[2]),
                     Zeile::Roh,
                     1.5};
}

// One run at one size, in its own folder. Leaves the opened database at pfad_z.
void Lauf(int anzahl, const QString& ordner, QString& pfad_z)
{
    const int laeufe = anzahl > 20000 ? 3 : 9;
    pfad_z = ordner + "/zettora.reza";
    const QString pfad_roh = ordner + "/bare.reza", pfad_boden = ordner + "/floor.reza";
    QElapsedTimer u;
    u.start();
    const qint64 koerper = Erzeugen(pfad_z, anzahl);
    // Copied before the program opens pfad_z, so the bare file keeps the state of a new file,
    // without the indexes the first open makes.
    QFile::copy(pfad_z, pfad_roh);
    std::printf("\n=== %d texts (%.1f MB of bodies, file %.1f MB), generated in %.1f s\n", anzahl, koerper / 1e6,
                QFileInfo(pfad_z).size() / 1e6, u.elapsed() / 1000.0);

    Programmdatei_vorgeben(ordner + "/zettora");
    Pfade_festlegen();
    const long rss_vorher = Rss_kb();
    u.restart();
    Datenbank_oeffnen(pfad_z); // the first open of a file from before: makes the indexes
    const double erstes = u.elapsed();
    const long rss_nachher = Rss_kb();
    Boden_bauen(pfad_z, pfad_boden);

    sqlite3 *roh = nullptr, *boden = nullptr;
    sqlite3_open(pfad_roh.toUtf8().constData(), &roh);
    sqlite3_open(pfad_boden.toUtf8().constData(), &boden);
    // The file the program opened, reached bare, for the floor of the open.
    sqlite3* z_roh = nullptr;
    sqlite3_open(pfad_z.toUtf8().constData(), &z_roh);

    QList<Zeile> tabelle;
    // Collects sizes that were read, to give the reads a use; it can't be negative, so the test at
    // the end of Lauf prints nothing.
    qint64 summe = 0;
    // The open's time varies most, with the disk: more runs.
    const Drei_ms oeffnen = Im_Wechsel(
        5, [&] { Datenbank_oeffnen(pfad_z); }, [&] { Roh_oeffnen(roh); }, [&] { Roh_ausfuehren(z_roh, "VACUUM"); });
    // The floor of this row is not the copy without bodies but a VACUUM alone on the file the
    // program opened: if that takes 1000 ms, the whole open may take 1300.
    tabelle << Zeile{"open database (Datenbank_oeffnen)", oeffnen.wir, oeffnen.roh, oeffnen.boden, Zeile::Boden, 1.3};

    // Bare and floor: the same statement, on the schema of a new file and on the copy without bodies.
    auto drei = [&](const std::function<void()>& wir, const std::function<void(sqlite3*)>& f) {
        return Im_Wechsel(
            laeufe, wir, [&] { f(roh); }, [&] { f(boden); });
    };
    auto liste = [&](const QString& was, const std::function<void()>& wir, const std::function<void(sqlite3*)>& f) {
        const Drei_ms d = drei(wir, f);
        tabelle << Zeile{was, d.wir, d.roh, d.boden, Zeile::Boden, 1.5};
    };

    liste(
        "list all texts (Alle_Texte_laden)", [] { Alle_Texte_laden(); },
        [](sqlite3* db) { Roh(db, "Select * from tText ORDER BY UPPER(RTitel)"); });
    // The bare side takes its clause from Sortierung_SQL instead of a copy written here, so it
    // follows a change to a mode's clause by itself.
    for (Listenmodus modus : {Sort_Alphabet, Sort_Aenderung, Sort_Erstellung, Sort_Wichtig, Sort_Recall,
                              Sort_Haeufigkeit, Sort_Historie, Sort_Link, Sort_PGP, Sort_Cry_geplant, Sort_Gemerkt})
        liste(
            QString("mode %1 (Texte_neu_abfragen)").arg(modus), [&] { Texte_neu_abfragen(modus, 0, "0"); },
            [&](sqlite3* db) {
                Roh(db, "SELECT COUNT(*) FROM tText"); // the count of all texts the engine makes
                Roh(db, "SELECT * FROM tText " + Sortierung_SQL(modus));
            });

    // A selection of 10,000 texts re-sorted by change date.
    const int sel = std::min(10000, anzahl / 2);
    const QString sel_sql = QString("SELECT * FROM tText WHERE rID <= %1 ORDER BY UPPER(RTitel)").arg(sel);
    // Filled by the program's variant and read by the two others, which works because Im_Wechsel
    // runs the program's variant first in every round.
    QString id_liste;
    liste(
        QString("re-sort selection of %1").arg(sel),
        [&] {
            // The selection is set up anew in each round and counts in the time; the bare side
            // runs the same SELECT, so both pay for it.
            Abfrage* q = Form_DB_Init->QText;
            q->Close();
            q->setSQL(sel_sql);
            q->Open();
            id_liste = Auswahl_ID_Liste();
            Texte_neu_abfragen(Sort_Aenderung, sel / 2, id_liste);
        },
        [&](sqlite3* db) {
            // The ids go through a temporary table, as in the program.
            Roh(db, sel_sql);
            Roh(db, "SELECT COUNT(*) FROM tText");
            Roh_ausfuehren(db, "CREATE TEMP TABLE IF NOT EXISTS ids (id INTEGER PRIMARY KEY)");
            Transaktion t(db);
            Roh_ausfuehren(db, "DELETE FROM temp.ids");
            Anweisung einfuegen(db, "INSERT OR IGNORE INTO temp.ids (id) VALUES (?)");
            for (qint64 id : ID_Liste_lesen(id_liste)) {
                einfuegen.binden(1, id);
                einfuegen.ausfuehren();
                einfuegen.zuruecksetzen();
            }
            t.commit();
            Roh(db, "SELECT * FROM tText Where tText.rId in ( SELECT id FROM temp.ids ) ORDER BY rDatumgeaendert "
                    "DESC");
        });

    // The titles of 20 keywords, one after the other, as the keyword list of a text shows them.
    QList<qint64> schlagworte;
    // Gives 3, 103, 203 up to 1903, all within the ids 3 to 2002 that Erzeugen links to.
    for (int i = 0; i < 20; ++i)
        schlagworte << 3 + i * (Schlagwortzahl / 20);
    Abfrage* sw = Form_DB_Init->QSchlagok;
    sw->Close();
    sw->setSQL("Select * from tSchlagw ORDER BY rSchlagw");
    sw->Open();
    liste(
        "titles of 20 keywords (QTextok)",
        [&] {
            for (qint64 k : schlagworte)
                sw->Locate("rID", QString::number(k)); // its change event lists the keyword's titles
        },
        [&](sqlite3* db) {
            for (qint64 k : schlagworte)
                Roh(db,
                    "SELECT  *  FROM tText Join tC ON  tText.rID=tC.rFKText Where tC.rFKSchlagw = ? ORDER BY "
                    "UPPER(rTitel) ",
                    k);
        });
    Alle_Texte_laden();

    // The searches. Bare: the statements they are described by, with SQLite's
    // own LIKE (the words are ASCII, so it finds the same texts). A word
    // followed by a number is rare (a few hundred texts of 100,000), a word
    // alone is in nearly every body.
    const QString drei_like = "(rTitel LIKE ?%1 OR rText LIKE ?%1 OR rHinweis LIKE ?%1)";
    // Binds the words to places 1, 2 and so on. drei_like.arg(1) writes ?1 in all three
    // comparisons, so one bound word serves title, body and hint.
    auto roh_suche = [](sqlite3* db, const QString& sql, const QStringList& werte) {
        Anweisung st(db, sql.toUtf8());
        for (int i = 0; i < werte.size(); ++i)
            st.binden(i + 1, werte[i]);
        qint64 n = 0;
        while (st.schritt())
            for (int i = 0; i < st.Spaltenzahl(); ++i)
                n += st.bytes(i);
        return n;
    };
    auto suche = [&](const QString& was, const std::function<void()>& wir, const std::function<void(sqlite3*)>& f,
                     Zeile::Ziel ziel) {
        const Drei_ms d = drei(wir, f);
        tabelle << Zeile{was, d.wir, d.roh, d.boden, ziel, 1.5};
    };
    suche(
        "word search (Wortsuche)", [] { Wortsuche("Rezept999"); },
        [&](sqlite3* db) { summe += roh_suche(db, "SELECT * FROM tText WHERE " + drei_like.arg(1), {"%Rezept999%"}); },
        Zeile::Roh);
    suche(
        "two-word AND (Zwei_Worte_Suche)", [] { Zwei_Worte_Suche("Rezept999", "Haus", Wortverknuepfung::Und); },
        [&](sqlite3* db) {
            Roh(db, "SELECT COUNT(*) FROM tText");
            summe += roh_suche(db, "SELECT * FROM tText WHERE " + drei_like.arg(1) + " AND " + drei_like.arg(2),
                               {"%Rezept999%", "%Haus%"});
        },
        Zeile::Roh);
    TForm_Haeufige_Suchworte* hs = Form_Haeufige_Suchworte;
    // The logic fields, filled by name, and the menu entry of F2.
    const std::pair<const char*, const char*> logik[] = {
        {"Ed_SuWo1", "Rezept999"},
        {"Ed_SuWo2", "Urlaub77"},
        {"Ed_SuWo3", ""},
        {"Ed_SuWo4", ""},
        {"Ed_SuWo_und_5", "Haus12"},
        {"Ed_SuWo_und_6", ""},
        {"Ed_SuWo_nicht_7", "Steuer5"},
        {"Ed_SuWo_nicht_8", ""},
    };
    // The empty fields are set as well, so no earlier word stays in them. A word with a short
    // number also finds longer ones: Haus12 matches Haus12 and Haus120 to Haus129, 11 of the 1000
    // numbers; Steuer5 matches 111.
    for (const auto& [feld, wort] : logik)
        Komponente<QLineEdit>(hs, feld)->setText(wort);
    QAction* logiksuche = Komponente<QAction>(hs, "MN_Logik_gesamte_DB");
    suche(
        "logic search OR/AND/NOT (F2)", [&] { logiksuche->trigger(); },
        [&](sqlite3* db) {
            // The head clause of each chain and the placeholder of the empty fields match no text.
            const QString kopf = " WHERE rTitel Like \"%euweuzt44599%\" ";
            const QString leer = "%\x01kein Wort\x01\x01\x01%";
            // Y1 marks the OR words, Y2 the AND word, and the NOT words take the mark in Y1 away
            // again, so that step must come after the first. A text with Rezept999, Haus12 and
            // Steuer5 gets Y1 9, Y2 9, then Y1 0, and the last SELECT leaves it out.
            Roh_ausfuehren(db, "UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0   ");
            roh_suche(db,
                      "UPDATE tText SET Y1 = \"9\" " + kopf + " OR " + drei_like.arg(1) + " OR " + drei_like.arg(2)
                          + " OR " + drei_like.arg(3) + " OR " + drei_like.arg(4),
                      {"%Rezept999%", "%Urlaub77%", leer, leer});
            roh_suche(db, "UPDATE tText SET Y2 = \"9\" " + kopf + " OR " + drei_like.arg(1), {"%Haus12%"});
            roh_suche(db, "UPDATE tText SET Y1 = \"0\" " + kopf + " OR " + drei_like.arg(1) + " OR " + drei_like.arg(2),
                      {"%Steuer5%", leer});
            Roh(db, "SELECT COUNT(*) FROM tText");
            Roh(db, "Select * from tText WHERE  ( tText.Y1=\"9\" AND tText.Y2=\"9\" )   ORDER BY UPPER(RTitel) ");
        },
        Zeile::Roh);
    // Hint and title searches need no body: their goal is the floor.
    suche(
        "hint search (Hinweissuche)", [] { Hinweissuche("Garten"); },
        [&](sqlite3* db) {
            Roh(db, "SELECT COUNT(*) FROM tText");
            summe += roh_suche(db, "SELECT * FROM tText WHERE rHinweis LIKE ?1 ORDER BY UPPER(rTitel)", {"%Garten%"});
        },
        Zeile::Boden);
    suche(
        "title search (TitelvonBuchstabensuchen_n)",
        [] {
            // A prefix search: "Haus Reise" and "Haus Rezept12" match the bare pattern, "Haus12
            // Reise" does not, which is why that pattern has no leading percent sign.
            Komponente<QLineEdit>(FGrd, "EditSuchTitel")->setText("Haus R");
            FGrd->TitelvonBuchstabensuchen_n();
        },
        [&](sqlite3* db) {
            summe += roh_suche(db, "SELECT * FROM tText WHERE rTitel like ?1 ORDER BY UPPER(rTitel)", {"Haus R%"});
        },
        Zeile::Boden);
    // The title search has narrowed the list; Locate below needs QText to hold every text again,
    // as the ids are drawn from all.
    Alle_Texte_laden();

    // Locating a text and reading its full row (the floor has no body).
    QRandomGenerator z(7);
    // 200 ids from 1 to anzahl, drawn once so all variants read the same texts; an id may come up
    // twice.
    std::vector<qint64> ids;
    for (int i = 0; i < 200; ++i)
        ids.push_back(1 + z.bounded(anzahl));
    const Drei_ms finden = drei(
        [&] {
            for (qint64 id : ids) {
                Form_DB_Init->QText->Locate("rID", QString::number(id));
                summe += Form_DB_Init->QText->AsString("rText").size();
            }
        },
        [&](sqlite3* db) {
            for (qint64 id : ids)
                summe += Roh(db, "SELECT * FROM tText WHERE rID = ?", id);
        });
    const double n = double(ids.size());
    tabelle << Zeile{"locate a text + its full row", finden.wir / n, finden.roh / n, finden.boden / n, Zeile::Keins, 0};

    // Writes: each statement on its own, committed, as the program runs it;
    // more runs, as the time of a commit varies much on a shared disk.
    const int laeufe_schreiben = 11;
    auto schreiben = [&](const QString& was, const std::function<void()>& wir, const std::function<void(sqlite3*)>& f) {
        const Drei_ms d = Im_Wechsel(
            laeufe_schreiben, wir, [&] { f(roh); }, [&] { f(boden); });
        tabelle << Zeile{was, d.wir, d.roh, d.boden, Zeile::Roh, 1.5};
    };
    int runde = 0;
    auto zwanzig = [&](int r) {
        QList<qint64> aus;
        // Scatters 20 ids over the table: with 10,000 texts round 1 gives 7920, 2649, 7378 and so
        // on. The result stays within 1 to anzahl.
        for (int i = 0; i < 20; ++i)
            aus << 1 + (qint64(r) * 7919 + i * 104729) % anzahl;
        return aus;
    };
    // 17 characters times 120 make 2040, about the size of a generated body. Saving writes bodies
    // into the floor file too, so the list timings have to come before this.
    const QString koerper_neu = QString("Neu geschrieben. ").repeated(120);
    schreiben(
        "save 20 texts (Text_speichern)",
        [&] {
            ++runde;
            for (qint64 id : zwanzig(runde))
                Text_speichern({.rID = QString::number(id),
                                .rTitel = "Titel " + QString::number(runde),
                                .rText = koerper_neu + QString::number(runde),
                                .rHinweis = "Hinweis",
                                .MC = ""});
        },
        [&](sqlite3* db) {
            ++runde;
            // Prepared once a round and reset after each text, so it can be bound again; no
            // transaction is around the loop, so each UPDATE commits by itself.
            Anweisung st(db, " UPDATE tText SET  rTitel= :aTitel , rText= :aTxt , rHinweis= :aHinweis , "
                             "rDatumgeaendert= :aDatneu ,  MC= :a_Link      WHERE tText.rID= :aaID ");
            for (qint64 id : zwanzig(runde)) {
                st.binden(":aTitel", "Titel " + QString::number(runde));
                st.binden(":aTxt", koerper_neu + QString::number(runde));
                st.binden(":aHinweis", "Hinweis");
                st.binden(":aDatneu", "2026  01  01  12:00:00");
                st.binden(":a_Link", "");
                st.binden(":aaID", id);
                st.ausfuehren();
                st.zuruecksetzen();
            }
        });
    const char* const wichtig = "UPDATE tText SET T3 = :Adat WHERE rID= :aID";
    // Serves all three variants, so these differ only in the connection and file the statement
    // runs on, not in the code.
    auto markieren = [&](sqlite3* db) {
        ++runde;
        Anweisung st(db, wichtig);
        for (qint64 id : zwanzig(runde)) {
            st.binden(":Adat", "2026010112");
            st.binden(":aID", id);
            st.ausfuehren();
            st.zuruecksetzen();
        }
    };
    schreiben(
        "mark 20 texts important", [&] { markieren(Form_DB_Init->ZConn1->handle()); }, markieren);
    // A search marks a few texts, then resets the marks of all.
    auto zuruecksetzen = [&](sqlite3* db) {
        Roh_ausfuehren(db, "UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 ");
    };
    auto mit_marken = [&](sqlite3* db, const std::function<void()>& f) {
        // Marks every 97th text outside the timing, so the reset has marks to clear: 103 of 10,000
        // texts. Im_Wechsel would time the marking as well, so the rounds are run by hand below.
        Roh_ausfuehren(db, "UPDATE tText SET Y1 = 'z' WHERE rID % 97 = 0");
        QElapsedTimer t;
        t.start();
        f();
        return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> marken[3];
    for (int i = 0; i < laeufe_schreiben; ++i) {
        int k = 0;
        for (sqlite3* db : {Form_DB_Init->ZConn1->handle(), roh, boden})
            marken[k++].push_back(mit_marken(db, [&] { zuruecksetzen(db); }));
    }
    tabelle << Zeile{
        "reset the marks of a search", Median(marken[0]), Median(marken[1]), Median(marken[2]), Zeile::Roh, 1.5};
    // Forgetting all remembered texts resets X3 of every text, a column the narrow index holds.
    schreiben(
        "forget the remembered texts (X3 of all)",
        [&] { Roh_ausfuehren(Form_DB_Init->ZConn1->handle(), "UPDATE tText SET X3 = 0 "); },
        [](sqlite3* db) { Roh_ausfuehren(db, "UPDATE tText SET X3 = 0 "); });

    // Files: the bare work has no floor.
    const Dateien_ms dateien = Dateien_messen(anzahl, ordner, 3);
    tabelle << Zeile{QString("import %1 small files").arg(dateien.dateien),
                     dateien.import_wir,
                     dateien.import_roh,
                     0,
                     Zeile::Keins,
                     0};
    tabelle << Zeile{QString("export %1 texts (Auswahl_exportieren)").arg(dateien.dateien),
                     dateien.export_wir,
                     dateien.export_roh,
                     0,
                     Zeile::Roh,
                     3.0};
    Schlagwort_messen(anzahl, laeufe_schreiben, {Form_DB_Init->ZConn1->handle(), roh, boden}, tabelle);

    sqlite3_close(z_roh);
    Tabelle_drucken(tabelle);
    std::printf("\nfirst open of the new file (makes the indexes): %.0f ms\n", erstes);
    std::printf("resident memory of this benchmark: %.1f MB before the first open, %.1f MB after it\n",
                rss_vorher / 1024.0, rss_nachher / 1024.0);
    std::fflush(stdout);
    sqlite3_close(roh);
    sqlite3_close(boden);
    if (summe < 0)
        std::printf("?\n");
}

// Child: starts the program on the folder's database as a user would (the
// start button pressed as soon as the start page is up) and reports when the
// list window shows its titles.
int Start_messen(int argc, char** argv, const QString& ordner)
{
    QElapsedTimer u;
    u.start();
    Anwendung app(argc, argv);
    Programmdatei_vorgeben(ordner + "/zettora");
    // In force before the windows are made, so that a question during the start is answered at
    // once instead of waiting for a user.
    Stille_Dialoge dialoge;
    Dialoge_setzen(&dialoge);
    Fenster_erzeugen();
    Arbeitsblatt->show();
    // Runs as soon as exec() handles events, after the start page has been shown. The click
    // returns when its handlers are done, so the list can be looked at right after it.
    QTimer::singleShot(0, [&] {
        Arbeitsblatt->findChild<QPushButton*>("Bt_okok")->click();
        auto* titel = FGrd->findChild<DatenGrid*>("DBGridTitel");
        const int zeilen = titel && titel->model() ? titel->model()->rowCount() : -1;
        // Paints at once, so the time includes drawing the list.
        FGrd->repaint();
        // Start_zeigen splits this line at the spaces: "shown 10000 850 210.5" stands for rows, ms
        // and MB. A row count of -1 means that the grid or its model was missing or the window not
        // visible.
        std::printf("shown %d %.0f %.1f\n", FGrd->isVisible() ? zeilen : -1, u.nsecsElapsed() / 1e6, Rss_kb() / 1024.0);
        std::fflush(stdout);
        // Ends the process without destructors and without writing out buffers, which is why
        // stdout is flushed first.
        std::_Exit(0);
    });
    return app.exec();
}

void Start_zeigen(const QString& datenbank, int anzahl)
{
    // The child works on a copy in its own folder, laid out as Dt with the database and the ini
    // file; both go when the folder object ends.
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath("Dt");
    const QString ziel = ordner.filePath("Dt/ZttDaten.reza");
    QFile::copy(datenbank, ziel);
    Ini_Werte w;
    w.programmordner = ordner.path() + "/";
    w.datenbank = ziel;
    w.button_groesse = "13"; // the text sizes the program falls back to
    w.texte_groesse = "9";
    Ini_Zeilen_speichern(ordner.filePath("Dt/RezA.ini"), Ini_Zeilen_bauen(w));
    for (int i = 0; i < 2; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer u;
        u.start();
        // Starts this same program again; main sees --start and calls Start_messen. The child
        // inherits QT_QPA_PLATFORM as main set it.
        p.start(QCoreApplication::applicationFilePath(), {"--start", ordner.path()});
        // Waits ten minutes at most; a child that printed nothing by then leaves fewer than four
        // parts and ends the function with the notice.
        p.waitForFinished(600000);
        // Taken after the child has ended, so it holds loading and ending the process as well,
        // unlike the child's own figure in teile[2].
        const double gesamt = u.nsecsElapsed() / 1e6;
        const QList<QByteArray> teile = p.readAllStandardOutput().trimmed().split(' ');
        if (teile.size() < 4 || teile[0] != "shown") {
            std::printf("\nstart of the program: no titles shown\n");
            return;
        }
        std::fflush(stdout);
        std::printf("\nstart of the program on %d texts (offscreen) until the list window shows its %s titles: "
                    "%.0f ms (%s ms inside the process); resident memory then %s MB%s\n",
                    anzahl, teile[1].constData(), gesamt, teile[2].constData(), teile[3].constData(),
                    i == 0 ? " (first start)" : "");
    }
}

// The checksum report of a file of 1 GiB (16 MiB for the smoke run of fewer
// than 10,000 texts); its size does not depend on the texts.
void Pruefsummen_zeigen(const QString& ordner, int texte)
{
    const qint64 bytes = texte < 10000 ? qint64(16) << 20 : qint64(1) << 30;
    const Pruefsummen_ms ms = Pruefsummen_messen(ordner, bytes, 3);
    std::printf("\n=== checksum report of a file of %lld MiB\n", bytes >> 20);
    Tabelle_drucken({Zeile{"checksum report (Hash_zeigen)", ms.bericht, ms.langsamste, 0, Zeile::Roh, 1.2}});
    std::printf("bare: the slowest single digest over the same file (%s)\n", qPrintable(ms.langsamste_art));
    std::printf("longest pause of the window thread during the report (ticks every 10 ms): %.0f ms\n",
                ms.laengste_pause);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Handled before the QApplication below is made, as a process can have only one application
    // object and Start_messen creates its own.
    if (argc > 2 && QByteArray(argv[1]) == "--start")
        return Start_messen(argc, argv, QString::fromLocal8Bit(argv[2]));
    // Has to be set before the QApplication is made, which reads it. A platform given by the user
    // stays, otherwise nothing is shown on a screen.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QList<int> groessen;
    // Sizes below 100 are raised to 100; an argument that is no number counts as 0 and becomes 100
    // as well.
    for (int i = 1; i < argc; ++i)
        groessen << std::max(100, atoi(argv[i]));
    if (groessen.isEmpty())
        groessen = {10000, 100000};

    Fenster_erzeugen();
    Ohne_Textfenster aufr;
    Listen_Aufrufe_setzen(&aufr);
    Stille_Dialoge dialoge;
    Dialoge_setzen(&dialoge);
    std::printf("listen_bench on %d CPUs\n", QThread::idealThreadCount());

    QTemporaryDir ordner;
    QString groesste;
    for (int i = 0; i < groessen.size(); ++i) {
        const QString unter = ordner.filePath(QString::number(i));
        QDir().mkpath(unter);
        QString pfad;
        Lauf(groessen[i], unter, pfad);
        // The program lets go of the file before it is deleted here or copied by Start_zeigen.
        Form_DB_Init->ZConn1->Disconnect();
        // The files of the largest size so named stay, as Start_zeigen copies its database; those
        // of smaller sizes are deleted and free the disk for the next run. Of equal largest sizes
        // the last one is taken.
        if (groessen[i] == *std::max_element(groessen.begin(), groessen.end()))
            groesste = pfad;
        else
            for (const char* f : {"/bare.reza", "/floor.reza", "/zettora.reza"})
                QFile::remove(unter + f);
    }
    Start_zeigen(groesste, *std::max_element(groessen.begin(), groessen.end()));
    Pruefsummen_zeigen(ordner.path(), *std::max_element(groessen.begin(), groessen.end()));
    // Both objects live in main, so the pointers to them are cleared before they go out of scope.
    Listen_Aufrufe_setzen(nullptr);
    Dialoge_setzen(nullptr);
    return 0;
}
