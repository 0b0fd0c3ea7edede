// Shows that a long operation is working. While an Arbeitsanzeige lives the
// cursor is busy, and every way out of the operation restores it. For work of
// known amount it also shows, once the work has taken a moment, a small
// application-modal progress window with a bar, and "Abbrechen" when the work
// can be cancelled. Dialogs shown meanwhile get the normal cursor (Cursor_frei).
#pragma once

#include <QString>
#include <functional>
#include <memory>

class Arbeitsanzeige {
public:
    // The busy cursor only.
    Arbeitsanzeige();
    // With a progress window: text over a bar from 0 to gesamt. With
    // abbrechen the window has "Abbrechen", which calls it, and so does its
    // close; the windows keep answering then, so the cursor is the busy arrow.
    Arbeitsanzeige(const QString& text, qint64 gesamt, std::function<void()> abbrechen = {});
    ~Arbeitsanzeige();
    Arbeitsanzeige(const Arbeitsanzeige&) = delete;
    Arbeitsanzeige& operator=(const Arbeitsanzeige&) = delete;

    // Moves the bar to erledigt; the window appears once the work has taken
    // Verzoegerung_ms and is painted when its share changed, at most every
    // Malabstand_ms.
    void Stand(qint64 erledigt);

    static constexpr int Verzoegerung_ms = 250;
    static constexpr int Malabstand_ms = 50;

private:
    class Fenster;
    std::unique_ptr<Fenster> fenster;
    qint64 beginn = 0;
    qint64 gemalt = 0;
};

// While it lives, a dialog shows the normal cursor even inside a long operation.
class Cursor_frei {
public:
    Cursor_frei();
    ~Cursor_frei();
    Cursor_frei(const Cursor_frei&) = delete;
    Cursor_frei& operator=(const Cursor_frei&) = delete;

private:
    bool gesetzt = false;
};
