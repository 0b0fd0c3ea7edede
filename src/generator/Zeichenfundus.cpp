#include "generator/Zeichenfundus.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

const QString Zeichenfundus_Dateiname = QStringLiteral("ZeichenFundus.txt");
const QString Meldung_kein_Zeichenfundus = QStringLiteral("Es sind noch keine Passwort-Zeichen hinterlegt!");
const QString Meldung_Laenge_festlegen =
    QStringLiteral("Bitte legen Sie die Zeichenlänge Ihres zu erstellenden Passworts noch fest!");
const QString Meldung_Speichern_gescheitert = QStringLiteral("Die Zeichenwahl konnte nicht gespeichert werden:\n");
const QString Meldung_Lesen_gescheitert = QStringLiteral("Die Zeichenwahl konnte nicht gelesen werden:\n");

QString Zeichenfundus_Pfad(const QString& ordner) { return QDir(ordner).filePath(Zeichenfundus_Dateiname); }

bool Zeichenfundus_speichern(const QString& ordner, const QString& pool)
{
    // Written beside the old file and renamed over it only when complete, so
    // a failed write leaves the old pool as it was.
    QSaveFile datei(Zeichenfundus_Pfad(ordner));
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray zeile = pool.toUtf8() + '\n';
    // flush() here: commit() of some Qt versions overlooks a failed final flush.
    if (datei.write(zeile) != zeile.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

Zeichenfundus Zeichenfundus_laden(const QString& ordner)
{
    QFile datei(Zeichenfundus_Pfad(ordner));
    if (!datei.exists())
        return {};
    if (!datei.open(QIODevice::ReadOnly))
        return {Zeichenfundus::Unlesbar, QString()};
    QString inhalt = QString::fromUtf8(datei.readAll());
    const qsizetype ende = inhalt.indexOf(u'\n');
    if (ende >= 0)
        inhalt.truncate(ende);
    if (inhalt.endsWith(u'\r'))
        inhalt.chop(1);
    return {Zeichenfundus::Gelesen, inhalt};
}
