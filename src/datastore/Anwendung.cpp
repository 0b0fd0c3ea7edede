/*
 * Sets up the application object with its tooltip style and digest error reporter, and wraps event
 * delivery so that a std::exception ends in a dialog.
 */
#include "datastore/Anwendung.h"

#include "platform/Dialoge.h"
#include "platform/Digests.h"

#include <QProxyStyle>
#include <exception>

namespace {

// Hover help appears after 800 ms.
class Hinweis_Stil : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 800;
        return QProxyStyle::styleHint(hint, option, widget, antwort);
    }
};

} // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Zettora");
    // Windows are only hidden; the program ends through its own end routine.
    setQuitOnLastWindowClosed(false);
    // The application takes ownership of the style, so nothing here deletes it.
    setStyle(new Hinweis_Stil);
    Digest_Fehlermelder_setzen([](const QString& text) { dialoge().Fehler(text); });
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        // Qt delivers events through here, so a handler's exception is caught before it can unwind
        // into the event loop, which does not support that.
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& e) {
        dialoge().Fehler(QString::fromUtf8(e.what()));
    }
    return false;
}
