// Pin and unpin prefixes of a title.
#include "texts/logik/Anheften.h"

#include <gtest/gtest.h>

// Pinning adds the prefix even where the title has one, and loosening takes one away: "0_0_Test"
// becomes "0_Test". The match minds case ("aaTest" stays under "AA") and looks at the start alone
// ("Test0_" stays under "0_").
TEST(Anheften, PinPutsThePrefixInFrontAndUnpinTakesOneAway)
{
    const struct {
        const char* praefix;
        const char* titel;
        const char* angeheftet;
        const char* geloest;
    } faelle[] = {
        {"0_", "Test", "0_Test", "Test"},
        {"0_", "0_0_Test", "0_0_0_Test", "0_Test"},
        {"0_", "0_Test", "0_0_Test", "Test"},
        {"AA", "aaTest", "AAaaTest", "aaTest"},
        {"0_", "Test0_", "0_Test0_", "Test0_"},
        {"", "Test", "Test", "Test"},
        {"0_", "", "0_", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.praefix) + " " + f.titel);
        EXPECT_EQ(Titel_anheften(f.praefix, f.titel), f.angeheftet);
        EXPECT_EQ(Titel_loesen(f.praefix, f.titel), f.geloest);
        // Loosening right after pinning must give the title back, also for an empty prefix or
        // title.
        EXPECT_EQ(Titel_loesen(f.praefix, Titel_anheften(f.praefix, f.titel)), f.titel);
    }
}
