// The export form of a text, its file name and the readable date.
#include "support/Testordner.h"
#include "texts/logik/Textexport.h"
#include "texts/logik/Textexport_Datei.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as "<fehlt>", so a later check on its content fails with a
// visible value and is not mistaken for an empty file.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<fehlt>");
}

// The body has blanks before its first line and blank lines after its last, so the tests can tell
// which of them the export keeps. Both dates are in the stored form, with two blanks between the
// parts.
Exporttext Beispiel()
{
    Exporttext e;
    e.zeile.rTitel = "Notiz";
    e.zeile.rText = "  Erste Zeile\nzweite Zeile\n\n  \n";
    e.rubrik = "#keine Rubrik zugeordnet";
    e.zeile.rDatumerstellt = "2026  12  15  09:41:07";
    e.zeile.rDatumgeaendert = "2026  12  16  10:00:00";
    return e;
}

// The export puts two of these lines directly below each other after the body.
const QString Lang(38, '<');

} // namespace

TEST(Textexport, FileNamesAreCleaned)
{
    // Each replaced character gives its own underscore: " & " becomes three, and "../../" becomes
    // six, which leaves no folder separator in the name. Umlauts and ß become two letters, while
    // é, ~ and ^ stay as they are.
    const struct {
        const char* titel;
        const char* name;
    } faelle[] = {
        {"Ärger/Öl & Süß?", "Aerger_Oel___Suess_"},
        {"Notiz: Einkauf", "Notiz__Einkauf"},
        {"a-b.c@d;e!f\"g§h$i%j(k)l=m\\n}o]p[q{r+s*t<u>v|wµx`y#z,1'2«3º4",
         "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s_t_u_v_w_x_y_z_1_2_3_4"},
        {"../../etc/passwd", "______etc_passwd"},
        {"Tab\tNeu\nZeile\x7f", "Tab_Neu_Zeile_"},
        {"ÄÖÜäöüß é ~^", "AeOeUeaeoeuess_é_~^"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(Dateiname_bereinigen(QString::fromUtf8(f.titel)), QString::fromUtf8(f.name));
    }
}

TEST(Textexport, ReadableDate)
{
    // A date without its time is not refused: letters stand where the time is missing ("cde"). An
    // empty date still gives both dots, with "abcd" in the place of the year.
    const struct {
        const char* datum;
        const char* lesbar;
    } faelle[] = {
        {"2026  12  15  09:41:07", "15.12.2026   09:41:07"},
        {"2026  01  05  07:03:09", "05.01.2026   07:03:09"},
        {"2026  01  05", "05.01.2026   cde"},
        {"", "..abcd   "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datum_lesbar(f.datum), f.lesbar) << f.datum;
}

TEST(Textexport, ExportFormLineByLine)
{
    // Print folder, no hint, only the default keyword.
    Exporttext druck = Beispiel();
    // A print date adds the "gedruckt" line and a second row of ten '<' above it. The copy below
    // leaves it unset and has only the closing row.
    druck.gedruckt = "2026  12  17  08:00:00";
    // The blanks before "Erste Zeile" stay, while the blank lines at the end of the body shrink to
    // one. The last, empty entry shows that the export ends with a line break.
    EXPECT_EQ(Textexport_Format(druck).split('\n'),
              QStringList({".", "Titel     :  Notiz", "", "  Erste Zeile", "zweite Zeile", "", Lang, Lang, "",
                           "<<<  Zugeordnete Rubrik      :  #keine Rubrik zugeordnet", "", "", QString(10, '<'),
                           "gedruckt      am :  17.12.2026   08:00:00",
                           QStringLiteral("Text erstellt am :  15.12.2026   09:41:07  - -  abgeändert zuletzt am : "
                                          "16.12.2026   10:00:00"),
                           QString(10, '<'), ""}));

    // Backup folder, with hint and keywords, empty body.
    Exporttext kopie = Beispiel();
    // A body of white space only leaves no line of its own: the two long lines follow the empty
    // line under the title.
    kopie.zeile.rText = " \n\n";
    kopie.zeile.rHinweis = "Hinweis\nzwei \n\n";
    kopie.mit_schlagworten = true;
    // Every keyword is followed by " ,", the last one too, hence " Alpha , Beta ,".
    kopie.schlagworte = {"Alpha", "Beta"};
    EXPECT_EQ(
        Textexport_Format(kopie).split('\n'),
        QStringList({".", "Titel     :  Notiz", "", Lang, Lang, "", "<<<  Textinhalt des \"unteren Zusatzfelds:\"", "",
                     "Hinweis", "zwei", "", "<<<  Zugeordnete Rubrik      :  #keine Rubrik zugeordnet",
                     QStringLiteral("<<<  Zugeordnete Schlagwörter:"), " Alpha , Beta ,", "",
                     QStringLiteral("Text erstellt am :  15.12.2026   09:41:07  - -  abgeändert zuletzt am : "
                                    "16.12.2026   10:00:00"),
                     QString(10, '<'), ""}));

    // A hint of blanks only has no block.
    Exporttext leer = Beispiel();
    leer.zeile.rHinweis = "  \n ";
    EXPECT_FALSE(Textexport_Format(leer).contains("Zusatzfelds"));
}

TEST(Textexport, FileNameKeepsOtherExportsAndStaysShort)
{
    Testordner ordner;
    // The folder path ends with a delimiter; the expected names and chopped(1) below rely on that.
    const QString d = ordner.pfad();
    // One delimiter between folder and name, whether the folder ends with one or not.
    EXPECT_EQ(Exportdateiname(d, "261215_0941", "Notiz: Einkauf"), d + "261215_0941_Notiz__Einkauf_.txt");
    EXPECT_EQ(Exportdateiname(d.chopped(1), "261215_0941", "Notiz: Einkauf"), d + "261215_0941_Notiz__Einkauf_.txt");

    Exporttext e = Beispiel();
    e.zeile.rTitel = "Gleich";
    // The last argument enters the name only when another text already holds the plain one: "7"
    // gets "Gleich_.txt", then "8" gets "Gleich__8.txt".
    const QString erste = Exportdatei_schreiben(d, "261215_0941", e, "7");
    EXPECT_EQ(erste, d + "261215_0941_Gleich_.txt");
    e.zeile.rText = "anderer Text";
    const QString zweite = Exportdatei_schreiben(d, "261215_0941", e, "8");
    EXPECT_EQ(zweite, d + "261215_0941_Gleich__8.txt");
    EXPECT_TRUE(lesen(erste).contains("Erste Zeile"));
    EXPECT_TRUE(lesen(zweite).contains("anderer Text"));
    // The same text again in the same minute replaces its file.
    e.zeile.rText = "dritter Text";
    EXPECT_EQ(Exportdatei_schreiben(d, "261215_0941", e, "8"), zweite);
    EXPECT_TRUE(lesen(zweite).contains("dritter Text"));
    // Hidden files are counted too, so a leftover helper file of the writing would show up here.
    EXPECT_EQ(QDir(d).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A long title of two-byte characters is cut whole, below the file system's 255 bytes.
    const QString name = QFileInfo(Exportdateiname(d, "261215_0941", QString(300, QChar(0x00E9)))).fileName();
    EXPECT_LE(name.toUtf8().size(), 255);
    // The limit counts UTF-8 bytes, and é takes two, so half as many characters remain.
    EXPECT_EQ(name, "261215_0941_" + QString(Exporttitel_Hoechstlaenge / 2, QChar(0x00E9)) + "_.txt");
    // The "a" takes one byte of the limit. Integer division then drops a remaining single byte,
    // because half an é must not be written.
    const QString ungerade = QFileInfo(Exportdateiname(d, "s", "a" + QString(300, QChar(0x00E9)))).fileName();
    EXPECT_EQ(ungerade, "s_a" + QString((Exporttitel_Hoechstlaenge - 1) / 2, QChar(0x00E9)) + "_.txt");
    e.zeile.rTitel = QString(300, QChar(0x00E9));
    EXPECT_TRUE(QFile::exists(Exportdatei_schreiben(d, "261215_0941", e, "9")));

    // A missing folder is made; one that cannot be made (a file stands there) fails.
    EXPECT_TRUE(QFile::exists(Exportdatei_schreiben(d + "fehlt/auch/", "261215_0941", e, "9")));
    const QString datei = ordner.schreiben("datei", "x");
    // The failure arrives as an exception, so a caller cannot take a returned name for a written
    // file.
    EXPECT_THROW(Exportdatei_schreiben(datei + "/", "261215_0941", e, "9"), std::runtime_error);
}
