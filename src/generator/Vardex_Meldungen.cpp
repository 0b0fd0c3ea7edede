/*
 * Sends messages to the object installed through Meldungen_setzen or, while none is, to a modal Qt
 * box that returns only once it is closed.
 */
#include "generator/Vardex_Meldungen.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class Qt_Meldungen : public Vardex_Meldungen {
public:
    void Meldung(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
};

Vardex_Meldungen*& aktuelle()
{
    static Vardex_Meldungen* m = nullptr;
    return m;
}

} // namespace

Vardex_Meldungen& meldungen()
{
    static Qt_Meldungen qt;
    return aktuelle() ? *aktuelle() : qt;
}

// Only the pointer is kept: the object must live until it is replaced or reset.
void Meldungen_setzen(Vardex_Meldungen* neue) { aktuelle() = neue; }
