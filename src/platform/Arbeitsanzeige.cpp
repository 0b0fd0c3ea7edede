/*
 * Keeps an override cursor for the length of an operation and, when an amount is given, a progress
 * window that is built at once but shown late. The working code calls Stand() again and again; the
 * outer class limits how often that reaches the window, and the window turns the amount into a
 * share of its bar. No timer is involved, so the window can appear only during a call of Stand().
 * Cursor_frei puts an arrow on top of the same cursor stack, so the objects must end in reverse
 * order of their creation.
 */
#include "platform/Arbeitsanzeige.h"

#include "platform/Bausteine.h"
#include "platform/Fehlergrenze.h"
#include "platform/Uhr.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The bar counts in thousandths, because QProgressBar takes int while amounts are qint64.
constexpr int Teile = 1000;

} // namespace

class Arbeitsanzeige::Fenster final : public QWidget {
public:
    // An amount of 0 or less becomes 1, which keeps the division in Stand() defined.
    Fenster(const QString& text, qint64 gesamt, std::function<void()> abbrechen)
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), gesamt(qMax<qint64>(gesamt, 1)),
          abbrechen(std::move(abbrechen))
    {
        setObjectName(QStringLiteral("Arbeitsanzeige"));
        setWindowTitle(QStringLiteral("Bitte warten"));
        setWindowModality(Qt::ApplicationModal);
        // The parameter of the same name has been moved from, so the member is meant here and
        // below.
        setFixedSize(340, this->abbrechen ? 112 : 76);
        Baustein<QLabel>(this, "Lb_Arbeit", QRect(12, 10, 316, 22), text);
        balken = Baustein<QProgressBar>(this, "Pb_Fortschritt", QRect(12, 38, 316, 24));
        balken->setRange(0, Teile);
        balken->setValue(0);
        if (this->abbrechen) {
            auto* knopf =
                Baustein<QPushButton>(this, "Bt_Abbrechen", QRect(120, 74, 100, 28), QStringLiteral("Abbrechen"));
            verbinden(knopf, &QPushButton::clicked, this, "Abbrechen", [this] { this->abbrechen(); });
        }
    }

    void Stand(qint64 erledigt)
    {
        // For example, 1234 of 5000 gives 1234 * 1000 / 5000 = 246. Amounts outside the range stop
        // at either end of the bar.
        const int teil = int(std::clamp<qint64>(erledigt * Teile / gesamt, 0, Teile));
        if (teil == balken->value())
            return;
        // repaint() below draws at once, since the busy operation may not return to the event loop
        // soon.
        balken->setValue(teil);
        if (isVisible())
            repaint();
    }

    // Shown over the active window; one pass of the event loop puts it on
    // the screen, without user input.
    void Zeigen()
    {
        if (QWidget* ueber = QApplication::activeWindow())
            move(ueber->geometry().center() - rect().center());
        show();
        raise();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The window stays until its owner destroys it; closing only asks for cancellation.
        e->ignore();
        if (abbrechen)
            Fehlergrenze("Abbrechen", [this] { abbrechen(); });
    }

private:
    const qint64 gesamt;
    std::function<void()> abbrechen;
    QProgressBar* balken = nullptr;
};

Arbeitsanzeige::Arbeitsanzeige() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Arbeitsanzeige::Arbeitsanzeige(const QString& text, qint64 gesamt, std::function<void()> abbrechen)
    : beginn(uhr().ticks()), gemalt(beginn)
{
    // Must read abbrechen before it is moved into the window below.
    QApplication::setOverrideCursor(abbrechen ? Qt::BusyCursor : Qt::WaitCursor);
    try {
        fenster = std::make_unique<Fenster>(text, gesamt, std::move(abbrechen));
    } catch (...) {
        // The destructor does not run when a constructor throws, so the cursor is restored here.
        QApplication::restoreOverrideCursor();
        throw;
    }
}

Arbeitsanzeige::~Arbeitsanzeige()
{
    fenster.reset();
    QApplication::restoreOverrideCursor();
}

void Arbeitsanzeige::Stand(qint64 erledigt)
{
    if (!fenster)
        return;
    // Painting costs more than a small step of the work: at most every Malabstand_ms.
    const qint64 jetzt = uhr().ticks();
    // A call that comes too early is dropped. With calls at 60, 240, 260 and 290 ms, the one at
    // 260 is skipped (20 ms after the last) and the window appears at 290.
    if (jetzt - gemalt < Malabstand_ms)
        return;
    gemalt = jetzt;
    fenster->Stand(erledigt);
    if (!fenster->isVisible() && jetzt - beginn >= Verzoegerung_ms)
        fenster->Zeigen();
}

Cursor_frei::Cursor_frei()
{
    // Without an override cursor there is nothing to cover; gesetzt then keeps the destructor from
    // removing a cursor that is not its own.
    if (QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        gesetzt = true;
    }
}

Cursor_frei::~Cursor_frei()
{
    if (gesetzt)
        QApplication::restoreOverrideCursor();
}
