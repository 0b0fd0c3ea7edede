#include "platform/Digests.h"

#include <QFile>
#include <QFileInfo>
#include <barrier>
#include <gcrypt.h>
#include <thread>
#include <vector>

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
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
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

// Reads exactly `laenge` bytes in blocks into two buffers, reporting the
// progress and looking at the cancel flag between blocks. A failure only
// ends the reading; pruefen() throws it once every thread has stopped.
class Blockleser {
public:
    static constexpr qint64 Blockgroesse = 1 << 20;

    Blockleser(QIODevice& quelle, qint64 laenge, const Digest_Verlauf& verlauf)
        : quelle(quelle), laenge(laenge), verlauf(verlauf)
    {
        for (QByteArray& p : puffer)
            p.resize(int(qMin(Blockgroesse, qMax<qint64>(laenge, 1))));
    }

    // Fills buffer i with the next block; false at the end, on a failure and on a cancel.
    bool naechster(int i)
    {
        groessen[i] = 0;
        if (gelesen >= laenge || fehler || abgebrochen)
            return false;
        if (verlauf.abbrechen && verlauf.abbrechen->load()) {
            abgebrochen = true;
            return false;
        }
        const qint64 soll = qMin<qint64>(puffer[i].size(), laenge - gelesen);
        while (groessen[i] < soll) {
            const qint64 n = quelle.read(puffer[i].data() + groessen[i], soll - groessen[i]);
            if (n <= 0) {
                fehler = true;
                return false;
            }
            groessen[i] += n;
        }
        gelesen += soll;
        if (verlauf.gelesen)
            verlauf.gelesen(gelesen, laenge);
        return true;
    }

    const char* block(int i) const { return puffer[i].constData(); }
    qint64 groesse(int i) const { return groessen[i]; }

    void pruefen() const
    {
        if (abgebrochen)
            throw Digest_abgebrochen();
        if (fehler) {
            QString text = QStringLiteral("Die Datei kann nicht vollständig gelesen werden.");
            if (const auto* datei = qobject_cast<const QFileDevice*>(&quelle))
                text += QStringLiteral("\n\n") + datei->fileName();
            throw Digest_Fehler(text);
        }
    }

private:
    QIODevice& quelle;
    const qint64 laenge;
    const Digest_Verlauf& verlauf;
    QByteArray puffer[2];
    qint64 groessen[2] = {0, 0};
    qint64 gelesen = 0;
    bool fehler = false;
    bool abgebrochen = false;
};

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

std::unique_ptr<QFile> Datei_fuer_Digests(const QString& pfad)
{
    auto datei = std::make_unique<QFile>(pfad);
    if (QFileInfo(pfad).isDir() || !datei->open(QIODevice::ReadOnly)) {
        fehlermelder()(QStringLiteral("Unable to open file"));
        return nullptr;
    }
    return datei;
}

QStringList Digests_lesen(QIODevice& quelle, qint64 laenge, const QList<int>& algorithmen,
                          const Digest_Verlauf& verlauf)
{
    gcrypt_bereit();
    // One handle per algorithm: each thread writes only its own.
    std::vector<Handle> handles(size_t(algorithmen.size()));
    for (int i = 0; i < algorithmen.size(); ++i)
        if (gcry_md_open(&handles[size_t(i)].hd, algorithmen[i], 0) != 0)
            nicht_berechenbar(algorithmen[i]);

    Blockleser leser(quelle, laenge, verlauf);
    const int prozessoren = int(std::thread::hardware_concurrency());
    if (handles.size() < 2 || prozessoren < 2) {
        while (leser.naechster(0))
            for (Handle& h : handles)
                gcry_md_write(h.hd, leser.block(0), size_t(leser.groesse(0)));
    } else {
        // Double buffering: the threads hash block k while block k + 1 is
        // read into the other buffer; the barrier ends each step. A block of
        // no bytes ends the run (the end, a failure or a cancel).
        std::barrier schritt(std::ptrdiff_t(handles.size() + 1));
        leser.naechster(0);
        std::vector<std::thread> rechner;
        rechner.reserve(handles.size());
        for (Handle& h : handles)
            rechner.emplace_back([&schritt, &leser, hd = h.hd] {
                for (int k = 0;; ++k) {
                    schritt.arrive_and_wait();
                    if (leser.groesse(k % 2) == 0)
                        return;
                    gcry_md_write(hd, leser.block(k % 2), size_t(leser.groesse(k % 2)));
                }
            });
        for (int k = 0;; ++k) {
            schritt.arrive_and_wait();
            if (leser.groesse(k % 2) == 0)
                break;
            leser.naechster((k + 1) % 2);
        }
        for (std::thread& t : rechner)
            t.join();
    }
    leser.pruefen();

    QStringList werte;
    for (int i = 0; i < algorithmen.size(); ++i) {
        const int algo = algorithmen[i];
        const unsigned char* wert = gcry_md_read(handles[size_t(i)].hd, algo);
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
