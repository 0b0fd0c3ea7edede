// The 56 lines of "RezA.ini" without any window.
#include "datastore/Ini_Zeilen.h"
#include "support/Schreibgrenze.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window numbers are all different, so two lines swapped by the writer or the reader would
// show up. kennzahl is left alone because the tests expect 190101 for it after reading.
Ini_Werte Alle_anders()
{
    Ini_Werte w;
    w.text_oben = 11, w.text_links = 12, w.text_hoehe = 613, w.text_breite = 614;
    w.grd_oben = 15, w.grd_links = 16, w.grd_hoehe = 617, w.grd_breite = 618;
    w.programmordner = "/opt/zettora/";
    w.datenbank = "/opt/zettora/Dt/Meine Daten.reza";
    w.tooltips_an = 1;
    // The style is a sum of bits: 3 is 1 + 2, and the 12 of the list font is 4 + 8. Together the
    // two fonts use all four bits.
    w.textschrift = {"DejaVu Serif", 12, 3};
    w.listenschrift = {"DejaVu Sans Mono", 10, 12};
    w.datum_letzte_sicherung = 240131;
    w.letzte_text_id = 4711;
    w.pin = "815";
    w.button_groesse = "15";
    w.texte_groesse = "10";
    w.letzter_start = "01.02.24   10:11 Uhr";
    w.spaltenmodus = 3;
    w.ohne_groessenbegrenzung = 1;
    w.spaltenfarbe = 1;
    return w;
}

} // namespace

// The fixed lines are checked by index first, since a round trip alone would also pass if writer
// and reader shared the same wrong position.
TEST(Einstellungen_Zeilen, WriteReadRoundTripKeepsEveryValueAndFixedLines)
{
    const Ini_Werte w = Alle_anders();
    const QStringList z = Ini_Zeilen_bauen(w);
    ASSERT_EQ(z.size(), 56);
    EXPECT_EQ(z[0], "190101");
    EXPECT_EQ(z[14], "");
    EXPECT_EQ(z[21], "3");  // bold + italic
    EXPECT_EQ(z[22], "12"); // underline + strike-out
    EXPECT_EQ(z[23], "11222");
    EXPECT_EQ(z[24], "11223");
    for (int i = 30; i <= 45; ++i)
        EXPECT_EQ(z[i], "0") << i;
    EXPECT_EQ(z[46], QString(63, '#'));
    EXPECT_EQ(z[47], "###     vom Programm \"Zettora\" erstellte Eintragungen    ###");
    EXPECT_EQ(z[51], "###               Datei \"RezA.ini\"                           ###");
    EXPECT_EQ(z[52], "### Zettora startet dann wieder mit \"Grundeinstellungen\" ###");
    EXPECT_EQ(z[53], "### V6.x ###");
    EXPECT_EQ(z[54], QString(63, '#'));
    EXPECT_EQ(z[55], "###");

    const Ini_Leseergebnis e = Ini_Zeilen_lesen(z);
    ASSERT_TRUE(e.ok()) << e.fehler.join(" | ").toStdString();
    // kennzahl was not set in w, yet the first line holds 190101 and is read back, so the expected
    // copy needs that number before the comparison.
    Ini_Werte erwartet = w;
    erwartet.kennzahl = 190101;
    EXPECT_EQ(e.werte, erwartet);
}

// With only the two paths set, the remaining lines show the built-in defaults of Ini_Werte. These
// are the numbers the later tests rely on, such as 751 at index 4 and 757 at index 25.
TEST(Einstellungen_Zeilen, FirstFileValuesAndPinMarker)
{
    Ini_Werte w;
    w.programmordner = "/p/";
    w.datenbank = "/p/Dt/bt.b";
    const QStringList z = Ini_Zeilen_bauen(w);
    const QStringList erwartet_anfang = {
        "190101", "51",         "71",    "751",   "751", "27",   "777",
        "/p/",    "/p/Dt/bt.b", "0",     "Sans",  "9",   "Sans", "9",
        "",       "0",          "0",     "0_",    "0",   "0",    "Lb_letzter_Programmstart",
        "0",      "0",          "11222", "11223", "757", "707",  "0",
        "0",      "0"};
    EXPECT_EQ(z.mid(0, 30), erwartet_anfang);

    // A bare "0" in the PIN line becomes "0_" on reading and is written back as "0_", so the value
    // is stable after one pass.
    QStringList mit_null = z;
    mit_null[17] = "0";
    EXPECT_EQ(Ini_Zeilen_lesen(mit_null).werte.pin, "0_");
    EXPECT_EQ(Ini_Zeilen_bauen(Ini_Zeilen_lesen(mit_null).werte)[17], "0_");
}

// Each case spoils one line of a good file. A faulty number falls back to the value in grund,
// while the other lines keep what the file says.
TEST(Einstellungen_Zeilen, FaultyLinesTakeTheDefaultAndEveryOtherLineIsKept)
{
    const Ini_Werte gelesen = Alle_anders();
    const QStringList gut = Ini_Zeilen_bauen(gelesen);
    // The two sizes here differ from the file's "15" and "10", so a good line wrongly replaced by
    // its default would be noticed. Fields not set here keep the defaults of Ini_Werte, hence 751
    // for a faulty text_breite.
    Ini_Werte grund;
    grund.programmordner = "/neu/";
    grund.datenbank = "/neu/Dt/bt.b";
    grund.button_groesse = "13";
    grund.texte_groesse = "9";
    // zeile counts from 0 as the list does, while the message counts from 1: the first case spoils
    // index 4 and must report "Zeile 5". ok tells whether the content is acceptable at all, since
    // text lines take anything.
    const struct {
        const char* was;
        int zeile;
        QString wert;
        bool ok;
        std::function<void(Ini_Werte&)> anders; // how the values read differ from those written
    } faelle[] = {
        {"number line holds text", 4, "abc", false, [](Ini_Werte& w) { w.text_breite = 751; }},
        {"number line empty", 16, "", false, [](Ini_Werte& w) { w.letzte_text_id = 0; }},
        {"style holds text", 21, "fett", false, [](Ini_Werte& w) { w.textschrift.stil = 0; }},
        {"line 28 holds text", 28, "x", false, [](Ini_Werte& w) { w.ohne_groessenbegrenzung = 0; }},
        {"text line may hold anything", 10, "", true, [](Ini_Werte& w) { w.textschrift.name = ""; }},
        {"size edits are text lines", 18, "abc", true, [](Ini_Werte& w) { w.button_groesse = "abc"; }},
        {"number with blanks is still read", 9, " 1 ", true, [](Ini_Werte&) {}},
    };
    for (const auto& f : faelle) {
        QStringList z = gut;
        z[f.zeile] = f.wert;
        const Ini_Leseergebnis e = Ini_Zeilen_lesen(z, grund);
        EXPECT_EQ(e.ok(), f.ok) << f.was << ": " << e.fehler.join(" | ").toStdString();
        if (!f.ok) {
            // This has to stop the test on failure, because fehler[0] is read next.
            ASSERT_EQ(e.fehler.size(), 1) << f.was;
            // Counted from 1, as an editor shows the line.
            EXPECT_TRUE(
                e.fehler[0].startsWith(QString("Zeile %1 enthält keine Zahl: \"%2\"").arg(f.zeile + 1).arg(f.wert)))
                << e.fehler[0].toStdString();
        }
        // The expectation starts from the values in the file, not from the defaults; f.anders then
        // changes just the field the case is about.
        Ini_Werte erwartet = gelesen;
        erwartet.kennzahl = 190101;
        f.anders(erwartet);
        EXPECT_EQ(e.werte, erwartet) << f.was;
    }

    // Two faults are both reported.
    QStringList zwei = gut;
    zwei[1] = "oben";
    zwei[26] = "breit";
    EXPECT_EQ(Ini_Zeilen_lesen(zwei, grund).fehler.size(), 2);
}

// The lines present count even when the file ends early, and grund fills in the rest. The error
// still reports the file as short.
TEST(Einstellungen_Zeilen, ShortFileKeepsItsLinesAndDefaultsTheMissingOnes)
{
    Ini_Werte grund;
    grund.programmordner = "/neu/";
    grund.datenbank = "/neu/Dt/bt.b";
    grund.button_groesse = "13";
    const QStringList gut = Ini_Zeilen_bauen(Alle_anders());

    // Ten lines are indexes 0 to 9, so tooltips_an at index 9 is the last value kept. The text
    // font at index 10 already comes from grund, which matches "ab Zeile 11" in the message.
    const Ini_Leseergebnis zehn = Ini_Zeilen_lesen(gut.mid(0, 10), grund);
    ASSERT_FALSE(zehn.ok());
    EXPECT_TRUE(zehn.fehler[0].contains("nur 10 Zeilen")) << zehn.fehler[0].toStdString();
    EXPECT_TRUE(zehn.fehler[0].contains("ab Zeile 11 fehlen")) << zehn.fehler[0].toStdString();
    EXPECT_EQ(zehn.werte.text_breite, 614);
    EXPECT_EQ(zehn.werte.grd_links, 16);
    EXPECT_EQ(zehn.werte.programmordner, "/opt/zettora/");
    EXPECT_EQ(zehn.werte.datenbank, "/opt/zettora/Dt/Meine Daten.reza");
    EXPECT_EQ(zehn.werte.tooltips_an, 1);
    EXPECT_EQ(zehn.werte.textschrift, Ini_Schrift());
    EXPECT_EQ(zehn.werte.letzte_text_id, 0);
    EXPECT_EQ(zehn.werte.button_groesse, "13");
    EXPECT_EQ(zehn.werte.spaltenmodus, 0);
    // Index 23, the line that can make the window size invalid, is missing here; its absence must
    // not count as the older format.
    EXPECT_TRUE(zehn.werte.fenster_gueltig);

    // Eight lines end at index 7, between the two paths: the program folder is the file's, the
    // database is the default.
    const Ini_Leseergebnis acht = Ini_Zeilen_lesen(gut.mid(0, 8), grund);
    EXPECT_EQ(acht.werte.programmordner, "/opt/zettora/");
    EXPECT_EQ(acht.werte.datenbank, "/neu/Dt/bt.b");

    // The boundary is 30 lines, because the lines from index 30 on hold no values and may be
    // absent.
    EXPECT_FALSE(Ini_Zeilen_lesen(gut.mid(0, 29)).ok());
    EXPECT_TRUE(Ini_Zeilen_lesen(gut.mid(0, 30)).ok());
    EXPECT_EQ(Ini_Zeilen_lesen({}, grund).werte, grund);
}

// "11221" at index 23 marks the older format. The list window's size is then skipped, so the
// unreadable index 25 is no fault and grd_hoehe stays at its default 757, while later lines such
// as spaltenmodus are still read.
TEST(Einstellungen_Zeilen, OlderFormatSkipsListWindowSize)
{
    QStringList z = Ini_Zeilen_bauen(Alle_anders());
    z[23] = "11221";
    z[25] = "kaputt"; // not read in this case
    const Ini_Leseergebnis e = Ini_Zeilen_lesen(z);
    ASSERT_TRUE(e.ok()) << e.fehler.join(" | ").toStdString();
    EXPECT_FALSE(e.werte.fenster_gueltig);
    EXPECT_EQ(e.werte.grd_hoehe, 757);
    EXPECT_EQ(e.werte.spaltenmodus, 3);
    // Writing the values again brings the file to the current mark.
    EXPECT_EQ(Ini_Zeilen_bauen(e.werte)[23], "11222");
}

// Both kinds of break may be mixed in one text. A break at the very end adds no empty line, but an
// empty line in the middle is kept, since each value is found by its index. Empty text gives no
// lines at all, not one empty line.
TEST(Einstellungen_Zeilen, TextSplitsAtAnyLineBreak)
{
    EXPECT_EQ(Ini_Text_zerlegen("a\r\nb\nc\n"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Ini_Text_zerlegen("a\n\nb"), QStringList({"a", "", "b"}));
    EXPECT_EQ(Ini_Text_zerlegen(""), QStringList());
}

TEST(Einstellungen_Zeilen, SavingReplacesWholeFileOrLeavesItUntouched)
{
    Testordner ordner;
    const QString datei = ordner.schreiben("RezA.ini", "alt\n");
    ASSERT_TRUE(Ini_Zeilen_speichern(datei, {"eins", "zwei", "Grüße"}));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is split before the "e" because a hex escape takes as many hex digits as follow;
    // "\x9fe" would be read as one number. The bytes are "ü" and "ß" in UTF-8.
    EXPECT_EQ(f.readAll(), QByteArray("eins\nzwei\nGr\xc3\xbc\xc3\x9f"
                                      "e\n"));
    f.close();
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList({"RezA.ini"})); // no temporary left

    // A folder that cannot be made (a file stands where it belongs) fails.
    const QString versperrt = ordner.schreiben("Dt", "kein Ordner");
    EXPECT_FALSE(Ini_Zeilen_speichern(versperrt + "/RezA.ini", {"x"}));
    EXPECT_TRUE(QFileInfo(versperrt).isFile());
}

TEST(Einstellungen_Zeilen, AFullDiskKeepsTheOldFileByteForByte)
{
    Testordner ordner;
    const QString datei = ordner.schreiben("RezA.ini", "alt\nalt\n");
    {
        // The new text needs 39 bytes with its line breaks, well over the limit of 8. The block
        // ends the guard's life before the results are read.
        Schreibgrenze grenze(8);
        // Without a limit in force the save could succeed and the test would show nothing.
        ASSERT_TRUE(grenze.gesetzt);
        EXPECT_FALSE(Ini_Zeilen_speichern(datei, {"eine lange Zeile", "noch eine lange Zeile"}));
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt\nalt\n"));
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList({"RezA.ini"}));
}
