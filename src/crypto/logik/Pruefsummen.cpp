/*
 * Computes a file's digests and lays them out as a report to sign. The two steps are separate:
 * Pruefsummen_lesen does the slow reading, and Pruefsummen_Bericht_bilden only assembles lines
 * from its result, the path, the size and the time. What joins them is the order of the digests,
 * which has to be the same in the algorithm list, the labels and the result.
 */
#include "crypto/logik/Pruefsummen.h"

#include "platform/Datum.h"
#include "platform/Digests.h"

#include <gcrypt.h>

namespace {

// The percent-encoded form goes into the hint lines, the readable one into the report's text.
const QString Artikel_Pruefsumme = QStringLiteral("https://de.wikipedia.org/wiki/Pr%C3%BCfsumme");
const QString Artikel_Pruefsumme_lesbar = QStringLiteral("https://de.wikipedia.org/wiki/Prüfsumme");
const QString Artikel_Hashfunktion = QStringLiteral("https://de.wikipedia.org/wiki/Hashfunktion");

// The order of the report's lines; MD5 is written in lower case.
const QList<int> Algorithmen{GCRY_MD_MD5, GCRY_MD_SHA1, GCRY_MD_SHA256, GCRY_MD_RMD160, GCRY_MD_TIGER1};

// Matched to Algorithmen by index, so an algorithm added or moved there needs the same change here
// and in the report's loop bound of 5.
const char* const Beschriftungen[] = {"  MD5:", "  SHA_1:", "  SHA_256:", "  RP_160:", "  Tiger:"};

void leer(QStringList& z, int n)
{
    for (int i = 0; i < n; ++i)
        z << QString();
}

} // namespace

QStringList Pruefsummen_lesen(QIODevice& datei, qint64 laenge, const Digest_Verlauf& verlauf)
{
    QStringList d = Digests_lesen(datei, laenge, Algorithmen, verlauf);
    // Index 0 is MD5 because it stands first in Algorithmen; the list must hold at least that
    // entry.
    d[0] = d[0].toLower();
    return d;
}

Pruefsummen_Bericht Pruefsummen_Bericht_bilden(const QString& pfad, qint64 groesse,
                                               const std::optional<QStringList>& digests, const QDateTime& jetzt)
{
    // Formatted once, so that the title and the text show the same time.
    const QString zeit = Datum_formatieren(QStringLiteral("dd.mm.yyyy tt"), jetzt);
    Pruefsummen_Bericht b;
    b.titel = QStringLiteral("Prüfsummen   ( ") + zeit + QStringLiteral(" )");
    b.hinweis = {QStringLiteral("  Links:           (Mit Maus-Cursor anwählen und dann -> [F4])"),
                 QStringLiteral("  ") + Artikel_Pruefsumme + QLatin1Char(' '),
                 QStringLiteral("  ") + Artikel_Hashfunktion,
                 QStringLiteral("  Schlüsselworte(für die assoziative Suche): Hash, Prüfsumme, MD5, SHA ")};

    QStringList& t = b.text;
    t << QStringLiteral(".") << QStringLiteral("   Prüfsummen (Hash-Codes) der Datei:")
      << QStringLiteral("   -> ") + pfad
      << QStringLiteral("   erstellt   : ") + zeit + QStringLiteral("    Datei-Größe: ") + QString::number(groesse);
    for (int i = 0; i < 5; ++i)
        t << QString() << QLatin1String(Beschriftungen[i])
          << QStringLiteral("  ") + (digests ? digests->value(i) : QString());
    leer(t, 3);
    t << QStringLiteral("  Hiermit bestätige(n) ich(wir), dass ich(wir) meine (unsere) Unterschrift(en) unter dieses "
                        "Blatt Papier");
    leer(t, 2);
    t << QStringLiteral("  heute, am ................... um ............... Uhr gesetzt habe(n).");
    // Leaves room for the handwritten signatures above the dotted line.
    leer(t, 5);
    t << QStringLiteral("  ") + QString(112, QLatin1Char('.'));
    leer(t, 3);
    t << QStringLiteral("  (Wenn irgendwann in der Zukunft mit irgend einer Datei dieselben Hash-Codes erzeugt werden "
                        "können, so ist damit")
      << QStringLiteral("  zweifelsfrei erwiesen, dass diese Datei mit der heute hier oben genannten Datei absolut "
                        "identisch ist.")
      << QStringLiteral("  Dies könnte interessant sein für Dokumente jeglicher Art, bei denen Sie zu einem beliebigen "
                        "späteren Zeitpunkt")
      << QStringLiteral("  nachweisen müssen, dass dieses Dokument absolut unverändert vorliegt.");
    leer(t, 1);
    t << QStringLiteral("  Diesen Text können Sie jetzt wie gewohnt noch nach Ihren Wünschen anpassen, verändern und "
                        "auch ausdrucken)");
    leer(t, 1);
    // The addresses are repeated here because the hint lines are a separate field and not part of
    // this text.
    t << QStringLiteral("  ") + Artikel_Pruefsumme_lesbar + QLatin1Char(' ')
      << QStringLiteral("  ") + Artikel_Hashfunktion
      << QStringLiteral("  (Nach dem Abspeichern können Sie die genannten Wikipedia-Artikel einfach mit [F4] aufrufen. "
                        "[sh. Handbuch])");
    leer(t, 1);
    return b;
}
