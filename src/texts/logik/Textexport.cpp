/*
 * Builds the text form of an entry and the name of the file that takes it. Textexport_Format
 * writes a dot line, the title line and the body, then a footer with hint, category, keywords and
 * dates. Datei_analysieren recognises the first two lines and cuts the title out by position, so
 * their wording and blanks must change in both places together.
 */
#include "texts/logik/Textexport.h"

#include "datastore/Kleine_Routinen.h"
#include "platform/Ordner.h"

namespace {

// Without characters below 33 at the end.
QString rechts_trimmen(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].unicode() < 33)
        --n;
    return s.left(n);
}

// Line ends as line feeds: a stored CR LF or a lone CR would end a line of
// the file with a carriage return.
QString Zeilenenden_LF(const QString& s)
{
    QString aus = s;
    // Pairs first, otherwise the next replacement would turn one CR LF into two line feeds.
    aus.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    aus.replace(u'\r', u'\n');
    return aus;
}

const QString Doppelte_Marke = QString(38, '<');
const QString Schlussmarke = QString(10, '<');

// The string cut to at most bytes UTF-8 bytes without splitting a character.
QString utf8_kuerzen(const QString& s, int bytes)
{
    int summe = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        // A surrogate pair is measured and kept as one character; cutting between its halves would
        // leave half a character.
        const bool paar = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
        const char32_t c = paar ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i].unicode();
        const int laenge = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // Stops before the character that would pass the limit: with 199 of 200 bytes used, a
        // two-byte character no longer fits and the result has 199 bytes.
        if (summe + laenge > bytes)
            break;
        summe += laenge;
        i += paar ? 2 : 1;
    }
    return s.left(i);
}

} // namespace

QString Textexport_Format(const Exporttext& t)
{
    // The trim covers the whole head, so an empty body also loses the blank line before it. It
    // stops at the colon of the title line at the latest, which keeps the form recognisable even
    // without title and body.
    QString s = rechts_trimmen("." + QString("\n") + "Titel     :  " + t.zeile.rTitel + "\n" + "\n"
                               + Zeilenenden_LF(t.zeile.rText));
    s += "\n\n" + Doppelte_Marke + "\n" + Doppelte_Marke + "\n\n";
    if (!Trimmen(t.zeile.rHinweis).isEmpty())
        s += "<<<  Textinhalt des \"unteren Zusatzfelds:\"\n\n" + rechts_trimmen(Zeilenenden_LF(t.zeile.rHinweis))
             + "\n\n";
    s += "<<<  Zugeordnete Rubrik      :  " + t.rubrik + "\n";
    if (t.mit_schlagworten) {
        s += QStringLiteral("<<<  Zugeordnete Schlagwörter:\n");
        for (const QString& w : t.schlagworte)
            s += " " + w + " ,";
        s += "\n";
    }
    // One empty line after the keyword line, two without it.
    s += t.mit_schlagworten ? "\n" : "\n\n";
    if (!t.gedruckt.isEmpty())
        s += Schlussmarke + "\n" + "gedruckt      am :  " + Datum_lesbar(t.gedruckt) + "\n";
    s += "Text erstellt am :  " + Datum_lesbar(t.zeile.rDatumerstellt)
         + QStringLiteral("  - -  abgeändert zuletzt am : ") + Datum_lesbar(t.zeile.rDatumgeaendert) + "\n";
    s += Schlussmarke + "\n";
    return s;
}

QString Datum_lesbar(const QString& datum)
{
    const QString s = datum + "abcde";
    // Picks the parts by fixed position: "2024  01  31  09:15:00" gives "31.01.2024   09:15:00". A
    // full value has 22 characters, so the appended letters stay out of it.
    return s.mid(10, 2) + "." + s.mid(6, 2) + "." + s.mid(0, 4) + "   " + s.mid(14, 8);
}

QString Zeichen_ersetzen(const QString& alt, const QString& neu, const QString& text)
{
    QString s = text;
    return s.replace(alt, neu);
}

QString Dateiname_bereinigen(const QString& titel)
{
    static const QString sonderzeichen = QStringLiteral("-.?@;:!\"§$%&/()=\\}][{+*<>|µ `#,'«º");
    static const struct {
        const char16_t* alt;
        const char* neu;
    } umlaute[] = {{u"Ä", "Ae"}, {u"Ö", "Oe"}, {u"Ü", "Ue"}, {u"ä", "ae"}, {u"ö", "oe"}, {u"ü", "ue"}, {u"ß", "ss"}};
    QString s = titel;
    // The list holds "/", "\" and ".", so a title cannot add a folder level to the path. "Maß:
    // Größe" becomes "Maß__Größe" here and "Mass__Groesse" after the umlauts.
    for (QChar& c : s)
        if (sonderzeichen.contains(c) || c.unicode() < 32 || c.unicode() == 127)
            c = u'_';
    for (const auto& u : umlaute)
        s.replace(QString::fromUtf16(u.alt), QLatin1String(u.neu));
    return s;
}

QString Exportdateiname(const QString& ordner, const QString& stempel, const QString& titel, const QString& zusatz)
{
    // The cut comes after the cleaning, because spelling out umlauts makes the title longer. Stamp
    // 240131_0915 and title "Mein Text" give "240131_0915_Mein_Text_.txt", and with zusatz "_7"
    // "240131_0915_Mein_Text__7.txt".
    return Pfad_in_Ordner(ordner, Zeichen_ersetzen(":", "_", stempel) + "_"
                                      + utf8_kuerzen(Dateiname_bereinigen(titel), Exporttitel_Hoechstlaenge) + "_"
                                      + zusatz + ".txt");
}
