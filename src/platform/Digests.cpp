#include "platform/Digests.h"

#include <QFile>
#include <QFileInfo>
#include <gcrypt.h>

namespace {

Digest_Fehler_Melder& fehlermelder()
{
    static Digest_Fehler_Melder melder = [](const QString& t) { qWarning("%s", qPrintable(t)); };
    return melder;
}

void gcrypt_bereit()
{
    static const bool bereit = [] {
        gcry_check_version(nullptr);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)bereit;
}

QString digest_bytes(int algo, const QByteArray& daten)
{
    gcrypt_bereit();
    QByteArray aus(int(gcry_md_get_algo_dlen(algo)), '\0');
    gcry_md_hash_buffer(algo, aus.data(), daten.constData(), size_t(daten.size()));
    return Hex_gross(aus);
}

// Closes the digest handle on every way out.
struct Handle {
    gcry_md_hd_t hd = nullptr;
    ~Handle() { gcry_md_close(hd); }
};

[[noreturn]] void nicht_berechenbar(int algo)
{
    throw Digest_Fehler(QStringLiteral("Die Prüfsumme (%1) kann nicht berechnet werden.")
                            .arg(QString::fromLatin1(gcry_md_algo_name(algo))));
}

QString digest_datei(int algo, const QString& pfad)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly)) {
        fehlermelder()(QStringLiteral("Unable to open file"));
        return QString();
    }
    return Digest_lesen(algo, datei, datei.size());
}

} // namespace

QString Hex_gross(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()).toUpper(); }

QString Digest_lesen(int algorithmus, QIODevice& quelle, qint64 laenge)
{
    gcrypt_bereit();
    Handle h;
    if (gcry_md_open(&h.hd, algorithmus, 0) != 0)
        nicht_berechenbar(algorithmus);
    qint64 gelesen = 0;
    QByteArray puffer(1 << 16, '\0');
    while (gelesen < laenge) {
        const qint64 n = quelle.read(puffer.data(), qMin<qint64>(puffer.size(), laenge - gelesen));
        if (n <= 0) {
            QString text = QStringLiteral("Die Datei kann nicht vollständig gelesen werden.");
            if (const auto* datei = qobject_cast<const QFileDevice*>(&quelle))
                text += QStringLiteral("\n\n") + datei->fileName();
            throw Digest_Fehler(text);
        }
        gcry_md_write(h.hd, puffer.constData(), size_t(n));
        gelesen += n;
    }
    const unsigned char* wert = gcry_md_read(h.hd, algorithmus);
    if (!wert)
        nicht_berechenbar(algorithmus);
    return Hex_gross(QByteArray(reinterpret_cast<const char*>(wert), int(gcry_md_get_algo_dlen(algorithmus))));
}

std::optional<QStringList> Digests_Datei(const QString& pfad, const QList<int>& algorithmen)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly)) {
        fehlermelder()(QStringLiteral("Unable to open file"));
        return std::nullopt;
    }
    gcrypt_bereit();
    Handle h;
    if (gcry_md_open(&h.hd, 0, 0) != 0)
        nicht_berechenbar(algorithmen.value(0));
    for (int algo : algorithmen)
        if (gcry_md_enable(h.hd, algo) != 0)
            nicht_berechenbar(algo);
    const qint64 laenge = datei.size();
    qint64 gelesen = 0;
    QByteArray puffer(1 << 16, '\0');
    while (gelesen < laenge) {
        const qint64 n = datei.read(puffer.data(), qMin<qint64>(puffer.size(), laenge - gelesen));
        if (n <= 0)
            throw Digest_Fehler(QStringLiteral("Die Datei kann nicht vollständig gelesen werden.\n\n") + pfad);
        gcry_md_write(h.hd, puffer.constData(), size_t(n));
        gelesen += n;
    }
    QStringList werte;
    for (int algo : algorithmen) {
        const unsigned char* wert = gcry_md_read(h.hd, algo);
        if (!wert)
            nicht_berechenbar(algo);
        werte << Hex_gross(QByteArray(reinterpret_cast<const char*>(wert), int(gcry_md_get_algo_dlen(algo))));
    }
    return werte;
}

void Digest_Fehlermelder_setzen(Digest_Fehler_Melder melder) { fehlermelder() = std::move(melder); }

QString SHA256_Text(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return digest_bytes(GCRY_MD_SHA256, text.toUtf8());
}

QString MD5_Text(const QString& text) { return digest_bytes(GCRY_MD_MD5, text.toUtf8()); }

QString SHA256_Datei(const QString& pfad) { return digest_datei(GCRY_MD_SHA256, pfad); }
QString SHA1_Datei(const QString& pfad) { return digest_datei(GCRY_MD_SHA1, pfad); }
QString RIPEMD160_Datei(const QString& pfad) { return digest_datei(GCRY_MD_RMD160, pfad); }
QString Tiger_Datei(const QString& pfad) { return digest_datei(GCRY_MD_TIGER1, pfad); }
QString MD5_Datei(const QString& pfad) { return digest_datei(GCRY_MD_MD5, pfad); }
