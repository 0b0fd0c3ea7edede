#include "crypto/logik/Zeilentausch.h"

#include "crypto/logik/Zeilen.h"
#include "platform/Digests.h"

namespace {

// Fixed values of the scramble. They are part of the stored format: texts
// and files scrambled with other values cannot be unscrambled, so they never
// change. D = digits of SHA-256(pass phrase), positions counted from 1.
//   prefix length a = 5 + value of D[1]   (5..14)
//   swap length   b = 10 + value of D[2]  (10..19); 14 + 2 * 19 = 52 <= 64
//   after each line i grows by 1, then by 1, 1, 2, 3 for each of the
//   thresholds 4, 9, 16, 25 that i (as already grown) exceeds.
// A digit missing from D (SHA-256 text with fewer than two digits, or the
// empty pass phrase, whose SHA-256 text is empty) counts as 0.
constexpr int Praefix_Basis = 5;
constexpr int Praefix_Ziffer = 1;
constexpr int Tausch_Basis = 10;
constexpr int Tausch_Ziffer = 2;
constexpr int Schwellen[4] = {4, 9, 16, 25};
constexpr int Zusatzschritte[4] = {1, 1, 2, 3};
constexpr int Armour_Zeilenlaenge = 64;

int ziffer(const QString& d, int position) { return position <= d.size() ? d.at(position - 1).digitValue() : 0; }

} // namespace

QString Nur_Ziffern_behalten(const QString& text)
{
    QString ziffern;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern += c;
    return ziffern;
}

QStringList PGP_Block_extrahieren(const QStringList& zeilen)
{
    // The armour line opens its line; a title line that merely holds the words is no start.
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).trimmed().startsWith(QLatin1String("-----BEGIN PGP MESSAGE-----")))
            return zeilen.mid(i);
    return {};
}

Zeilentausch_Ergebnis Zeilentausch_berechnen(const QString& passphrase, const QString& text)
{
    const QString d = Nur_Ziffern_behalten(SHA256_Text(passphrase));
    const int a = Praefix_Basis + ziffer(d, Praefix_Ziffer);
    const int b = Tausch_Basis + ziffer(d, Tausch_Ziffer);

    if (!text.contains(QLatin1String("-----BEGIN PGP MESSAGE-----")))
        return {Zeilentausch_Ergebnis::Keine_Armour, QString()};
    QStringList block = PGP_Block_extrahieren(Zeilen_teilen(text));
    if (block.size() < 2)
        return {Zeilentausch_Ergebnis::Block_zu_kurz, QString()};
    qsizetype i = 1;
    do {
        QString& zeile = block[i];
        if (zeile.size() == Armour_Zeilenlaenge)
            zeile = zeile.left(a) + zeile.mid(a + b, b) + zeile.mid(a, b) + zeile.mid(a + 2 * b);
        ++i;
        for (int k = 0; k < 4; ++k)
            if (i > Schwellen[k])
                i += Zusatzschritte[k];
    } while (i < block.size());
    return {Zeilentausch_Ergebnis::Getauscht, Zeilen_verbinden(block)};
}
