/*
 * Computes libgcrypt digests of texts, files and open devices and returns them as hex text. A
 * single digest is hashed block by block in the calling thread. Several digests share one pass
 * over the device: Blockleser fills a ring of buffers in the calling thread, one thread per
 * algorithm hashes them, and Ring keeps a buffer from being refilled before every thread is done
 * with it. Failures and cancels end the reading first and are thrown only after the threads have
 * been joined.
 */
#include "platform/Digests.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <gcrypt.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

Digest_Fehler_Melder& fehlermelder()
{
    // Until another reporter is set, messages go to Qt's warning log; "%s" keeps a percent sign in
    // the text from being read as a format.
    static Digest_Fehler_Melder melder = [](const QString& t) { qWarning("%s", qPrintable(t)); };
    return melder;
}

void gcrypt_bereit()
{
    // libgcrypt wants its version check before other calls. The local static runs this once, even
    // when several threads arrive here first.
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
    // The buffer must have the algorithm's full digest length, as libgcrypt writes that many
    // bytes: 32 for SHA-256, which become 64 hex digits.
    QByteArray aus(int(gcry_md_get_algo_dlen(algo)), '\0');
    gcry_md_hash_buffer(algo, aus.data(), daten.constData(), size_t(daten.size()));
    return Hex_gross(aus);
}

// Closes the digest handle on every way out.
struct Handle {
    Handle() = default;
    // A copy would close the same libgcrypt handle twice.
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
    // The size is taken once: a file that grows meanwhile is hashed up to it, and one that shrinks
    // makes Digest_lesen throw.
    return Digest_lesen(algo, datei, datei.size());
}

// Reads exactly `laenge` bytes in blocks into a ring of buffers, reporting
// the progress and looking at the cancel flag between blocks. A failure only
// ends the reading; pruefen() throws it once every thread has stopped.
class Blockleser {
public:
    static constexpr qint64 Blockgroesse = 1 << 20;

    Blockleser(QIODevice& quelle, qint64 laenge, const Digest_Verlauf& verlauf, int puffer_anzahl)
        : quelle(quelle), laenge(laenge), verlauf(verlauf), puffer(puffer_anzahl), groessen(puffer_anzahl, 0)
    {
        // A short input gets short buffers: 10 bytes need 10, not 1 MiB. The lower bound of 1
        // keeps a buffer from being empty when laenge is 0.
        for (QByteArray& p : puffer)
            p.resize(int(qMin(Blockgroesse, qMax<qint64>(laenge, 1))));
    }

    // Fills buffer i with the next block; false at the end, on a failure and on a cancel.
    bool naechster(int i)
    {
        groessen[i] = 0;
        // The end is tested before the cancel flag, so a cancel that comes after the last block no
        // longer discards the finished digests.
        if (gelesen >= laenge || fehler || abgebrochen)
            return false;
        if (verlauf.abbrechen && verlauf.abbrechen->load()) {
            abgebrochen = true;
            return false;
        }
        const qint64 soll = qMin<qint64>(puffer[i].size(), laenge - gelesen);
        // A device may deliver less than asked, so the block is filled in several reads. Zero
        // bytes count as a failure too, because laenge bytes were promised.
        while (groessen[i] < soll) {
            const qint64 n = quelle.read(puffer[i].data() + groessen[i], soll - groessen[i]);
            if (n <= 0) {
                fehler = true;
                return false;
            }
            groessen[i] += n;
        }
        // With 2.5 MiB to read, the blocks are 1 MiB, 1 MiB and 0.5 MiB; gelesen then equals
        // laenge and the next call returns false.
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
            // Only a file device has a name to add; the message for other devices stays without
            // one.
            if (const auto* datei = qobject_cast<const QFileDevice*>(&quelle))
                text += QStringLiteral("\n\n") + datei->fileName();
            throw Digest_Fehler(text);
        }
    }

private:
    QIODevice& quelle;
    const qint64 laenge;
    // Only referred to, so the caller's Digest_Verlauf must outlive the reader.
    const Digest_Verlauf& verlauf;
    std::vector<QByteArray> puffer;
    std::vector<qint64> groessen;
    qint64 gelesen = 0;
    bool fehler = false;
    bool abgebrochen = false;
};

// Blocks in the ring: the threads hash at their own pace, the slowest at
// most this many blocks behind the reading.
constexpr int Ringpuffer = 8;

// Who has read and who has hashed which block: the reader fills block b
// only once every thread is done with block b - Ringpuffer, and each
// thread hashes block b once it is read.
class Ring {
public:
    explicit Ring(size_t rechner) : fertig(rechner, 0) {}

    void warten_auf_platz(int b)
    {
        std::unique_lock sperre(m);
        // The slowest thread decides. Block 7 may be filled at once (0 > -1), but block 8 reuses
        // buffer 0 and waits until every thread has finished block 0 (1 > 0).
        platz.wait(sperre, [&] { return *std::min_element(fertig.begin(), fertig.end()) > b - Ringpuffer; });
    }
    // Block b is read (weiter) or there is none from b on.
    void gelesen(int b, bool weiter)
    {
        {
            const std::lock_guard sperre(m);
            if (weiter)
                bloecke = b + 1;
            else
                ende = true;
        }
        // Every hashing thread may be waiting for this block or for the end, so all are woken.
        bereit.notify_all();
    }
    // True once block b is read, false when there is none.
    bool warten_auf_block(int b)
    {
        std::unique_lock sperre(m);
        bereit.wait(sperre, [&] { return bloecke > b || ende; });
        // The count decides, not ende: a thread that lags behind still hashes the blocks already
        // read before it stops.
        return bloecke > b;
    }
    void gerechnet(size_t rechner, int b)
    {
        {
            const std::lock_guard sperre(m);
            fertig[rechner] = b + 1;
        }
        // Only the reading thread waits for room, so waking one is enough.
        platz.notify_one();
    }

private:
    std::mutex m;
    std::condition_variable platz, bereit;
    // Number of blocks each thread has finished; like bloecke and ende, it is touched only under
    // m.
    std::vector<int> fertig;
    int bloecke = 0;
    bool ende = false;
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
        // For 100000 bytes the first read asks for 65536 and the next for at most 34464, so
        // nothing beyond laenge is consumed.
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
    // The result points into the handle, so it is turned into text before h closes it.
    const unsigned char* wert = gcry_md_read(h.hd, algorithmus);
    if (!wert)
        nicht_berechenbar(algorithmus);
    return Hex_gross(QByteArray(reinterpret_cast<const char*>(wert), int(gcry_md_get_algo_dlen(algorithmus))));
}

// The caller must test for nullptr before reading.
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
    // All algorithms are opened before the first read, so one that is unavailable throws without
    // consuming the device.
    for (int i = 0; i < algorithmen.size(); ++i)
        if (gcry_md_open(&handles[size_t(i)].hd, algorithmen[i], 0) != 0)
            nicht_berechenbar(algorithmen[i]);

    // hardware_concurrency() may answer 0 when the number is unknown; the digests are then
    // computed without extra threads.
    const int prozessoren = int(std::thread::hardware_concurrency());
    if (handles.size() < 2 || prozessoren < 2) {
        // One buffer is enough here, since each block is hashed by every handle before the next is
        // read.
        Blockleser leser(quelle, laenge, verlauf, 1);
        while (leser.naechster(0))
            for (Handle& h : handles)
                gcry_md_write(h.hd, leser.block(0), size_t(leser.groesse(0)));
        leser.pruefen();
    } else {
        Blockleser leser(quelle, laenge, verlauf, Ringpuffer);
        Ring ring(handles.size());
        std::vector<std::thread> rechner;
        rechner.reserve(handles.size());
        // The threads keep references to ring and leser, so both must live until the joins below.
        // Each thread gets its own handle, which needs no lock.
        for (size_t i = 0; i < handles.size(); ++i)
            rechner.emplace_back([&ring, &leser, i, hd = handles[i].hd] {
                for (int b = 0; ring.warten_auf_block(b); ++b) {
                    // Block 9 lies in buffer 1. Its bytes and size stay unchanged until
                    // gerechnet() reports it done.
                    gcry_md_write(hd, leser.block(b % Ringpuffer), size_t(leser.groesse(b % Ringpuffer)));
                    ring.gerechnet(i, b);
                }
            });
        for (int b = 0;; ++b) {
            ring.warten_auf_platz(b);
            const bool weiter = leser.naechster(b % Ringpuffer);
            // The end must be announced before the loop is left, also after a failure or cancel;
            // otherwise the threads would wait forever and the joins would never return.
            ring.gelesen(b, weiter);
            if (!weiter)
                break;
        }
        for (std::thread& t : rechner)
            t.join();
        // Comes after the joins because it may throw, and destroying a thread that is still
        // joinable ends the program.
        leser.pruefen();
    }

    QStringList werte;
    // No thread writes to the handles any more, so their values can be read in the order of the
    // request.
    for (int i = 0; i < algorithmen.size(); ++i) {
        const int algo = algorithmen[i];
        const unsigned char* wert = gcry_md_read(handles[size_t(i)].hd, algo);
        if (!wert)
            nicht_berechenbar(algo);
        werte << Hex_gross(QByteArray(reinterpret_cast<const char*>(wert), int(gcry_md_get_algo_dlen(algo))));
    }
    return werte;
}

// Replaces the shared reporter without a lock, so set it before other threads open files.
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
// GCRY_MD_TIGER would give different digests: libgcrypt keeps that number for an older byte order.
QString Tiger_Datei(const QString& pfad) { return digest_datei(GCRY_MD_TIGER1, pfad); }
QString MD5_Datei(const QString& pfad) { return digest_datei(GCRY_MD_MD5, pfad); }
