// Work that runs away from the window thread while the windows keep
// answering. The work never touches a widget: it reports its progress, which
// reaches the progress window (Arbeitsanzeige) by a queued signal, and looks
// at the cancel flag, which "Abbrechen" sets, between its steps.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class Hintergrund_Stand : public QObject {
    Q_OBJECT

public:
    Hintergrund_Stand(qint64 gesamt, const std::atomic<bool>& abbruch);
    // From the work's thread: erledigt of the whole is done.
    void melden(qint64 erledigt);
    // Set once the user cancelled.
    const std::atomic<bool>& abbruch;

signals:
    // At most a thousand times for the whole work.
    void Stand_geaendert(qint64 erledigt);

private:
    const qint64 gesamt;
    qint64 gemeldet = -1;
};

// Runs arbeit on a thread of its own under a progress window with text, a
// bar up to gesamt and "Abbrechen"; the window thread runs its event loop
// until the work has ended. Answers false when the user cancelled: what the
// work made is then to be dropped. Otherwise rethrows here what the work threw.
bool Im_Hintergrund(const QString& text, qint64 gesamt, const std::function<void(Hintergrund_Stand&)>& arbeit);
