/*
 * Builds the file names and message texts of the backups from the kind, the time and the paths
 * handed in; it touches no file itself. A suffix from Sicherung_Suffix goes into
 * Sicherung_Dateinamen, which sets it into the three names. Sicherungskopie_Name runs the same two
 * functions with placeholder input to get its pattern, so a change to a suffix or a name reaches
 * the recognition as well. A new backup kind has to be added to the list there too.
 */
#include "datastore/Sicherung_Dateinamen.h"

#include "platform/Datum.h"

#include <QFileInfo>
#include <QRegularExpression>

// Kinds without the time stamp give the same suffix on every call, so a later backup of that kind
// gets the same file names; stamped kinds get new names from one second to the next.
QString Sicherung_Suffix(Sicherungsart art, const QDateTime& jetzt)
{
    const QString stempel = Datum_formatieren("yyyymmdd_hhmmss", jetzt);
    switch (art) {
    case Sicherungsart::Automatisch:
        return QStringLiteral("_DaSi_automatisch");
    case Sicherungsart::Mit_Zeitangabe:
        return QStringLiteral("_DaSi_mit_Zeitangabe_") + stempel;
    case Sicherungsart::Programmende:
        return QStringLiteral("_DaSi_bei_Programmende");
    case Sicherungsart::Zweiwoechentlich:
        return QStringLiteral("_2-wöchentliche_DaSi_bei_Programmende_") + stempel;
    default:
        return QString();
    }
}

Sicherung_Dateien Sicherung_Dateinamen(const QString& suffix, const QString& datenbank)
{
    // The suffixes bring their own leading underscore, so "/daten/foo.reza" saved automatically
    // becomes "RezA__DaSi_automatisch_foo.reza", with two underscores in a row.
    return {"Assoziationen_" + suffix + ".txt", "RezA_" + suffix + "_" + QFileInfo(datenbank).fileName(),
            "dbWords_" + suffix + ".reza"};
}

bool Sicherungskopie_Name(const QString& name)
{
    static const QRegularExpression muster = [] {
        // The names built with stand-ins for the suffix and the database, the
        // time stamp of the stand-in date matching any.
        const QString s(QChar(1)), d(QChar(2));
        const QDateTime beliebig(QDate(2000, 1, 1), QTime(0, 0));
        // Digits and the underscore pass escape() unchanged, so this stamp can still be found in
        // the escaped suffix and exchanged for the digit pattern.
        const QString stempel = Datum_formatieren("yyyymmdd_hhmmss", beliebig);
        QStringList suffixe;
        for (Sicherungsart art : {Sicherungsart::Automatisch, Sicherungsart::Mit_Zeitangabe,
                                  Sicherungsart::Programmende, Sicherungsart::Zweiwoechentlich})
            suffixe << QRegularExpression::escape(Sicherung_Suffix(art, beliebig))
                           .replace(stempel, QStringLiteral("\\d{8}_\\d{6}"));
        const Sicherung_Dateien namen = Sicherung_Dateinamen(s, d);
        // The name of the association file stays out, as it is a text file and no database copy.
        QString m = "^(?:" + QRegularExpression::escape(namen.datenbank) + "|"
                    + QRegularExpression::escape(namen.woerter) + ")$";
        // The placeholders are looked up in escaped form, because escape() has put a backslash
        // before them that must go as well.
        m.replace(QRegularExpression::escape(s), "(?:" + suffixe.join('|') + ")");
        m.replace(QRegularExpression::escape(d), QStringLiteral("(?:.+\\.reza|bt\\.b)"));
        return QRegularExpression(m);
    }();
    return muster.match(name).hasMatch();
}

QString Freie_Sicherung_Ziel(const QString& gewaehlt)
{
    // A name in other case gets a second ending: "kopie.REZA" becomes "kopie.REZA.reza".
    if (QFileInfo(gewaehlt).fileName().endsWith(QStringLiteral(".reza"), Qt::CaseSensitive))
        return gewaehlt;
    return gewaehlt + ".reza";
}

QString Sicherung_Frage_verschluesseln(int n)
{
    return "Es gibt noch " + QString::number(n) + " Texte," + "\n" + "die die Zeichenfolge \" #!!# \" enthalten" + "\n"
           + "und die Sie also eigentlich verschlüsselt haben wollten." + "\n"
           + "Sie finden diese Texte nun amschließend in der \"Titel-Liste\"." + "\n" + "\n"
           + "Wenn Sie das Programm nun aber beenden oder eine Sicherungskopie machen, werden diese Texte "
             "unverschlüsselt in das Sicherungs-File und die Datenbank geschrieben!!\r\n\r\nAuch die Volltext-Suche "
             "nach der Zeichenfolge \"  #!!#  \" zeigt Ihnen diese Texte jederzeit an."
           + "\n" + "\n" + "Möchten Sie die Texte lieber nicht doch vorher noch verschlüsseln?";
}

QString Sicherung_Erfolgsmeldung(Sicherungsart art, const QString& kopie, const QString& ordner)
{
    QString anfang;
    switch (art) {
    case Sicherungsart::Automatisch:
        anfang = QStringLiteral("Eine automatisierte Datensicherung");
        break;
    case Sicherungsart::Mit_Zeitangabe:
        anfang = QStringLiteral("Eine Datensicherung mit Zeitangabe");
        break;
    case Sicherungsart::Zweiwoechentlich:
        anfang = QStringLiteral("Die 2-wöchentliche Datensicherung mit Zeitangabe");
        break;
    default:
        return QString();
    }
    // Plain joining keeps a "%1" inside a path as it stands, where chained arg() calls would
    // replace it.
    return anfang + " ist erfolgt:\n\nFile-Name:\n" + kopie + "\n" + "\n" + "mit dem Pfad:" + "\n" + ordner + "\n"
           + "\n"
           + "Bitte überprüfen Sie gelegentlich, ob Sie alle bereits gespeicherten Datensicherungen noch brauchen, da "
             "alte Sicherungsfiles nicht überschrieben oder automatisch gelöscht werden.";
}
