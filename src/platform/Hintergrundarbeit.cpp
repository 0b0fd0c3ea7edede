/*
 * Runs work on a second thread while a local event loop keeps the window thread answering.
 * Progress crosses over as queued signals, cancelling as an atomic flag, and an exception as a
 * pointer that is read after the thread has ended.
 */
#include "platform/Hintergrundarbeit.h"

#include "platform/Arbeitsanzeige.h"
#include "platform/Fehlergrenze.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace {

// Steps of the bar the work reports at most.
constexpr qint64 Meldungen = 1000;

} // namespace

// A whole of 0 becomes 1, since melden divides by it.
Hintergrund_Stand::Hintergrund_Stand(qint64 gesamt, const std::atomic<bool>& abbruch)
    : abbruch(abbruch), gesamt(qMax<qint64>(gesamt, 1))
{
}

void Hintergrund_Stand::melden(qint64 erledigt)
{
    // With gesamt 50000, 49 gives step 0 and 50 gives step 1; reports within one step emit
    // nothing.
    const qint64 teil = erledigt * Meldungen / gesamt;
    if (teil == gemeldet)
        return;
    gemeldet = teil;
    emit Stand_geaendert(erledigt);
}

bool Im_Hintergrund(const QString& text, qint64 gesamt, const std::function<void(Hintergrund_Stand&)>& arbeit)
{
    std::atomic<bool> abgebrochen{false};
    Arbeitsanzeige anzeige(text, gesamt, [&abgebrochen] { abgebrochen = true; });
    QEventLoop schleife;
    // Lives in the window thread, so its signals reach the window queued;
    // reports still queued at the end go with it.
    Hintergrund_Stand stand(gesamt, abgebrochen);
    verbinden(
        &stand, &Hintergrund_Stand::Stand_geaendert, &schleife, text, [&anzeige](qint64 n) { anzeige.Stand(n); },
        Qt::QueuedConnection);

    std::exception_ptr fehler;
    const std::unique_ptr<QThread> faden(QThread::create([&] {
        try {
            arbeit(stand);
        } catch (...) {
            fehler = std::current_exception();
        }
    }));
    // Queued, so quit runs inside exec even when the thread ends before the loop starts.
    verbinden(
        faden.get(), &QThread::finished, &schleife, text, [&schleife] { schleife.quit(); }, Qt::QueuedConnection);
    faden->start();
    schleife.exec();
    faden->wait();
    // Cancelling goes before an error: what the work threw after it is dropped.
    if (abgebrochen)
        return false;
    if (fehler)
        std::rethrow_exception(fehler);
    return true;
}
