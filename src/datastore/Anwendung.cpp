#include "datastore/Anwendung.h"

#include "platform/Dialoge.h"
#include "platform/Digests.h"

#include <exception>

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Zettora");
    // Windows are only hidden; the program ends through its own end routine.
    setQuitOnLastWindowClosed(false);
    Digest_Fehlermelder_setzen([](const QString& text) { dialoge().Fehler(text); });
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& e) {
        dialoge().Fehler(QString::fromUtf8(e.what()));
    }
    return false;
}
