// Why a database file could not be opened, as the user reads it.
#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Fehlergrund.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// A good database is made once and the other database files are altered copies of it, so each
// differs in one respect. The engine's message is handed in as plain text; no case has to provoke
// the real failure.
TEST(Datenbank_Fehlergrund, NamesTheFaultOfTheFileOrOfTheEngine)
{
    Testordner ordner;
    const QString gut = ordner.datei("gut.reza");
    Schema_anlegen(gut);
    // After the cut the length is still a whole number of pages. The next variant loses only 10
    // bytes and so ends inside a page; both must count as cut off.
    QFile::copy(gut, ordner.datei("kurz.reza"));
    QFile kurz(ordner.datei("kurz.reza"));
    ASSERT_TRUE(kurz.resize(kurz.size() - 4096)); // whole pages missing
    QFile::copy(gut, ordner.datei("krumm.reza"));
    QFile krumm(ordner.datei("krumm.reza"));
    ASSERT_TRUE(krumm.resize(krumm.size() - 10));
    ordner.schreiben("leer.reza", "");
    // The text is longer than the 100 bytes of an SQLite header, so it is refused for its content
    // and not for being short.
    ordner.schreiben("text.reza", "Dies ist ein Brief und keine Datenbank, aber lang genug fuer einen Kopf von "
                                  "einhundert Bytes, den eine Datenbank haette.");
    QDir().mkpath(ordner.datei("ordner.reza"));
    QFile::copy(gut, ordner.datei("wal.reza"));
    QFile wal(ordner.datei("wal.reza"));
    // Bytes 18 and 19 of the SQLite header are the write and read version; 2 in both marks WAL
    // mode.
    ASSERT_TRUE(wal.open(QIODevice::ReadWrite) && wal.seek(18) && wal.write("\2\2", 2) == 2);
    wal.close();
    QFile::copy(gut, ordner.datei("mit_wal.reza"));
    // Here the header is unchanged and only the companion file ending in "-wal" points to WAL
    // mode.
    ordner.schreiben("mit_wal.reza-wal", QByteArray(32, 'w'));

    const QString Wal = "Die Datei ist eine SQLite-Datenbank im WAL-Modus, den \"Zettora\" nicht verwendet: ein "
                        "anderes Programm hat sie angelegt oder umgestellt.";
    // Several rows name gut.reza, where only the message can decide. In others the file's state
    // wins over the message: leer.reza with "no such table: tText" is reported as empty, not as
    // another program's database, and kurz.reza as cut off, not just damaged.
    const struct {
        const char* datei;
        const char* meldung;
        QString grund;
    } faelle[] = {
        {"fehlt.reza", "", "Die Datei ist nicht vorhanden."},
        {"ordner.reza", "", "Der Pfad führt zu einem Ordner, nicht zu einer Datei."},
        {"leer.reza", "no such table: tText", "Die Datei ist leer und enthält keine Datenbank."},
        {"text.reza", "file is not a database", "Die Datei ist keine SQLite-Datenbank."},
        {"kurz.reza", "database disk image is malformed", "Die Datei ist unvollständig (abgeschnitten)."},
        {"krumm.reza", "database disk image is malformed", "Die Datei ist unvollständig (abgeschnitten)."},
        {"gut.reza", "database is locked", "Die Datenbank ist gesperrt: ein anderes Programm benutzt sie gerade."},
        {"gut.reza", "attempt to write a readonly database",
         "Die Datei ist schreibgeschützt; \"Zettora\" muss in die Datenbank schreiben können."},
        {"gut.reza", "database disk image is malformed", "Die Datei ist beschädigt."},
        {"gut.reza", "no such table: tText",
         "Die Datei ist eine SQLite-Datenbank, aber keine von \"Zettora\": ein anderes Programm hat sie angelegt."},
        {"gut.reza", "no such column: tText.rHinweis",
         "Die Datei ist eine Datenbank von \"Zettora\", aber beschädigt oder von einer unbekannten Version: ihr fehlt "
         "die Spalte \"tText.rHinweis\"."},
        {"gut.reza", "no such column: T1",
         "Die Datei ist eine Datenbank von \"Zettora\", aber beschädigt oder von einer unbekannten Version: ihr fehlt "
         "die Spalte \"T1\"."},
        {"wal.reza", "", Wal},
        {"mit_wal.reza", "no such table: tText", Wal},
        {"gut.reza", "disk I/O error", "Die Datenbank meldet: disk I/O error"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datenbank_Fehlergrund(ordner.datei(f.datei), f.meldung), f.grund) << f.datei << " / " << f.meldung;
}
