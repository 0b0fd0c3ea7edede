// Classifying files for the import.
#include "support/Testordner.h"
#include "texts/logik/Dateipruefung.h"
#include "texts/logik/Textexport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs Datei_analysieren over files made on the spot and checks how each is classed and which
// title, text, message and hint come back. The kind depends on the size, on the number of foreign
// bytes near the start, on whether the content is an export, and on the flag that admits text
// alone. The byte builders set these numbers exactly, so that both sides of the limits 50 and
// 1000000 are hit. Nur_Textzeichen, the filter that keeps text bytes, is tested by itself at the
// end.
QByteArray mal(const QByteArray& stueck, int n) { return stueck.repeated(n); }

// Bytes that are not text: 0x01.
QByteArray text_mit_fremden(int fremde, int laenge) { return mal("\x01", fremde) + mal("a", laenge - fremde); }

} // namespace

// Neighbouring rows enclose the limits: 50 foreign bytes in the first 1000 still make a text, 51
// do not; 25 umlauts give 2 * 25 = 50 and pass, 26 give 52 and fail. What fails becomes a link, or
// with nur_text set is refused as no text file.
TEST(Dateipruefung, KindsOfFiles)
{
    Testordner ordner;
    Exporttext export_text;
    export_text.zeile.rTitel = "Notiz: Einkauf";
    export_text.zeile.rText = "Milch";
    // Made by the real formatter, so recognition is tested against what an export writes, not
    // against a copied sample.
    const QByteArray exportiert = Textexport_Format(export_text).toUtf8();
    const QByteArray umlaute25 = mal("\xC3\xA4", 25) + mal("x", 2000); // UTF-8 ä: two non-text bytes each
    const QByteArray umlaute26 = mal("\xC3\xA4", 26) + mal("x", 2000);
    const struct {
        const char* name;
        QByteArray inhalt;
        bool nur_text;
        qint32 art;
    } faelle[] = {
        {"leer.txt", "", false, Art_leer},
        {"export.txt", exportiert, false, Art_Export},
        {"50.bin", text_mit_fremden(50, 1000), true, Art_Text},
        {"51.bin", text_mit_fremden(51, 1000), false, Art_Link},
        {"51_nur_text.bin", text_mit_fremden(51, 1000), true, Art_keine_Textdatei},
        {"spaeter.bin", mal("a", 1000) + mal("\x01", 500), true, Art_Text}, // only the first 1000 bytes count
        {"tabs.txt", mal("\t", 51) + "Text", false, Art_Link},
        {"umlaute25.txt", umlaute25, true, Art_Text},
        {"umlaute26.txt", umlaute26, false, Art_Link},
        {"latin1.txt", mal("\xE4", 60) + "\n", false, Art_Link}, // Windows-1252 ä: two UTF-8 bytes each
        {"genau_1MB.txt", mal("z", 1000000), false, Art_Text},
        {"ueber_1MB.txt", mal("z", 1000001), false, Art_Text_gross},
        {"ueber_1MB.bin", text_mit_fremden(100, 1000001), false, Art_Link_gross},
        {"ueber_1MB_nur_text.bin", text_mit_fremden(100, 1000001), true, Art_keine_Textdatei_gross},
        {"export_ueber_1MB.txt", exportiert + mal("y", 1000000), false, Art_Text_gross}, // never taken whole
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = ordner.schreiben(f.name, f.inhalt);
        const Funktions_Rueck_globl0 r = Datei_analysieren(pfad, "261215_0941", f.nur_text, "1Key_001");
        EXPECT_EQ(r.Dateiart, f.art);
    }
    // A missing path gets a kind of its own and does not throw, unlike the folder further down.
    EXPECT_EQ(Datei_analysieren(ordner.datei("fehlt.txt"), "s", false, "k").Dateiart, Art_fehlt);
}

TEST(Dateipruefung, TitleBodyAndHintOfEachKind)
{
    Testordner ordner;
    const QString klein = ordner.schreiben("klein.txt", "Zeile eins\r\nZeile zwei");
    Funktions_Rueck_globl0 r = Datei_analysieren(klein, "261215_0941", false, "Kenn");
    EXPECT_EQ(r.Dateiart, Art_Text);
    EXPECT_EQ(r.Titel, "0_klein.txt__261215_0941");
    // CR LF has become LF, and the last line, written without a line end, has gained one.
    EXPECT_EQ(r.Text, "Zeile eins\nZeile zwei\n");
    EXPECT_EQ(r.Meldung, "Dies ist eine Textdatei kleiner als 1MB.");
    EXPECT_TRUE(r.Hinweis.startsWith(QStringLiteral(" Diesen Texteintrag finden Sie zukünftig leicht mit Hilfe des "
                                                    "Key-Worts oder des Zeitstempels!\n Keywort: **->  Kenn  <-**  "
                                                    "      Zeitstempel: **->  261215_0941  <-**\n\n Mit \"F4\"")));
    EXPECT_TRUE(r.Hinweis.contains("->  " + klein + "\nDem Titel wird \"0_\" vorangestellt"));

    Exporttext e;
    e.zeile.rTitel = "Notiz: Einkauf";
    e.zeile.rText = "Milch";
    e.rubrik = "Haushalt";
    r = Datei_analysieren(ordner.schreiben("e.txt", Textexport_Format(e).toUtf8()), "261215_0941", false, "k");
    EXPECT_EQ(r.Dateiart, Art_Export);
    // Colon and space each turn into an underscore, hence the two between the words; the later
    // pair separates the time stamp.
    EXPECT_EQ(r.Titel, "0_Notiz__Einkauf__261215_0941");
    EXPECT_TRUE(r.Text.startsWith("Milch\n\n<<<<")) << qPrintable(r.Text);
    EXPECT_TRUE(r.Text.contains("Zugeordnete Rubrik      :  Haushalt"));
    EXPECT_EQ(r.Meldung, "Diese Datei stammt aus einem \"Zettora\"-Eintrag.");

    // The 200 foreign bytes stand at the front, over the 50 allowed, and 200000 bytes are below
    // the limit for large files: a plain link results.
    r = Datei_analysieren(ordner.schreiben("bild.png", text_mit_fremden(200, 200000)), "261215_0941", false, "k");
    EXPECT_EQ(r.Dateiart, Art_Link);
    EXPECT_EQ(r.Titel, "0_bild.png__261215_0941");
    EXPECT_TRUE(r.Text.startsWith(" Dies ist keine reine Textdatei!!\n Es ist deshalb nur der Link"));
    EXPECT_TRUE(r.Text.endsWith("->  " + ordner.datei("bild.png")));

    // Same file, but text alone is admitted: the link is refused too, and hint and text stay
    // empty.
    r = Datei_analysieren(ordner.datei("bild.png"), "261215_0941", true, "k");
    EXPECT_EQ(r.Dateiart, Art_keine_Textdatei);
    EXPECT_EQ(r.Hinweis, "");
    EXPECT_EQ(r.Text, "");
}

TEST(Dateipruefung, AFolderCannotBeReadAsAFile)
{
    Testordner ordner;
    QDir().mkdir(ordner.datei("unter"));
    EXPECT_THROW(Datei_analysieren(ordner.datei("unter"), "s", false, "k"), Datei_unlesbar);
}

TEST(Dateipruefung, OnlyTextBytesStay)
{
    // Tab, tilde, 0x7F and 0x01 go, line ends stay. The single-byte umlaut 0xE4 is kept, while
    // both bytes of the UTF-8 form, 0xC3 0xA4, are dropped.
    EXPECT_EQ(Nur_Textzeichen(QByteArray("a\tb\nc\rd}~\x7f\xC4\xD6\xDC\xE4\xF6\xFC\xC3\xA4\x01")),
              QByteArray("ab\nc\rd}\xC4\xD6\xDC\xE4\xF6\xFC"));
}
