/*
 * Compares the reason given for each of a set of errno numbers with the exact German sentence
 * expected.
 */
#include "platform/Dateifehler.h"

#include <cerrno>
#include <gtest/gtest.h>

// The reasons a file write meets are German words of the program, never the
// system's own (English) text.
TEST(Dateifehler, ReasonsOfFailedWritesAreGerman)
{
    // The errno names are used because their values differ between systems. ENOSPC and EFBIG share
    // one reason, as either way no more can be written.
    const struct {
        int nummer;
        QString grund;
    } faelle[] = {
        {ENOSPC, "Der Datenträger ist voll."},
        {EFBIG, "Der Datenträger ist voll."},
        {EACCES, "Es fehlt die Berechtigung, dort zu schreiben."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOTDIR, "Ein Teil des Pfads ist kein Ordner, sondern eine Datei."},
        {ENOENT, "Der Ordner existiert nicht."},
        {EISDIR, "Unter diesem Namen gibt es bereits einen Ordner."},
        {ENAMETOOLONG, "Der Name ist zu lang."},
        {ELOOP, "Der Pfad führt über zu viele Verknüpfungen (eine Schleife?)."},
        {EMFILE, "Es sind zu viele Dateien zugleich geöffnet."},
        {ETXTBSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
    };
    // The number goes into the failure output, since a shared text would not identify the row.
    for (const auto& f : faelle)
        EXPECT_EQ(Dateifehler_Grund(f.nummer), f.grund) << f.nummer;
}
