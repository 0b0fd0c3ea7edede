// Every writer into a program folder makes the folder when it is missing
// (a first backup, export or copy on a fresh program folder), writable by its
// owner only, whatever the umask.
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Sicherung_Kopie.h"
#include "platform/Verbindung.h"
#include "support/Offene_Umask.h"
#include "support/Testordner.h"
#include "texts/logik/Textexport_Datei.h"

#include <QDir>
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

mode_t Rechte(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A database to copy.
QString Quelle_anlegen(const Testordner& ordner)
{
    const QString quelle = ordner.datei("quelle.reza");
    Verbindung v("Quelle");
    v.setDatabase(quelle);
    v.Connect(true);
    v.ExecuteDirect("CREATE TABLE t (x TEXT)");
    return quelle;
}

} // namespace

TEST(Fehlende_Ordner, EveryWriterMakesTheFolderItWritesInto)
{
    for (const Schreiber& s : Alle_Schreiber) {
        SCOPED_TRACE(s.name);
        Testordner ordner;
        const QString quelle = Quelle_anlegen(ordner);
        EXPECT_TRUE(s.schreiben(ordner.datei("ZttDaSi/tiefer/"), quelle));
        EXPECT_TRUE(QFileInfo(ordner.datei("ZttDaSi/tiefer")).isDir());

        // A file where the folder belongs: the write fails and makes nothing.
        const QString versperrt = ordner.schreiben("Print_Files", "kein Ordner");
        EXPECT_FALSE(s.schreiben(versperrt + "/", quelle));
        EXPECT_TRUE(QFileInfo(versperrt).isFile());
    }
}

// A umask that lets everyone write: the folders come out 0755, the files
// 0644, as SQLite makes the databases.
TEST(Fehlende_Ordner, WhatAWriterMakesOnlyItsOwnerMayWrite)
{
    for (const Schreiber& s : Alle_Schreiber) {
        SCOPED_TRACE(s.name);
        Testordner ordner;
        const Offene_Umask offen;
        const QString quelle = Quelle_anlegen(ordner);
        ASSERT_TRUE(s.schreiben(ordner.datei("ZttDaSi/tiefer/"), quelle));
        const QString tiefer = ordner.datei("ZttDaSi/tiefer/");
        const QStringList dateien = QDir(tiefer).entryList(QDir::Files);
        ASSERT_EQ(dateien.size(), 1);
        EXPECT_EQ(Rechte(ordner.datei("ZttDaSi")), 0755);
        EXPECT_EQ(Rechte(tiefer), 0755);
        EXPECT_EQ(Rechte(tiefer + dateien[0]), 0644);
        EXPECT_EQ(Fremd_beschreibbar(ordner.pfad()), QStringList());
    }
}
