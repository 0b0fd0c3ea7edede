#include "datastore/Datenbank_Erstellung.h"

#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Fehlergrund.h"
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "platform/Dialoge.h"
#include "platform/Ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace {

// A file the program makes for a database: its folder and its name.
using Ordner_und_Name = std::pair<QString, QString>;

QList<Ordner_und_Name> Dateien_der_Datenbank(const QString& datei, const QString& datenordner,
                                             const QString& sicherungsordner)
{
    QList<Ordner_und_Name> dateien = {
        {datenordner, datei},
        {datenordner, datei + "-journal"},
        {datenordner, QFileInfo(Sperrdatei(datenordner + datei)).fileName()},
    };
    // Every backup kind with a name of its own, as the temporary copy's journal
    // (its longest file); the time stamp has a fixed width.
    const QDateTime beliebig(QDate(2000, 1, 1), QTime(0, 0));
    for (Sicherungsart art : {Sicherungsart::Automatisch, Sicherungsart::Mit_Zeitangabe, Sicherungsart::Programmende,
                              Sicherungsart::Zweiwoechentlich})
        dateien.append({sicherungsordner, Sicherung_Dateinamen(Sicherung_Suffix(art, beliebig), datei).datenbank
                                              + Kopie_Endung + "-journal"});
    return dateien;
}

// Why the creation of pfad failed, in German (never the engine's English).
QString Anlegen_Fehlergrund(const QString& pfad, const std::exception& e)
{
    const auto* fehler = dynamic_cast<const DbFehler*>(&e);
    if (dynamic_cast<const Datenbank_abgelehnt*>(&e))
        return fehler->text();
    const QFileInfo ordner(QFileInfo(pfad).absolutePath());
    if (!ordner.isDir())
        return QStringLiteral("Den Datenordner gibt es nicht.");
    if (!ordner.isWritable())
        return QStringLiteral("Der Datenordner ist schreibgeschützt.");
    switch (fehler ? fehler->code() & 0xff : 0) {
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_IOERR:
        return QStringLiteral("Die Datei kann nicht geschrieben werden (ist der Datenträger voll oder beschädigt?).");
    case SQLITE_CANTOPEN:
        return "Die Datei oder ihre Hilfsdatei \"" + QFileInfo(pfad).fileName()
               + "-journal\" kann im Datenordner nicht angelegt werden.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("Die Datei darf nicht beschrieben werden.");
    default:
        return QStringLiteral("Die Datenbank konnte nicht vollständig angelegt werden.");
    }
}

} // namespace

Dateigrenzen Dateigrenzen_ermitteln(const QStringList& ordner)
{
    // SQLite opens no database whose full path is longer than its VFS allows.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    Dateigrenzen grenzen{NAME_MAX, vfs ? qMin<qint64>(vfs->mxPathname, PATH_MAX - 1) : PATH_MAX - 1};
    for (const QString& o : ordner) {
        const long n = pathconf(QFile::encodeName(o).constData(), _PC_NAME_MAX);
        if (n > 0) // a folder not made yet keeps the general limit
            grenzen.name = qMin<qint64>(grenzen.name, n);
    }
    return grenzen;
}

QString Datenbankname_Laengenfehler(const QString& name, const QString& datenordner, const QString& sicherungsordner,
                                    Dateigrenzen grenzen)
{
    qint64 zu_lang = 0;
    for (const auto& [ordner, datei] : Dateien_der_Datenbank(name + ".reza", datenordner, sicherungsordner)) {
        zu_lang = qMax(zu_lang, datei.toUtf8().size() - grenzen.name);
        zu_lang = qMax(zu_lang, (ordner + datei).toUtf8().size() - grenzen.pfad);
    }
    if (zu_lang <= 0)
        return {};
    const qint64 hoechstens = name.toUtf8().size() - zu_lang;
    if (hoechstens < 1)
        return "In den Ordnern\n   " + datenordner + "\n   " + sicherungsordner
               + "\nkann keine neue Datenbank angelegt werden: ihre Pfade sind zu lang.";
    return QStringLiteral("Der Name der neuen Datenbank ist zu lang: er hat %1 Zeichen, erlaubt sind höchstens %2.\n\n"
                          "Die Dateinamen der Datenbank und ihrer Sicherungskopien dürfen nicht länger werden, als "
                          "das Dateisystem erlaubt.\nBitte wählen Sie einen kürzeren Namen.")
        .arg(name.size())
        .arg(hoechstens);
}

QString Neue_Datenbank_Hindernis(const QString& name)
{
    return Datenbankname_Laengenfehler(name, Pfad_Dt, Pfad_Sicherung,
                                       Dateigrenzen_ermitteln({Pfad_Dt, Pfad_Sicherung}));
}

bool Datenbank_erstellen(const QString& name, Erfolgsmeldung meldung)
{
    const QString pfad = Pfad_Dt + name + ".reza";
    // A link that leads nowhere holds the name too: SQLite would create its target.
    if (QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink()) {
        ShowMessage("Diesen Datenbank-Namen gibt es schon!!");
        return false;
    }
    const QString hindernis = Neue_Datenbank_Hindernis(name);
    if (!hindernis.isEmpty()) {
        ShowMessage(hindernis);
        return false;
    }
    const QString journal = pfad + "-journal";
    const bool journal_vorher = QFileInfo::exists(journal) || QFileInfo(journal).isSymLink();
    const QString bisher = Aktuelle_Datenbank;
    const bool ordner_vorher = QFileInfo(Pfad_Dt).isDir();
    try {
        Ordner_bereitstellen(Pfad_Dt);
        // Made through a connection of its own: ZConn1 stays with the current
        // database until the new file is complete.
        Schema_anlegen(pfad, [] { ShowMessage("Fehler"); });
        Datenbank_oeffnen(pfad);
    } catch (const std::exception& e) {
        const QString grund = Anlegen_Fehlergrund(pfad, e);
        Verbindung* c = Form_DB_Init->ZConn1;
        // An open that failed before leaving the current database needs no reopen.
        const bool bisher_offen = c->Connected() && c->Database() == bisher;
        if (!bisher_offen)
            c->Disconnect();
        QFile::remove(pfad);
        if (!journal_vorher)
            QFile::remove(journal);
        if (!ordner_vorher)
            QDir().rmdir(Pfad_Dt);
        if (!bisher_offen && !bisher.isEmpty()) {
            c->setDatabase(bisher);
            Datenbank_oeffnen(bisher);
        }
        ShowMessage(
            "Die neue Datenbank\n\n   " + pfad + "\n\nkann nicht angelegt werden:\n" + grund
            + (bisher.isEmpty() ? QString() : "\n\nSie arbeiten weiter mit Ihrer bisherigen Datenbank:\n   " + bisher));
        return false;
    }
    if (meldung == Erfolgsmeldung::Zeigen)
        ShowMessage("Eine neue Datenbank wurde erstellt: \n\n" + pfad);
    Form_DB_Init->Datenbank_erstellt_melden(); // the text window counts anew and shows the first text
    return true;
}
