#include "texts/logik/Textexport_Datei.h"

#include "platform/Ordner.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    QString pfad = Exportdateiname(ordner, stempel, text.titel);
    if (QFileInfo::exists(pfad))
        pfad = Exportdateiname(ordner, stempel, text.titel, "_" + text_id);
    // Written beside the target and renamed over it at the end, so a failed
    // write leaves no file behind.
    Ordner_bereitstellen(ordner);
    QSaveFile f(pfad);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush() || !f.commit())
        throw std::runtime_error(QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2")
                                     .arg(pfad, f.errorString())
                                     .toStdString());
    return pfad;
}
