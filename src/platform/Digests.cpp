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

QString digest_datei(int algo, const QString& pfad)
{
    gcrypt_bereit();
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly)) {
        fehlermelder()(QStringLiteral("Unable to open file"));
        return QString();
    }
    gcry_md_hd_t hd = nullptr;
    if (gcry_md_open(&hd, algo, 0) != 0)
        return QString();
    const qint64 groesse = datei.size();
    qint64 gelesen = 0;
    QByteArray puffer(1 << 16, '\0');
    while (gelesen < groesse) {
        const qint64 n = datei.read(puffer.data(), qMin<qint64>(puffer.size(), groesse - gelesen));
        if (n <= 0)
            break;
        gcry_md_write(hd, puffer.constData(), size_t(n));
        gelesen += n;
    }
    const int laenge = int(gcry_md_get_algo_dlen(algo));
    const QByteArray aus(reinterpret_cast<const char*>(gcry_md_read(hd, algo)), laenge);
    gcry_md_close(hd);
    return Hex_gross(aus);
}

} // namespace

QString Hex_gross(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()).toUpper(); }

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
