// Every writer into a program folder makes the folder when it is missing
// (a first backup, export or copy on a fresh program folder).
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Sicherung_Kopie.h"
#include "platform/Verbindung.h"
#include "support/Testordner.h"
#include "texts/logik/Textexport_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Schreiber {
    const char* name;
    // Writes into the folder; true when the file is there.
    std::function<bool(const QString& ordner, const QString& quelle)> schreiben;
};

const Schreiber Alle_Schreiber[] = {
    {"text lines (settings, lists, sheets, backups)",
     [](const QString& ordner, const QString&) {
         return Zeilen_sicher_speichern({"a", "b"}, ordner + "z.txt");
     }},
    {"database copy (backups)",
     [](const QString& ordner, const QString& quelle) {
         return bool(Datenbank_sicher_kopieren(quelle, ordner + "k.reza"));
     }},
    {"export file (print folder, text copy)",
     [](const QString& ordner, const QString&) {
         try {
             return QFile::exists(Exportdatei_schreiben(ordner, "260304_0506", Exporttext{}, "1"));
         } catch (const std::runtime_error&) {
             return false;
         }
     }},
};

} // namespace

TEST(Fehlende_Ordner, EveryWriterMakesTheFolderItWritesInto)
{
    for (const Schreiber& s : Alle_Schreiber) {
        SCOPED_TRACE(s.name);
        Testordner ordner;
        const QString quelle = ordner.datei("quelle.reza");
        {
            Verbindung v("Quelle");
            v.setDatabase(quelle);
            v.Connect(true);
            v.ExecuteDirect("CREATE TABLE t (x TEXT)");
        }
        EXPECT_TRUE(s.schreiben(ordner.datei("ZttDaSi/tiefer/"), quelle));
        EXPECT_TRUE(QFileInfo(ordner.datei("ZttDaSi/tiefer")).isDir());

        // A file where the folder belongs: the write fails and makes nothing.
        const QString versperrt = ordner.schreiben("Print_Files", "kein Ordner");
        EXPECT_FALSE(s.schreiben(versperrt + "/", quelle));
        EXPECT_TRUE(QFileInfo(versperrt).isFile());
    }
}
