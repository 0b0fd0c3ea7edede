/*
 * Hands a target to the installed handler, or else to the desktop's own, and starts programs
 * detached.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

Desktop_Oeffner& oeffner()
{
    static Desktop_Oeffner o;
    return o;
}

QUrl als_url(const QString& ziel)
{
    const QUrl url(ziel);
    // A one-letter scheme is a Windows drive: "C:/x" parses with scheme "c" and has to be opened
    // as a local file.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(ziel);
}

} // namespace

bool Desktop_oeffnen(const QString& ziel)
{
    if (oeffner())
        return oeffner()(ziel);
    return QDesktopServices::openUrl(als_url(ziel));
}

void Desktop_Oeffner_setzen(Desktop_Oeffner neu) { oeffner() = std::move(neu); }

bool Programm_starten(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}
