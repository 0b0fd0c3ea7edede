// The link at the caret, what counts as a link, and re-basing into the
// program folder's link-target folder.
#include "texts/logik/Linkroutinen.h"

#include <gtest/gtest.h>

TEST(Linkroutinen, LinkAroundTheCaretStopsOnlyAtBlanksAndControls)
{
    const struct {
        const char* text;
        int caret;
        const char* link;
    } faelle[] = {
        {"siehe /home/nutzer/a_b.pdf, dann", 12, "/home/nutzer/a_b.pdf,"},
        {"https://x.de/a?b=1 und", 0, "https://x.de/a?b=1"},
        {"https://x.de/a?b=1 und", 18, "https://x.de/a?b=1"},
        {"vor\tC:\\Daten\\x.txt\nnach", 8, "C:\\Daten\\x.txt"},
        {"zwei  Blanks", 5, ""},
        {"", 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Link_an_Position(QString::fromUtf8(f.text), f.caret), QString::fromUtf8(f.link));
    }
}

TEST(Linkroutinen, APickIsALinkByItsMarkers)
{
    for (const char* ja : {"www.x", "http:x", "https:x", "a/b", "a\\b", "/home/nutzer/a_b.pdf,"})
        EXPECT_TRUE(Ist_Link(ja)) << ja;
    for (const char* nein : {"Wort", "x.de", "", "C:Daten"})
        EXPECT_FALSE(Ist_Link(nein)) << nein;
}

TEST(Linkroutinen, LinksIntoTheLinkFolderMoveBelowTheCurrentProgramFolder)
{
    const QString ordner = "/opt/zettora/";
    const struct {
        const char* link;
        const char* ergebnis;
    } faelle[] = {
        {"/media/alt/Zettora_Daten/Urlaub/2019/Bilder/Bild_0001.jpg",
         "/opt/zettora/Zettora_Daten/Urlaub/2019/Bilder/Bild_0001.jpg"},
        // already below the current folder: the same path
        {"/opt/zettora/Zettora_Daten/a.pdf", "/opt/zettora/Zettora_Daten/a.pdf"},
        // from the first occurrence on
        {"/x/Zettora_Daten/Zettora_Daten/b", "/opt/zettora/Zettora_Daten/Zettora_Daten/b"},
        // canonicalised: the path names what it opens
        {"/x/Zettora_Daten/../../../etc/passwd", "/etc/passwd"},
        {"/x/Zettora_Daten/./a//b.txt", "/opt/zettora/Zettora_Daten/a/b.txt"},
        // case-sensitive, and other links stay as they are
        {"/x/zettora_daten/a", "/x/zettora_daten/a"},
        {"https://x.de/a", "https://x.de/a"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.link);
        EXPECT_EQ(Link_im_Linkordner(f.link), QString(f.link).contains("Zettora_Daten"));
        EXPECT_EQ(Link_umbasieren(f.link, ordner), QString::fromUtf8(f.ergebnis));
    }
}
