/*
 * Checks the names and messages of database backups against literal expected strings. A kind of
 * backup and a point in time give a suffix, and the suffix and the database path give the names of
 * three files that belong together. A freely chosen target follows its own rule for the ending.
 * The last test goes the other way and decides from a finished file name whether it is one of the
 * program's own copies, so its rows must stay in step with the suffixes expected in the first
 * test.
 */
#include "datastore/Datenbankname.h"
#include "datastore/Sicherung_Dateinamen.h"

#include <gtest/gtest.h>

TEST(Sicherung_Namen, FileNamesOfEveryKind)
{
    // Month, day, hour, minute and second all have one digit, so a missing leading zero would
    // show: the stamp must read 20260304_050607.
    const QDateTime jetzt(QDate(2026, 3, 4), QTime(5, 6, 7));
    struct Fall {
        Sicherungsart art;
        const char* suffix;
    } faelle[] = {
        {Sicherungsart::Automatisch, "_DaSi_automatisch"},
        {Sicherungsart::Mit_Zeitangabe, "_DaSi_mit_Zeitangabe_20260304_050607"},
        {Sicherungsart::Programmende, "_DaSi_bei_Programmende"},
        {Sicherungsart::Zweiwoechentlich, "_2-wöchentliche_DaSi_bei_Programmende_20260304_050607"},
        {Sicherungsart::Frei, ""},
    };
    for (const Fall& f : faelle) {
        const QString suffix = QString::fromUtf8(f.suffix);
        EXPECT_EQ(Sicherung_Suffix(f.art, jetzt), suffix) << int(f.art);
        // Takes the expected suffix, not the computed one, so a wrong suffix fails only the check
        // above and not the file names too.
        const Sicherung_Dateien d = Sicherung_Dateinamen(suffix, "/p/Dt/ZttDaten.reza");
        EXPECT_EQ(d.assoziationen, "Assoziationen_" + suffix + ".txt");
        EXPECT_EQ(d.datenbank, "RezA_" + suffix + "_ZttDaten.reza");
        EXPECT_EQ(d.woerter, "dbWords_" + suffix + ".reza");
    }
    // Chains both calls as literals. The name pattern and the suffix each bring an underscore,
    // hence the double one; of the path /x/bt.b only bt.b is kept, with its own ending.
    const Sicherung_Dateien automatisch =
        Sicherung_Dateinamen(Sicherung_Suffix(Sicherungsart::Automatisch, jetzt), "/x/bt.b");
    EXPECT_EQ(automatisch.assoziationen, "Assoziationen__DaSi_automatisch.txt");
    EXPECT_EQ(automatisch.datenbank, "RezA__DaSi_automatisch_bt.b");
    EXPECT_EQ(automatisch.woerter, "dbWords__DaSi_automatisch.reza");
}

TEST(Sicherung_Namen, FreeBackupGetsRezaUnlessItsNameEndsInIt)
{
    // The ending is compared case-sensitively and only at the end of the whole path: .REZA or a
    // folder named ordner.reza does not count. Another ending is kept, so kopie.txt becomes
    // kopie.txt.reza.
    const std::pair<const char*, const char*> faelle[] = {
        {"/m/kopie", "/m/kopie.reza"},
        {"/m/kopie.reza", "/m/kopie.reza"},
        {"/m/kopie.REZA", "/m/kopie.REZA.reza"},
        {"/m/kopie.txt", "/m/kopie.txt.reza"},
        {"/m/ordner.reza/kopie", "/m/ordner.reza/kopie.reza"},
    };
    for (const auto& [gewaehlt, ziel] : faelle)
        EXPECT_EQ(Freie_Sicherung_Ziel(gewaehlt), ziel) << gewaehlt;
}

TEST(Sicherung_Namen, MessagesCarryCountAndPaths)
{
    const QString frage = Sicherung_Frage_verschluesseln(3);
    EXPECT_TRUE(frage.startsWith("Es gibt noch 3 Texte,\ndie die Zeichenfolge \" #!!# \" enthalten\n"));
    EXPECT_TRUE(frage.endsWith("\n\nMöchten Sie die Texte lieber nicht doch vorher noch verschlüsseln?"));
    EXPECT_TRUE(frage.contains("Sicherungs-File und die Datenbank geschrieben!!\r\n\r\nAuch die Volltext-Suche"));

    // The file comes before the folder; comparing the full text catches swapped arguments.
    EXPECT_EQ(Sicherung_Erfolgsmeldung(Sicherungsart::Automatisch, "/s/RezA_x", "/s/"),
              "Eine automatisierte Datensicherung ist erfolgt:\n\nFile-Name:\n/s/RezA_x\n\nmit dem Pfad:\n/s/\n\n"
              "Bitte überprüfen Sie gelegentlich, ob Sie alle bereits gespeicherten Datensicherungen noch brauchen, da "
              "alte Sicherungsfiles nicht überschrieben oder automatisch gelöscht werden.");
    EXPECT_TRUE(Sicherung_Erfolgsmeldung(Sicherungsart::Mit_Zeitangabe, "k", "o")
                    .startsWith("Eine Datensicherung mit Zeitangabe ist erfolgt:"));
    EXPECT_TRUE(Sicherung_Erfolgsmeldung(Sicherungsart::Zweiwoechentlich, "k", "o")
                    .startsWith("Die 2-wöchentliche Datensicherung mit Zeitangabe ist erfolgt:"));
    // A backup at program end yields an empty message.
    EXPECT_TRUE(Sicherung_Erfolgsmeldung(Sicherungsart::Programmende, "k", "o").isEmpty());
}

// Only the database copies of the backups into the backup folder, of
// databases the program names itself, count as the program's own.
TEST(Sicherung_Namen, DatabaseCopiesOfTheProgramsOwnBackups)
{
    // A RezA_ name needs a known suffix and an accepted database name after it; a dbWords_ name
    // ends right after the suffix. The stamp must be complete, so 2026 alone fails, and the x
    // before RezA shows that the match starts at the first character.
    const std::pair<const char*, bool> faelle[] = {
        {"RezA__DaSi_automatisch_ZttDaten.reza", true},
        {"RezA__DaSi_mit_Zeitangabe_20260304_050607_Projekt 1.reza", true},
        {"RezA__DaSi_bei_Programmende_bt.b", true},
        {"RezA__2-wöchentliche_DaSi_bei_Programmende_20260304_050607_ZttDaten.reza", true},
        {"dbWords__DaSi_automatisch.reza", true},
        {"dbWords__2-wöchentliche_DaSi_bei_Programmende_20260304_050607.reza", true},
        {"RezA__DaSi_automatisch_Notizen", false}, // a database the user named otherwise
        {"RezA__DaSi_automatisch_Notizen.db", false},
        {"RezA__DaSi_mit_Zeitangabe_2026_ZttDaten.reza", false}, // no time stamp
        {"RezA__DaSi_frei_ZttDaten.reza", false},
        {"Assoziationen__DaSi_automatisch.txt", false},
        {"ZttDaten.reza", false},
        {"xRezA__DaSi_automatisch_ZttDaten.reza", false},
    };
    for (const auto& [name, eigen] : faelle)
        EXPECT_EQ(Sicherungskopie_Name(QString::fromUtf8(name)), eigen) << name;
}
