/*
 * Turns a path into the title, body and hint of a new text, or into a kind that makes no text.
 * Datei_analysieren settles missing and empty files first, then reads the content whole or only
 * its beginning, splits it into lines and tests for an exported entry, for plain text and for
 * size. The kind decides whether the body holds the file's own words or just a link to it. An
 * existing file that cannot be read ends in Datei_unlesbar instead of a kind.
 */
#include "texts/logik/Dateipruefung.h"

#include "datastore/Kleine_Routinen.h"
#include "platform/Kodierung.h"
#include "texts/logik/Textexport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A large file is classified by its beginning: enough bytes for 1000 bytes
// of text in any encoding the reader knows.
constexpr qint64 Anfang_grosser_Datei = 4096;
constexpr int Probe_Bytes = 1000;
// A count, not a share: 50 dropped bytes still pass and 51 do not, so a probe of 50 bytes or fewer
// passes whatever it holds.
constexpr int Hoechstens_Nicht_Text = 50;

QByteArray lesen(const QString& pfad, qint64 hoechstens)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Datei_unlesbar(pfad);
    const QByteArray b = f.read(hoechstens);
    // A failed read gives back a short or empty array, so only the error state tells it from a
    // short file.
    if (f.error() != QFileDevice::NoError)
        throw Datei_unlesbar(pfad);
    return b;
}

// A beginning cut inside a UTF-8 sequence loses that partial sequence, so
// the cut does not turn UTF-8 into another encoding.
QByteArray ohne_angeschnittenes_Zeichen(const QByteArray& b)
{
    qsizetype ende = b.size();
    // Looks back at most 3 bytes, as a UTF-8 sequence has no more than 3 continuation bytes. A
    // beginning that ends in E2 82 meets the lead byte E2 at zurueck 2; it announces 3 bytes, so
    // both go. With E2 82 AC the sequence is complete at zurueck 3 and stays.
    for (int zurueck = 1; zurueck <= 3 && ende - zurueck >= 0; ++zurueck) {
        const auto c = static_cast<unsigned char>(b[ende - zurueck]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte
        if (c >= 0xC0) {
            const int laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (laenge > zurueck)
                return b.left(ende - zurueck);
        }
        break;
    }
    return b;
}

// The lines of a text as a string list reads them (CR LF, LF or CR end a line).
QStringList Zeilen(const QString& text)
{
    QString s = text;
    // CR LF goes first, otherwise each pair would become two line ends.
    s.replace("\r\n", "\n").replace('\r', '\n');
    // Only one final line end is dropped, so a text ending in two line feeds keeps an empty last
    // line.
    if (s.endsWith('\n'))
        s.chop(1);
    return s.isEmpty() ? QStringList() : s.split('\n');
}

// Puts a line feed after each line, the last one included, whether or not the file had one there.
QString verbunden(const QStringList& zeilen)
{
    QString s;
    for (const QString& z : zeilen)
        s += z + '\n';
    return s;
}

const QString Nur_Link =
    QStringLiteral(" Es ist deshalb nur der Link zu dieser Datei als Texthinweis in der Datenbank gespeichert.");

} // namespace

Datei_unlesbar::Datei_unlesbar(const QString& pfad)
    : std::runtime_error(QStringLiteral("Die Datei kann nicht gelesen werden:\n%1").arg(pfad).toStdString())
{
}

// Control characters other than LF and CR are dropped, a tab (9) too. Datei_analysieren uses only
// the loss in length, as the count of bytes that are not text.
QByteArray Nur_Textzeichen(const QByteArray& bytes)
{
    QByteArray aus;
    aus.reserve(bytes.size());
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 10 || u == 13 || (u >= 32 && u <= 125) || u == 196 || u == 214 || u == 220 || u == 228 || u == 246
            || u == 252)
            aus += c;
    }
    return aus;
}

// The early returns for missing, empty and refused files leave Hinweis empty, and Titel does not
// get its "0_" there.
Funktions_Rueck_globl0 Datei_analysieren(const QString& pfad, const QString& stempel, bool nur_textdateien,
                                         const QString& kennung)
{
    Funktions_Rueck_globl0 r;
    const QString link = QStringLiteral("\n\n Mit \"F4\" können Sie aber diesen Link jederzeit öffnen und manuell in "
                                        "\"Zettora\" einlesen (sh. \"Handbuch\").")
                         + "\n"
                         + QStringLiteral(" [F4] funktioniert aber nur, wenn der Link keine Leerzeichen enthält!")
                         + "\n" + " Der Link zu dieser Datei:" + "\n" + "->  " + pfad;

    const QFileInfo info(pfad);
    if (!info.exists()) {
        r.Dateiart = Art_fehlt;
        r.Meldung = "Diese Datei gibt es nicht??";
        return r;
    }
    const qint64 groesse = info.size();
    if (groesse == 0) {
        r.Dateiart = Art_leer;
        r.Meldung = "Dies ist eine leere Datei!!";
        return r;
    }
    const bool klein = groesse <= Groesste_Textdatei;
    const QString inhalt = klein ? Bytes_als_UTF8(lesen(pfad, groesse))
                                 : Bytes_als_UTF8(ohne_angeschnittenes_Zeichen(lesen(pfad, Anfang_grosser_Datei)));
    QStringList zeilen = Zeilen(inhalt);
    // Two blank filler lines let the export test read index 0 and 1 even when the file has fewer
    // lines; zeilen itself stays as read.
    const QStringList mit_fuellern = zeilen + QStringList{QString(13, ' '), QString(13, ' ')};

    // A large file is never taken whole, so it is linked even when it was exported.
    if (klein && mit_fuellern[0] == "." && mit_fuellern[1].startsWith("Titel     :")) {
        // The blank fillers cannot match the test, so zeilen has both lines here and clearing
        // index 0 and 1 is in range.
        r.Dateiart = Art_Export;
        r.Meldung = "Diese Datei stammt aus einem \"Zettora\"-Eintrag.";
        // The label up to the colon takes 11 characters and the first blank the 12th; the second
        // blank is left to the outer Trimmen. It must go before the cleaning, which would make it
        // "_". "Titel     :  Mein Text" with the stamp 240131_0915 ends up as
        // "0_Mein_Text__240131_0915".
        r.Titel = Dateiname_bereinigen(Trimmen(Trimmen(mit_fuellern[1]).mid(12) + "__" + stempel));
        zeilen[0].clear();
        zeilen[1].clear();
        r.Text = Trimmen(verbunden(zeilen));
    } else {
        const QByteArray probe = zeilen.join('\n').toUtf8().left(Probe_Bytes);
        const bool text = probe.size() - Nur_Textzeichen(probe).size() <= Hoechstens_Nicht_Text;
        r.Titel = Trimmen(info.fileName() + "__" + stempel);
        if (!text) {
            if (nur_textdateien) {
                r.Dateiart = klein ? Art_keine_Textdatei : Art_keine_Textdatei_gross;
                r.Meldung = "Dies ist keine reine Textdatei!";
                return r;
            }
            if (klein) {
                r.Dateiart = Art_Link;
                r.Meldung = " Dies ist keine reine Textdatei!!";
                r.Text = r.Meldung + "\n" + Nur_Link + "\n" + link;
            } else {
                r.Dateiart = Art_Link_gross;
                r.Meldung = "Dies ist keine reine Textdatei!\nDer Link zu dieser Datei wird gespeichert";
                r.Text = QStringLiteral(" Diese Datei ist größer als 1 MB. Außerdem ist dies keine reine Textdatei!")
                         + "\n" + Nur_Link + "\n" + link;
            }
        } else if (klein) {
            r.Dateiart = Art_Text;
            r.Meldung = "Dies ist eine Textdatei kleiner als 1MB.";
            r.Text = verbunden(zeilen);
        } else {
            r.Dateiart = Art_Text_gross;
            r.Meldung = QStringLiteral("Die ist eine Textdatei, aber ziemlich groß ( > 1MB ), so dass zunächst nur der "
                                       "Link gespeichert wird.");
            r.Text = QStringLiteral(" Diese Textdatei ist größer als 1 MB.") + "\n" + Nur_Link + "\n" + "\n"
                     + QStringLiteral(" Mit \"F4\" können Sie aber diesen Link jederzeit öffnen") + "\n"
                     + QStringLiteral(" und manuell in \"Zettora\" einkopieren. (sh. \"Handbuch\")") + link;
        }
    }
    r.Titel = "0_" + Trimmen(r.Titel);
    r.Hinweis =
        QStringLiteral(" Diesen Texteintrag finden Sie zukünftig leicht mit Hilfe des Key-Worts oder des "
                       "Zeitstempels!")
        + "\n" + " Keywort: **->  " + kennung + "  <-**        Zeitstempel: **->  " + stempel + "  <-**" + link + "\n"
        + QStringLiteral("Dem Titel wird \"0_\" vorangestellt, damit eingelesene Files leicht erkennbar bleiben. "
                         "Sie können den Titel jederzeit nach Ihren Wünschen bearbeiten.");
    return r;
}
