/*
 * Writes one text as a UTF-8 file, answers the path used and throws when writing fails.
 */
#include "texts/Textexport_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    QString pfad = Exportdateiname(ordner, stempel, text.titel);
    // If the name is taken, text 42 gets the suffix "_42", so texts with equal titles and stamp
    // keep separate files.
    if (QFileInfo::exists(pfad))
        pfad = Exportdateiname(ordner, stempel, text.titel, "_" + text_id);
    QFile f(pfad);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    // Flushing here makes a failure of the buffered write show up in this check instead of being
    // lost on closing.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size() || !f.flush())
        throw std::runtime_error(QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2")
                                     .arg(pfad, f.errorString())
                                     .toStdString());
    return pfad;
}
