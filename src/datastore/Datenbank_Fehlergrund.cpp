/*
 * Turns a failed open of a database file into one German sentence for the user. The file's own
 * state is judged first, from its attributes and its 100-byte header, and the first cause that
 * fits is returned. Only a file that passes those checks has the engine's message searched for
 * known English phrases. The header test for WAL mode also serves callers that must decide before
 * SQLite touches the file.
 */
#include "datastore/Datenbank_Fehlergrund.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The first 100 bytes of an SQLite file.
constexpr int Kopf_Laenge = 100;
// The explicit length keeps the terminating zero byte, which belongs to the 16-byte signature.
const QByteArray Kennung("SQLite format 3\0", 16);

// Reads a big-endian number, so the bytes 0x10 0x00 give 4096. The caller must make sure that kopf
// reaches stelle + laenge, and laenge may be at most 4.
quint32 Zahl_aus(const QByteArray& kopf, int stelle, int laenge)
{
    quint32 z = 0;
    for (int i = 0; i < laenge; ++i)
        z = (z << 8) | quint8(kopf.at(stelle + i));
    return z;
}

// True when the header promises more pages than the file holds, or the file
// ends inside a page.
bool abgeschnitten(const QByteArray& kopf, qint64 groesse)
{
    quint32 seite = Zahl_aus(kopf, 16, 2);
    // The two-byte field cannot hold 65536, so the format stores 1 for it.
    if (seite == 1)
        seite = 65536;
    // No valid page size is this small; leaving here also keeps a zero from reaching the modulo
    // below.
    if (seite < 512)
        return false;
    if (groesse % seite != 0)
        return true;
    // The page count at offset 28 is valid only when the change counter at 24
    // matches the "version valid for" number at 92.
    const quint32 seiten = Zahl_aus(kopf, 28, 4);
    const bool gueltig = Zahl_aus(kopf, 24, 4) == Zahl_aus(kopf, 92, 4);
    // Catches a cut at a page boundary: 10 pages of 4096 bytes promise 40960, and a file of 32768
    // passes the modulo but fails here. The product is taken in 64 bits because it can exceed 32.
    return gueltig && seiten > 0 && qint64(seiten) * seite > groesse;
}

bool enthaelt(const QString& text, const char* teil) { return text.contains(QLatin1String(teil), Qt::CaseInsensitive); }

// Gives fewer than 100 bytes for a short file and none for an unreadable one, so callers check the
// size before indexing.
QByteArray Kopf(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.read(Kopf_Laenge) : QByteArray();
}

} // namespace

bool Im_WAL_Modus(const QString& pfad)
{
    // The file format's write and read versions (offsets 18 and 19) are 2 in WAL mode.
    const QByteArray kopf = Kopf(pfad);
    const bool wal = kopf.size() == Kopf_Laenge && kopf.startsWith(Kennung) && (kopf[18] == 2 || kopf[19] == 2);
    // A missing "-wal" file has size 0 here, so only one with content counts.
    return wal || QFileInfo(pfad + "-wal").size() > 0;
}

QString Datenbank_Fehlergrund(const QString& pfad, const QString& fehlertext)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    if (!info.isFile())
        return QStringLiteral("Der Pfad führt zu einem Ordner, nicht zu einer Datei.");
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei darf nicht gelesen werden (fehlende Leserechte).");
    const QByteArray kopf = datei.read(Kopf_Laenge);
    const qint64 groesse = datei.size();
    datei.close();
    if (groesse == 0)
        return QStringLiteral("Die Datei ist leer und enthält keine Datenbank.");
    // Must come before abgeschnitten, which reads header bytes up to offset 95.
    if (kopf.size() < Kopf_Laenge || !kopf.startsWith(Kennung))
        return QStringLiteral("Die Datei ist keine SQLite-Datenbank.");
    if (abgeschnitten(kopf, groesse))
        return QStringLiteral("Die Datei ist unvollständig (abgeschnitten).");
    if (Im_WAL_Modus(pfad))
        return QStringLiteral("Die Datei ist eine SQLite-Datenbank im WAL-Modus, den \"Zettora\" nicht verwendet: ein "
                              "anderes Programm hat sie angelegt oder umgestellt.");
    if (enthaelt(fehlertext, "no such table"))
        return QStringLiteral("Die Datei ist eine SQLite-Datenbank, aber keine von \"Zettora\": ein anderes Programm "
                              "hat sie angelegt.");
    if (enthaelt(fehlertext, "no such column")) {
        // Takes what follows the colon, so "no such column: tC.rID" yields "tC.rID"; without that
        // part the sentence leaves the column out.
        const QString spalte = fehlertext.section(QLatin1String("no such column:"), 1).trimmed();
        return "Die Datei ist eine Datenbank von \"Zettora\", aber beschädigt oder von einer unbekannten Version"
               + (spalte.isEmpty() ? QString() : ": ihr fehlt die Spalte \"" + spalte + "\"") + ".";
    }
    if (enthaelt(fehlertext, "locked") || enthaelt(fehlertext, "busy"))
        return QStringLiteral("Die Datenbank ist gesperrt: ein anderes Programm benutzt sie gerade.");
    if (!info.isWritable() || enthaelt(fehlertext, "readonly"))
        return QStringLiteral("Die Datei ist schreibgeschützt; \"Zettora\" muss in die Datenbank schreiben können.");
    if (enthaelt(fehlertext, "unable to open") && !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("Der Ordner der Datei ist schreibgeschützt; \"Zettora\" muss dort Hilfsdateien anlegen "
                              "können.");
    if (enthaelt(fehlertext, "malformed") || enthaelt(fehlertext, "corrupt"))
        return QStringLiteral("Die Datei ist beschädigt.");
    if (enthaelt(fehlertext, "not a database"))
        return QStringLiteral("Die Datei ist keine SQLite-Datenbank.");
    return QStringLiteral("Die Datenbank meldet: ") + fehlertext;
}

QString Datenbank_Fehlergrund(const QString& pfad, const DbFehler& fehler)
{
    // A refusal already carries its finished German reason, which the phrase search would not
    // recognise.
    if (dynamic_cast<const Datenbank_abgelehnt*>(&fehler))
        return fehler.text();
    return Datenbank_Fehlergrund(pfad, fehler.text());
}
