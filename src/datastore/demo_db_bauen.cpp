// Build tool: makes the demonstration database from the texts in a folder.
// Each "*.txt" file holds: line 1 title, line 2 category, line 3 keywords
// (comma separated), line 4 hint, then the body.
#include "datastore/Schema.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"
#include "platform/Verbindung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Returns the rID of the row with this name and inserts the row when there is none, so two texts
// of the same category share one row. tabelle and spalte are put into the SQL text itself and must
// be fixed names from the code; name is bound as a value.
qint64 id_fuer(Verbindung& v, const char* tabelle, const char* spalte, const QString& name)
{
    Anweisung suche(v, QString("SELECT rID FROM %1 WHERE %2 = ?").arg(tabelle, spalte));
    suche.binden(1, name);
    if (suche.schritt())
        return suche.ganzzahl(0);
    Anweisung neu(v, QString("INSERT INTO %1 (%2) VALUES (?)").arg(tabelle, spalte));
    neu.binden(1, name);
    neu.ausfuehren();
    return sqlite3_last_insert_rowid(v.handle());
}

void text_einfuegen(Verbindung& v, const QString& titel, const QString& rubrik, const QStringList& schlagworte,
                    const QString& hinweis, const QString& text, int nummer)
{
    const qint64 rubrik_id = id_fuer(v, "tRubrik", "rRubrik", rubrik);
    Anweisung einfuegen(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, "
                           "T1, T2, T3, T4, T5, X1, X2, X3, X4, X5, Y1, Y2, Y3, Y4, Z1) VALUES (?, ?, ?, ?, ?, ?, "
                           "NULL, '0', NULL, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')");
    // The running number becomes the day: nummer 0 gives "01", nummer 9 gives "10".
    const QString datum = QString("2026  01  %1  10:00:00").arg(nummer + 1, 2, 10, QChar('0'));
    einfuegen.binden(1, titel);
    einfuegen.binden(2, text);
    einfuegen.binden(3, hinweis);
    einfuegen.binden(4, rubrik_id);
    einfuegen.binden(5, datum);
    einfuegen.binden(6, datum);
    einfuegen.ausfuehren();
    // Read before the keyword loop, where id_fuer may insert rows of its own and so change the
    // last insert id.
    const qint64 text_id = sqlite3_last_insert_rowid(v.handle());
    QStringList worte = schlagworte;
    // An empty keyword line splits into one empty string; with that removed the list is empty and
    // the placeholder keyword steps in, so the text still gets a row in tC.
    worte.removeAll(QString());
    if (worte.isEmpty())
        worte << "#kein Schlagwort zugeordnet!";
    Anweisung verknuepfen(v, "INSERT INTO tC (rFKText, rFKSchlagw) VALUES (?, ?)");
    for (const QString& wort : worte) {
        verknuepfen.binden(1, text_id);
        verknuepfen.binden(2, id_fuer(v, "tSchlagw", "rSchlagw", wort.trimmed()));
        verknuepfen.ausfuehren();
        // SQLite accepts new bindings on a stepped statement only after a reset.
        verknuepfen.zuruecksetzen();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: demo_db_bauen <folder with texts> <database file>\n";
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    QFile::remove(ziel);
    try {
        Schema_anlegen(ziel);
        Verbindung v("Demo");
        v.setDatabase(ziel);
        v.Connect();
        // One transaction spans all texts. When a text fails, the exception leaves this block
        // before the commit, t and v are destroyed, and the handler then deletes the unfinished
        // file.
        Transaktion t(v);
        // Sorting by name fixes the numbering, and with it the dates, for a given set of files.
        const QStringList dateien = QDir(ordner).entryList({"*.txt"}, QDir::Files, QDir::Name);
        int nummer = 0;
        for (const QString& name : dateien) {
            QFile f(ordner + "/" + name);
            if (!f.open(QIODevice::ReadOnly))
                throw DbFehler("cannot read " + name);
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split('\n');
            // Four header lines ended by "\n" already split into five entries, the last one empty,
            // so a text without a body passes.
            if (zeilen.size() < 5)
                throw DbFehler("too short: " + name);
            const QString titel = zeilen[0];
            const QString rubrik = zeilen[1];
            const QStringList schlagworte = zeilen[2].split(',');
            const QString hinweis = zeilen[3];
            // The lines "a", "b" and "" become "a\r\nb": the trimming takes off the final line
            // break.
            const QString text = zeilen.mid(4).join("\r\n").trimmed();
            text_einfuegen(v, titel, rubrik, schlagworte, hinweis, text, nummer++);
        }
        t.commit();
    } catch (const DbFehler& e) {
        QTextStream(stderr) << e.text() << "\n";
        QFile::remove(ziel);
        return 1;
    }
    return 0;
}
