#include "texts/logik/Textexport_Datei.h"

#include "platform/Dateifehler.h"
#include "platform/Ordner.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    QString pfad = Exportdateiname(ordner, stempel, text.zeile.rTitel);
    if (QFileInfo::exists(pfad))
        pfad = Exportdateiname(ordner, stempel, text.zeile.rTitel, "_" + text_id);
    // Written beside the target and renamed over it at the end, so a failed
    // write leaves no file behind; written through the handle, so a write
    // that stops short tells why.
    Ordner_bereitstellen(ordner);
    QSaveFile f(pfad);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    const auto fehler = [&pfad](const QString& grund) {
        return std::runtime_error(
            QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2").arg(pfad, grund).toStdString());
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fehler(f.errorString());
    if (const int nummer = Alles_schreiben(f.handle(), inhalt)) {
        f.cancelWriting();
        throw fehler(Dateifehler_Grund(nummer));
    }
    if (!f.commit())
        throw fehler(f.errorString());
    return pfad;
}
