#include "texts/Textexport_Datei.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    QString pfad = Exportdateiname(ordner, stempel, text.titel);
    if (QFileInfo::exists(pfad))
        pfad = Exportdateiname(ordner, stempel, text.titel, "_" + text_id);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(Textexport_Format(text).toUtf8()) < 0 || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2").arg(pfad, f.errorString()).toStdString());
    return pfad;
}
