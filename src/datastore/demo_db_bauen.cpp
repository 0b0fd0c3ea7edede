// Build tool: makes the demonstration database from the texts in a folder.
// Each "*.txt" file holds: line 1 title, line 2 category, line 3 keywords
// (comma separated), line 4 hint, then the body.
#include "datastore/Datenbank.h"
#include "platform/Verbindung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <sqlite3.h>

namespace {

qint64 id_fuer(Verbindung& v, const char* tabelle, const char* spalte, const QString& name)
{
    sqlite3* db = v.handle();
    const QByteArray suche = QString("SELECT rID FROM %1 WHERE %2 = ?").arg(tabelle, spalte).toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, suche.constData(), -1, &st, nullptr);
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), -1, SQLITE_TRANSIENT);
    qint64 id = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    if (id >= 0)
        return id;
    const QByteArray neu = QString("INSERT INTO %1 (%2) VALUES (?)").arg(tabelle, spalte).toUtf8();
    sqlite3_prepare_v2(db, neu.constData(), -1, &st, nullptr);
    sqlite3_bind_text(st, 1, n.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    return sqlite3_last_insert_rowid(db);
}

void text_einfuegen(Verbindung& v, const QString& titel, const QString& rubrik, const QStringList& schlagworte,
                    const QString& hinweis, const QString& text, int nummer)
{
    sqlite3* db = v.handle();
    const qint64 rubrik_id = id_fuer(v, "tRubrik", "rRubrik", rubrik);
    const char* sql =
        "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, T2, T3, T4, T5, "
        "X1, X2, X3, X4, X5, Y1, Y2, Y3, Y4, Z1) VALUES (?, ?, ?, ?, ?, ?, NULL, '0', NULL, '0', '0', '0', '0', '0', "
        "'0', '0', '0', '0', '0', '0', '0')";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const QByteArray t = titel.toUtf8(), x = text.toUtf8(), h = hinweis.toUtf8();
    const QByteArray datum = QString("2026  01  %1  10:00:00").arg(nummer + 1, 2, 10, QChar('0')).toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, x.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, h.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 4, rubrik_id);
    sqlite3_bind_text(st, 5, datum.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 6, datum.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    const qint64 text_id = sqlite3_last_insert_rowid(db);
    QStringList worte = schlagworte;
    worte.removeAll(QString());
    if (worte.isEmpty())
        worte << "#kein Schlagwort zugeordnet!";
    for (const QString& wort : worte) {
        const qint64 sw = id_fuer(v, "tSchlagw", "rSchlagw", wort.trimmed());
        v.ExecuteDirect(QString("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (%1, %2)").arg(text_id).arg(sw));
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
        v.ExecuteDirect("BEGIN");
        const QStringList dateien = QDir(ordner).entryList({"*.txt"}, QDir::Files, QDir::Name);
        int nummer = 0;
        for (const QString& name : dateien) {
            QFile f(ordner + "/" + name);
            if (!f.open(QIODevice::ReadOnly))
                throw DbFehler("cannot read " + name);
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split('\n');
            if (zeilen.size() < 5)
                throw DbFehler("too short: " + name);
            const QString titel = zeilen[0];
            const QString rubrik = zeilen[1];
            const QStringList schlagworte = zeilen[2].split(',');
            const QString hinweis = zeilen[3];
            const QString text = zeilen.mid(4).join("\r\n").trimmed();
            text_einfuegen(v, titel, rubrik, schlagworte, hinweis, text, nummer++);
        }
        v.ExecuteDirect("COMMIT");
    } catch (const DbFehler& e) {
        QTextStream(stderr) << e.text() << "\n";
        QFile::remove(ziel);
        return 1;
    }
    return 0;
}
