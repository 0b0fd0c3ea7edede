/*
 * Checks file, text and stream digests against known vectors and against Qt's own hashes. The
 * stream tests feed a small device that can end early or fail, because a digest of partial content
 * would look just as valid as a right one. The stream readers therefore get the expected length
 * and must hash exactly that many bytes or throw. File digests report failure through a
 * replaceable reporter and return an empty string instead.
 */
#include "platform/Digests.h"
#include "support/Testordner.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <atomic>
#include <cstring>
#include <functional>
#include <gcrypt.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One vector: the content goes into a file, and the expected digest is in upper-case hex.
struct Fall {
    const char* routine;
    QByteArray inhalt;
    const char* erwartet;
};

QString digest(const QString& routine, const QString& pfad)
{
    if (routine == "SHA256")
        return SHA256_Datei(pfad);
    if (routine == "SHA1")
        return SHA1_Datei(pfad);
    if (routine == "RIPEMD160")
        return RIPEMD160_Datei(pfad);
    if (routine == "Tiger")
        return Tiger_Datei(pfad);
    // A name not listed above ends up here too, so a mistyped routine shows as a wrong digest.
    return MD5_Datei(pfad);
}

// Hands out its bytes, then ends (read gives 0) or fails (read gives -1),
// as a file does that shrinks or breaks while it is read.
class Quelle : public QIODevice {
public:
    Quelle(QByteArray daten, bool fehler) : daten(std::move(daten)), fehler(fehler)
    {
        // Unbuffered, so that QIODevice does not read ahead and the reader meets the end or the
        // error where readData puts it.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no size to ask for, so the length comes from the caller alone.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* ziel, qint64 max) override
    {
        // The stored bytes go out first; the failure comes with the read after them, as with a
        // file that breaks midway.
        if (stelle >= daten.size())
            return fehler ? -1 : 0;
        const qint64 n = qMin<qint64>(max, daten.size() - stelle);
        std::memcpy(ziel, daten.constData() + stelle, size_t(n));
        stelle += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray daten;
    bool fehler;
    // Offset of the next byte to hand out; it grows up to the size of daten and is not reset, so a
    // source serves one run.
    qint64 stelle = 0;
};

} // namespace

TEST(Digests, FilesMatchPublishedVectors)
{
    const Fall faelle[] = {
        {"SHA256", "abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"SHA256", "", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"SHA1", "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"SHA1", "", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"RIPEMD160", "abc", "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
        {"RIPEMD160", "", "9C1185A5C5E9FC54612808977EE8F548B2258D31"},
        {"Tiger", "abc", "2AAB1484E8C158F2BFB8C5FF41B57A525129131C957B5F93"},
        {"Tiger", "", "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3"},
        {"MD5", "abc", "900150983CD24FB0D6963F7D28E17F72"},
    };
    Testordner ordner;
    for (const Fall& f : faelle) {
        const QString pfad = ordner.schreiben("f.bin", f.inhalt);
        EXPECT_EQ(digest(f.routine, pfad), QString(f.erwartet)) << f.routine << " of '" << f.inhalt.constData() << "'";
    }
}

TEST(Digests, TextDigestOfEmptyTextIsEmpty)
{
    // An empty text gives no SHA256, while an empty file above has one, and MD5_Text below hashes
    // the empty text as well.
    EXPECT_EQ(SHA256_Text(""), QString());
    EXPECT_EQ(SHA256_Text("abc"), QString("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    // UTF-8 bytes of the text: "ä" is C3 A4.
    EXPECT_EQ(SHA256_Text(QString::fromUtf8("\xC3\xA4")), SHA256_Text(QString(QChar(0xE4))));
    EXPECT_EQ(MD5_Text(""), QString("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(Digests, UnreadableFileReportsAndGivesEmpty)
{
    QStringList gemeldet;
    // The reporter holds a reference to the local list and is set for the whole program, hence the
    // replacement at the end of the test.
    Digest_Fehlermelder_setzen([&](const QString& t) { gemeldet << t; });
    Testordner ordner;
    EXPECT_EQ(SHA1_Datei(ordner.datei("fehlt")), QString());
    EXPECT_EQ(Tiger_Datei(ordner.pfad()), QString()); // a folder
    EXPECT_EQ(gemeldet, QStringList({"Unable to open file", "Unable to open file"}));
    Digest_Fehlermelder_setzen([](const QString&) {});
}

// One digest alone and several from one read (on threads of their own) hash
// exactly the given length or fail alike.
TEST(Digests, ExactlyTheGivenLengthOrAnError)
{
    const QByteArray gross(200000, 'x');
    // Three blocks of 1 MiB and 7 bytes more, so the last read is a short one.
    const QByteArray bloecke(3 * 1024 * 1024 + 7, 'y');
    struct Lesefall {
        const char* name;
        // What the device holds, as against laenge, which is what the reader is told to hash.
        QByteArray vorrat;
        bool fehler;
        qint64 laenge;
        std::optional<QByteArray> gehasht; // none: an error is expected
    } const faelle[] = {
        {"whole", "abc", false, 3, "abc"},
        {"longer device, only the length", "abcdef", false, 3, "abc"},
        {"empty", "", false, 0, ""},
        {"several blocks", bloecke, false, bloecke.size(), bloecke},
        {"ends early", "ab", false, 3, std::nullopt},
        {"fails", "ab", true, 3, std::nullopt},
        {"fails after several blocks", gross, true, gross.size() + 1, std::nullopt},
        {"fails after several large blocks", bloecke, true, bloecke.size() + 1, std::nullopt},
        {"ends at the first byte", "", false, 1, std::nullopt},
    };
    // Qt's hashes serve as an independent reference; their order must match the algorithms listed
    // for Digests_lesen below.
    const auto erwartet = [](const QByteArray& daten) {
        return QStringList{Hex_gross(QCryptographicHash::hash(daten, QCryptographicHash::Sha256)),
                           Hex_gross(QCryptographicHash::hash(daten, QCryptographicHash::Sha1)),
                           Hex_gross(QCryptographicHash::hash(daten, QCryptographicHash::Md5))};
    };
    const std::function<QStringList(Quelle&, qint64)> lesarten[] = {
        [](Quelle& q, qint64 n) { return QStringList{Digest_lesen(GCRY_MD_SHA256, q, n)}; },
        [](Quelle& q, qint64 n) {
            return Digests_lesen(q, n, {GCRY_MD_SHA256, GCRY_MD_SHA1, GCRY_MD_MD5});
        },
    };
    for (const Lesefall& f : faelle) {
        for (int art = 0; art < 2; ++art) {
            SCOPED_TRACE(std::string(f.name) + (art == 0 ? ", one digest" : ", three digests"));
            // A new device for each way of reading, as the run before has used up its bytes.
            Quelle quelle(f.vorrat, f.fehler);
            if (f.gehasht) {
                // The single digest is SHA256, the first of the three expected.
                EXPECT_EQ(lesarten[art](quelle, f.laenge), erwartet(*f.gehasht).mid(0, art == 0 ? 1 : 3));
                continue;
            }
            try {
                // Reaching the next line means that too few bytes still gave a digest.
                const QStringList digests = lesarten[art](quelle, f.laenge);
                ADD_FAILURE() << "digest of partial content: " << digests.join(' ').toStdString();
            } catch (const Digest_Fehler& e) {
                // An early end and a read error give the same message.
                EXPECT_EQ(QString::fromStdString(e.what()), "Die Datei kann nicht vollständig gelesen werden.");
            }
        }
    }
}

// A cancel between blocks ends the run without a digest; progress comes after each block.
TEST(Digests, ACancelledRunGivesNoDigest)
{
    const QByteArray bloecke(3 * 1024 * 1024, 'z');
    Quelle quelle(bloecke, false);
    // Atomic because the flag may be read while hashing threads are running.
    std::atomic<bool> abbrechen{false};
    QList<qint64> stand;
    const Digest_Verlauf verlauf{[&](qint64 gelesen, qint64) {
                                     stand << gelesen;
                                     // Set from within the first progress call, so the run must
                                     // stop before its second block.
                                     abbrechen = true;
                                 },
                                 &abbrechen};
    EXPECT_THROW(Digests_lesen(quelle, bloecke.size(), {GCRY_MD_SHA256, GCRY_MD_TIGER1}, verlauf), Digest_abgebrochen);
    // One entry of 1048576 bytes: of the three blocks just the first was reported.
    EXPECT_EQ(stand, QList<qint64>{1024 * 1024});
}

TEST(Digests, DigestThatCannotBeOpenedIsAnError)
{
    Quelle quelle("abc", false);
    // No algorithm has this number, and that must throw as well instead of giving an empty digest.
    EXPECT_THROW(Digest_lesen(12345, quelle, 3), Digest_Fehler);
}
