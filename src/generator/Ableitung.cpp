/*
 * Derives a password from word, length and character pool by hashing, with no random part, so the
 * same input gives the same output. Passwort_erzeugen sets the number n and calls
 * Passwort_generieren, which turns digits of chained SHA-256 texts into character codes. The added
 * texts, the order in which strings are joined and the block size all enter the result, so
 * changing one of them gives other passwords for the same words.
 */
#include "generator/Ableitung.h"

#include "platform/Digests.h"

const QString Hash_Zusatz_1 = QStringLiteral("R4#qm!T");
const QString Hash_Zusatz_2 = QStringLiteral("Lm9$vQ2&kT7pZ\u00A7xB4nW8rJ1yH6cF3gD5sE");
const QString Hash_Zusatz_3 = QStringLiteral("a\u00A7T\u00A7\u00F6w2K");
const QString Laengen_Zusatz = QStringLiteral("Lz#4");

const QString Meldung_Wort_zu_kurz = QStringLiteral("Mindestlänge des Passworts: 4 Zeichen");
const QString Meldung_keine_Passwort_Zeichen = QStringLiteral(
    "Die Passwort-Zeichen enthalten kein einziges verwendbares Zeichen, daher kann kein Passwort entstehen.\n\n"
    "Verwendet werden nur die Buchstaben A bis Z und a bis z (ohne Umlaute und ß), die Ziffern 0 bis 9, das "
    "Leerzeichen und die Zeichen  ! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _ `\n\n"
    "Bitte legen Sie die Passwort-Zeichen neu fest.");

namespace {

constexpr int Max_Schritte = 30000;
constexpr int Blockende = 50;
constexpr int Min_Ziffern = 60;

QString Zahl(qint64 z) { return QString::number(z); }

} // namespace

QString XxString_SHA_256(const QString& text) { return SHA256_Text(text); }

// Compares with 0 to 9 directly; QChar::isDigit would let digits of other scripts through.
QString ExtractNumbers(const QString& text)
{
    QString ziffern;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            ziffern += c;
    return ziffern;
}

QString Wort_trimmen(const QString& wort)
{
    qsizetype anfang = 0;
    qsizetype ende = wort.size();
    while (anfang < ende && wort.at(anfang).unicode() <= 32)
        ++anfang;
    while (ende > anfang && wort.at(ende - 1).unicode() <= 32)
        --ende;
    return wort.mid(anfang, ende - anfang);
}

int Byte_Laenge(const QString& text) { return int(text.toUtf8().size()); }

bool Wort_zu_kurz(const QString& wort, int laenge) { return Byte_Laenge(Wort_trimmen(wort) + Zahl(laenge)) < 5; }

bool Pool_hat_Passwort_Zeichen(const QString& pool)
{
    for (const QChar c : pool)
        if (c.unicode() >= 32 && c.unicode() <= 122)
            return true;
    return false;
}

QString Passwort_generieren(const QString& wort, int n, int laenge, const QString& pool, const Melder& melden)
{
    if (Wort_zu_kurz(wort, laenge)) {
        melden(Meldung_Wort_zu_kurz);
        return QString();
    }
    // Without a drawable character the loop would run its full course for nothing.
    if (!Pool_hat_Passwort_Zeichen(pool)) {
        melden(Meldung_keine_Passwort_Zeichen);
        return QString();
    }
    const QString w = Wort_trimmen(wort) + Zahl(laenge);

    QString aus;
    QString a = XxString_SHA_256(w + Hash_Zusatz_1 + Zahl(n)) + Zahl(laenge);
    QString b;
    QString e;
    int p = 0; // 0: a new block starts
    int k = 0;
    for (;;) {
        if (p == 0) {
            const QString t = XxString_SHA_256(a + Hash_Zusatz_2);
            b = t + Zahl(n) + Zahl(laenge) + pool;
            b = XxString_SHA_256(b + Hash_Zusatz_3 + Zahl(k) + pool + Zahl(k) + pool) + b;
            e = ExtractNumbers(b);
            // b contains the digits of n and laenge, so e is not empty here and the doubling comes
            // to an end.
            do
                e += e;
            while (e.size() <= Min_Ziffern);
            p = 1;
        }
        // Three digits form one code: "065" is 65, an "A", taken if the pool has it; "200" lies
        // above 122 and is dropped.
        const int v = e.mid(p - 1, 3).toInt();
        if (v >= 32 && v <= 122 && pool.contains(QChar(v)))
            aus += QChar(v);
        p += 3;
        ++k;
        // Triples start at 1, 4 and so on up to 49, and the step to 52 ends the block. A block
        // thus gives 17 triples from 51 digits, which the more than 60 digits of e cover.
        if (p > Blockende) {
            a = b;
            p = 0;
        }
        // k counts triples, not characters. A pool with a single usable character is hit by
        // roughly one triple in a thousand, so the step limit can end the loop with fewer than
        // laenge characters.
        if (k > Max_Schritte || aus.size() >= laenge)
            break;
    }
    return aus;
}

QString Passwort_erzeugen(const QString& wort, int laenge, const QString& pool, const QString& seed_alphabet,
                          const Melder& melden)
{
    int wiederholungszaehler = 0;
    // n counts the untrimmed word: "haus" gives 4 + 4 = 8, "haus " gives 9, so a blank at the end
    // changes the password although the hashed word is trimmed.
    QString aus = Passwort_generieren(wort, Byte_Laenge(wort) + int(Laengen_Zusatz.size()), laenge, pool, melden);
    // A refused word must not reach the retry: "ab" with length 81 is refused, yet "ab101" would
    // pass the length check and give a password.
    if (Wort_zu_kurz(wort, laenge) || !Pool_hat_Passwort_Zeichen(pool))
        return aus; // refused: no retry, also in the seed mode
    if (!aus.contains(u'9') && pool == seed_alphabet) {
        wiederholungszaehler += 101;
        // "haus" is retried as "haus101" with n = 4, and this result stands even if it has no "9"
        // either.
        aus = Passwort_generieren(wort + Zahl(wiederholungszaehler), Byte_Laenge(wort), laenge, pool, melden);
    }
    return aus;
}
