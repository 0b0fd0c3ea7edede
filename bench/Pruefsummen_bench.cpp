/*
 * Times the checksum report of one generated file and, in the same rounds, five digests of that
 * file computed singly. Datei_Dialoge hands the report the file's path in place of a user's
 * choice, so it must be in force before Hash_zeigen runs. While the report runs, a timer on the
 * calling thread records the longest gap between its ticks. The result holds the median report
 * time, the slowest digest by median, and the longest gap of all rounds.
 */
#include "Pruefsummen_bench.h"
#include "Messung.h"

#include "crypto/Hash_zeigen.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "texts/ZttUnitdb4a.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The file chooser answers the file set here; messages stay silent.
class Datei_Dialoge : public Dialoge {
public:
    Datei_Dialoge() : vorher(&dialoge()) { Dialoge_setzen(this); }
    ~Datei_Dialoge() override { Dialoge_setzen(vorher); }
    void Meldung(const QString&) override {}
    void Fehler(const QString& t) override { std::fprintf(stderr, "error: %s\n", qPrintable(t)); }
    bool Sicherheitsabfrage(const QString&) override { return false; }
    QString Datei_oeffnen(const QString&, const QString&, const QString&) override { return datei; }
    QString Ordner_waehlen(const QString&, const QString&) override { return {}; }
    QString Datei_speichern(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QFont> Schrift_waehlen(const QFont&) override { return std::nullopt; }
    std::optional<QDate> Datum_waehlen(Kalender_Dialog*, const QDate&) override { return std::nullopt; }

    QString datei;

private:
    Dialoge* vorher;
};

// Fills the file with blocks of 1 MiB of random numbers from a fixed seed, so its content is the
// same in every run; the last write is cut to the rest. For 2.5 MiB the third block writes 524288
// bytes.
void Datei_schreiben(const QString& pfad, qint64 bytes)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, '\0');
    QRandomGenerator zufall(42);
    for (qint64 geschrieben = 0; geschrieben < bytes; geschrieben += block.size()) {
        zufall.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        f.write(block.constData(), std::min<qint64>(block.size(), bytes - geschrieben));
    }
}

} // namespace

Pruefsummen_ms Pruefsummen_messen(const QString& ordner, qint64 bytes, int laeufe)
{
    Datei_Dialoge dialoge;
    dialoge.datei = ordner + "/gross.bin";
    Datei_schreiben(dialoge.datei, bytes);
    const QString datei = dialoge.datei;
    const struct {
        const char* art;
        std::function<QString(const QString&)> digest;
    } einzeln[] = {{"MD5", MD5_Datei},
                   {"SHA-1", SHA1_Datei},
                   {"SHA-256", SHA256_Datei},
                   {"RIPEMD-160", RIPEMD160_Datei},
                   {"Tiger", Tiger_Datei}};
    SHA1_Datei(datei); // the file in the page cache, as for every run after

    std::vector<double> bericht, pausen, allein[5];
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        // The window thread's ticks while the report runs.
        QElapsedTimer seit;
        double laengste = 0;
        QTimer takt;
        takt.setInterval(10);
        // Ticks arrive only while Hash_zeigen lets this thread's events run. Ticks 10 ms apart
        // keep laengste near 10, one that comes 35 ms after the last raises it to 35.
        QObject::connect(&takt, &QTimer::timeout, [&] {
            laengste = std::max(laengste, seit.nsecsElapsed() / 1e6);
            seit.restart();
        });
        seit.start();
        takt.start();
        bericht.push_back(Messen([] { Hash_zeigen(); }));
        takt.stop();
        pausen.push_back(laengste);
        ZttUnitdb4a->hide();
        for (int i = 0; i < 5; ++i)
            allein[i].push_back(Messen([&] { einzeln[i].digest(datei); }));
    }
    QFile::remove(datei);

    Pruefsummen_ms ms;
    ms.bytes = bytes;
    ms.bericht = Median(bericht);
    // The maximum rather than the median, so one long pause in a single round shows.
    ms.laengste_pause = *std::max_element(pausen.begin(), pausen.end());
    // On equal medians the earlier digest in the table stays.
    for (int i = 0; i < 5; ++i)
        if (Median(allein[i]) > ms.langsamste) {
            ms.langsamste = Median(allein[i]);
            ms.langsamste_art = einzeln[i].art;
        }
    return ms;
}
