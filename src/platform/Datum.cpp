/*
 * Formats a date and time by a pattern of letter runs, and converts dates to and from six-digit
 * yymmdd numbers. The formatter walks the pattern once, and each branch moves i past what it used.
 * Datum_als_yymmdd() builds on it, and Datum_aus_yymmdd() reverses the result for the years 2000
 * to 2099.
 */
#include "platform/Datum.h"

namespace {

QString zwei(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Length of the run starting at i, at least 1, ignoring case; i must lie inside s.
int gleiche_zeichen(const QString& s, int i)
{
    int n = 1;
    while (i + n < s.size() && s[i + n].toLower() == s[i].toLower())
        ++n;
    return n;
}

} // namespace

QString Datum_formatieren(const QString& muster, const QDateTime& zeit)
{
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    QString aus;
    // Decides what "m" means: in "hh:mm" it is the minute, in "dd.mm" the month.
    bool nach_stunde = false;
    for (int i = 0; i < muster.size();) {
        const QChar c = muster[i].toLower();
        if (c == '\'' || c == '"') {
            const int ende = muster.indexOf(muster[i], i + 1);
            // A quote without its partner takes the rest of the pattern as literal text.
            const int bis = ende < 0 ? muster.size() : ende;
            aus += muster.mid(i + 1, bis - i - 1);
            i = bis + 1;
            continue;
        }
        const int n = gleiche_zeichen(muster, i);
        if (c == 'y') {
            // Three or more letters give four digits, fewer give two: 2024 becomes "2024" or "24".
            aus += n >= 3 ? QString::number(d.year()).rightJustified(4, '0') : zwei(d.year() % 100);
            i += n;
        } else if (c == 'm') {
            const int lang = qMin(n, 2);
            const int wert = nach_stunde ? t.minute() : d.month();
            aus += lang == 2 ? zwei(wert) : QString::number(wert);
            nach_stunde = false;
            i += lang;
        } else if (c == 'd') {
            const int lang = qMin(n, 2);
            aus += lang == 2 ? zwei(d.day()) : QString::number(d.day());
            i += lang;
        } else if (c == 'h') {
            const int lang = qMin(n, 2);
            aus += lang == 2 ? zwei(t.hour()) : QString::number(t.hour());
            nach_stunde = true;
            i += lang;
            // Skips the reset at the end of the loop, which would clear the flag just set.
            continue;
        } else if (c == 'n') {
            const int lang = qMin(n, 2);
            aus += lang == 2 ? zwei(t.minute()) : QString::number(t.minute());
            i += lang;
        } else if (c == 's') {
            const int lang = qMin(n, 2);
            aus += lang == 2 ? zwei(t.second()) : QString::number(t.second());
            i += lang;
        } else if (c == 't') {
            const int lang = qMin(n, 2);
            aus += zwei(t.hour()) + ":" + zwei(t.minute());
            if (lang == 2)
                aus += ":" + zwei(t.second());
            i += lang;
        } else if (c == 'z') {
            const int lang = n >= 3 ? 3 : 1;
            aus += lang == 3 ? QString::number(t.msec()).rightJustified(3, '0') : QString::number(t.msec());
            i += lang;
        } else {
            aus += muster[i];
            ++i;
        }
        // Only blanks and colons may stand between the hour and an "m" that means minutes.
        if (c != ' ' && c != ':')
            nach_stunde = false;
    }
    return aus;
}

// Leading zeros are lost in the number: 7 March 2005 gives "050307" and so 50307.
int Datum_als_yymmdd(const QDate& tag) { return Datum_formatieren("yymmdd", QDateTime(tag, QTime(0, 0))).toInt(); }

QDate Datum_aus_yymmdd(const QString& text)
{
    // Puts the lost zeros back, so 50307 becomes "050307" again. Longer text is not cut and fails
    // the length check.
    const QString s = text.trimmed().rightJustified(6, '0');
    if (s.size() != 6)
        return QDate();
    for (QChar c : s)
        if (!c.isDigit())
            return QDate();
    // An impossible month or day gives an invalid QDate; so does empty text, which was padded to
    // "000000".
    return QDate(2000 + s.left(2).toInt(), s.mid(2, 2).toInt(), s.mid(4, 2).toInt());
}
