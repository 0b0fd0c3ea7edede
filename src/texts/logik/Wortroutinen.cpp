/*
 * Finds, cuts and splits words in plain text. Two notions of a word stand side by side: the caret
 * lookup takes a run of characters by their code, while the splitter goes by a fixed list of
 * separators. Worte_des_Textes chains the trimming, splitting and deduplication and then filters
 * the result. Apart from constant tables no state is kept.
 */
#include "texts/logik/Wortroutinen.h"

#include "datastore/Kleine_Routinen.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool ist_satzzeichen(QChar c)
{
    static const QString zeichen = QStringLiteral(",.;:\"/_)( ][<>-+~")
                                   // typographic quotation marks count as quotes too
                                   + QChar(0x201E) + QChar(0x201C) + QChar(0x201D) + QChar(0x201A) + QChar(0x2018)
                                   + QChar(0x2019) + QChar(0x00AB) + QChar(0x00BB);
    return zeichen.contains(c);
}

// Code 59 is ';', so blanks, digits, '.', '-' and ':' end a word here, while letters, '_' and '<'
// continue it.
bool ist_wortzeichen(QChar c) { return c.unicode() > 59; }

} // namespace

QString Satzzeichen_abschneiden(const QString& text)
{
    QString s = text;
    bool entfernt = true;
    // A pass takes at most one character from each end, and the loop stops after a pass without a
    // hit: "(ab)." becomes "ab)" and then "ab". The chop can empty the string, hence the second
    // test before front().
    while (entfernt && !s.isEmpty()) {
        entfernt = false;
        if (ist_satzzeichen(s.back())) {
            s.chop(1);
            entfernt = true;
        }
        if (!s.isEmpty() && ist_satzzeichen(s.front())) {
            s.remove(0, 1);
            entfernt = true;
        }
    }
    return s;
}

QString Wort_an_Position(const QString& text, int position)
{
    // A caret outside the text is moved to the nearer end, so the loops below never index out of
    // range.
    const int p = qBound(0, position, int(text.size()));
    int anfang = p;
    while (anfang > 0 && ist_wortzeichen(text[anfang - 1]))
        --anfang;
    int ende = p;
    while (ende < text.size() && ist_wortzeichen(text[ende]))
        ++ende;
    return Satzzeichen_abschneiden(text.mid(anfang, ende - anfang));
}

int Fragment_finden(const QString& text, const QString& wort, int ab)
{
    // Without this, ab - 1 would be -1, which indexOf reads as the last character.
    if (ab == 0)
        ab = 1;
    // indexOf finds an empty string at its start position, which would look like a hit.
    if (wort.isEmpty())
        return 0;
    // Compared letter by letter on the text itself: a lower-cased copy can be
    // longer (İ), and its positions would not be those of the text.
    const qsizetype p = text.indexOf(wort, ab - 1, Qt::CaseInsensitive);
    return p < 0 ? 0 : int(p) + 1;
}

void Text_in_Worte_teilen(const QString& text, QStringList& liste)
{
    static const QString trenner = QStringLiteral(" ,\n\r!?\"();:*+=/\\");
    QString wort;
    // The added blank closes the last word: "a, b" gives "a", "" and "b".
    const QString s = text + ' ';
    for (QChar c : s) {
        if (trenner.contains(c)) {
            liste << wort;
            wort.clear();
        } else {
            wort += c;
        }
    }
}

void Liste_entdoppeln(QStringList& liste)
{
    QSet<QString> gesehen;
    gesehen.reserve(liste.size());
    QStringList aus;
    aus.reserve(liste.size());
    for (const QString& eintrag : std::as_const(liste))
        if (!gesehen.contains(eintrag)) {
            gesehen.insert(eintrag);
            aus << eintrag;
        }
    liste = std::move(aus);
}

QStringList Worte_des_Textes(const QString& text, int minimum)
{
    // Needed for signed numbers: "-12" inside a text does not begin with a digit, so the digit
    // test alone would keep it.
    static const QRegularExpression ganzzahl(QStringLiteral("^[+-]?[0-9]+$"));
    QStringList worte;
    Text_in_Worte_teilen(Satzzeichen_abschneiden(text), worte);
    Liste_entdoppeln(worte);
    QStringList aus;
    for (const QString& eintrag : std::as_const(worte)) {
        const QString w = Trimmen(eintrag);
        // With a minimum of 1 or more, an empty entry leaves at the size test, before front(),
        // which needs a character. Bytes count, so "äb" measures 3.
        if (w.toUtf8().size() < minimum || ganzzahl.match(w).hasMatch() || (w.front() >= u'0' && w.front() <= u'9'))
            continue;
        aus << w;
    }
    return aus;
}
