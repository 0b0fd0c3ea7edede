/*
 * Sets up the application: the constructor puts dialogs, style, German locale, translation and
 * window filter in place, and notify passes every event through the error boundary. The free
 * functions beside it act on the running application object.
 */
#include "program/Anwendung.h"

#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "platform/Fehlergrenze.h"
#include "platform/Qt_Dialoge.h"
#include "program/Fenstergrenzen_Bildschirm.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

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
    Qt_Dialoge_einrichten();
    setApplicationName("Zettora");
    // Windows are only hidden; the program ends through its own end routine.
    setQuitOnLastWindowClosed(false);
    // The application takes ownership of the style.
    setStyle(new Hinweis_Stil);
    Deutsches_Gebietsschema_setzen();
    Qt_Uebersetzung_laden();
    // A filter on the application object sees the events of all objects in the main thread, so
    // windows need no filter of their own for this.
    installEventFilter(new Fenster_Einpasser(this));
    Digest_Fehlermelder_setzen([](const QString& text) { dialoge().Fehler(text); });
}

// The last net behind the boundary of every handler: it knows no operation's name.
bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    // Stays false when an error ends the delivery early, so the event then counts as not handled.
    bool ergebnis = false;
    Fehlergrenze(QString(), [&] { ergebnis = QApplication::notify(empfaenger, ereignis); });
    return ergebnis;
}

QTranslator* Qt_Uebersetzung_laden()
{
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(uebersetzung))
        return uebersetzung;
    qWarning("Qt's German translations (qtbase_de) were not found; Qt's own dialogs stay English.");
    delete uebersetzung;
    return nullptr;
}

// Existing QLocale objects keep their locale, so this has to run before the windows are built.
void Deutsches_Gebietsschema_setzen() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

void Programm_sofort_beenden() { QCoreApplication::exit(0); }

void Anwendung_minimieren()
{
    // Hidden windows are left out because showMinimized would make them visible again.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            w->showMinimized();
}
