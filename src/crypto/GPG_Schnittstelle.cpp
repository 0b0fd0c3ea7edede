/*
 * Passes texts and files to GPG_Aufruf_ausfuehren and, when paranoid is 1, adds the line scramble
 * around the run: it is undone before decryption and applied after armoured encryption. The
 * scramble depends on the same pass phrase as gpg, so that string has to survive until the last
 * scramble step and is wiped only then in the text path. The file path streams gpg's output
 * straight into a newly created file, except where the armour must be complete before it can be
 * scrambled. Both paths report a failure themselves and return an empty string.
 */
#include "crypto/GPG_Schnittstelle.h"

#include "crypto/logik/Geheimnis.h"

#include "crypto/GPG_Aufruf.h"
#include "crypto/Zeilentausch_anwenden.h"
#include "crypto/logik/Zeilen.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Schreibrechte.h"
#include "platform/Uhr.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The code in the message is operation and paranoid flag, so a failed paranoid decryption shows
// "9-1".
void fehlschlag_melden(int operation, int paranoid, bool gpg_fehlt = false)
{
    QString text = QStringLiteral("Ver-/Entschlüsselungsprozess NICHT erfolgreich!!\n\nCode: ")
                   + QString::number(operation) + QLatin1Char('-') + QString::number(paranoid);
    if (gpg_fehlt)
        text += QStringLiteral("\n\nDas Programm \"gpg\" wurde im Suchpfad nicht gefunden.");
    ShowMessage(text);
}

// Paranoid decryption of armoured input: the scramble is undone in memory.
// Gives the bytes to hand to gpg, or nothing when the input holds no armour.
std::optional<QByteArray> entschluesselung_vorbereiten(const QString& passphrase, const QByteArray& eingabe,
                                                       int operation, int paranoid)
{
    if (operation != GPG_Entschluesseln || paranoid != 1)
        return std::nullopt;
    const QString text = QString::fromUtf8(eingabe);
    // Searching for three dashes also matches the usual armour line with five. Binary input lacks
    // this line and goes to gpg unchanged.
    if (!text.contains(QLatin1String("---BEGIN PGP MESSAGE---")))
        return std::nullopt;
    const std::optional<QString> getauscht = Paranoid_Text_tauschen(passphrase, text);
    return getauscht ? getauscht->toUtf8() : eingabe;
}

// Paranoid armoured encryption: gpg's armour is scrambled.
QByteArray verschluesselung_nachbereiten(const QString& passphrase, const QByteArray& armour, int operation,
                                         int paranoid)
{
    // Only armour consists of lines that can be swapped; binary output and runs without the flag
    // pass through untouched.
    if (operation != GPG_ASCII || paranoid != 1)
        return armour;
    const std::optional<QString> getauscht = Paranoid_Text_tauschen(passphrase, QString::fromUtf8(armour));
    return getauscht ? getauscht->toUtf8() : armour;
}

} // namespace

// The replacement is applied to the file name alone, before the folder is put in front, so dots in
// folder names survive. For "/home/a/brief.txt" the result starts with "/home/a/brief_txt_" and
// ends with "__Ausgabe".
QString GPG_Ausgabename(const QString& eingabe, const QDateTime& zeitpunkt)
{
    const QFileInfo info(eingabe);
    QString n = info.fileName() + QLatin1Char('_') + Datum_formatieren(QStringLiteral("yyyymmddt_z"), zeitpunkt);
    n.replace(QLatin1Char(':'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
    return info.path() + QLatin1Char('/') + n + QStringLiteral("__Ausgabe");
}

QString GPG_Datei_ver_ent_schluesseln(const QString& eingabe, const QString& ausgabe, QString& passphrase,
                                      int operation, int paranoid)
{
    const QString ziel = ausgabe.isEmpty() ? GPG_Ausgabename(eingabe, uhr().jetzt()) : ausgabe;

    // NewOnly: the output is created by this run or the run does not happen.
    QFile ausgabedatei(ziel);
    if (!ausgabedatei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Returning here without remove() matters: the file at this path may belong to somebody
        // else and must stay.
        fehlschlag_melden(operation, paranoid);
        return QString();
    }
    Schreibrechte_begrenzen(ausgabedatei.handle());

    QByteArray pp = passphrase.toUtf8();
    bool ok = false;
    GPG_Ergebnis e;
    // The scramble needs the whole armour, so gpg's output is collected in memory (no target
    // device) and written afterwards. The other cases stream into the file.
    if (operation == GPG_ASCII && paranoid == 1) {
        e = GPG_Aufruf_ausfuehren(operation, pp, eingabe, {}, nullptr);
        if (e.erfolgreich()) {
            const QByteArray armour = verschluesselung_nachbereiten(passphrase, e.ausgabe, operation, paranoid);
            ok = ausgabedatei.write(armour) == armour.size();
        }
    } else {
        // Stays empty without the paranoid flag, when the source cannot be opened or when it holds
        // no armour; gpg then reads the input by its path.
        std::optional<QByteArray> daten;
        if (operation == GPG_Entschluesseln && paranoid == 1) {
            QFile quelle(eingabe);
            if (quelle.open(QIODevice::ReadOnly))
                daten = entschluesselung_vorbereiten(passphrase, quelle.readAll(), operation, paranoid);
        }
        e = daten ? GPG_Aufruf_ausfuehren(operation, pp, QString(), *daten, &ausgabedatei)
                  : GPG_Aufruf_ausfuehren(operation, pp, eingabe, {}, &ausgabedatei);
        ok = e.erfolgreich();
    }
    Geheimnis_loeschen(pp);
    // flush() stands first so that it runs even if ok is already false; the other way round it
    // would be skipped.
    ok = ausgabedatei.flush() && ok;
    ausgabedatei.close();
    // Checked after close(), so that an error while closing also counts as a failure.
    ok = ok && ausgabedatei.error() == QFileDevice::NoError;

    if (!ok) {
        ausgabedatei.remove();
        fehlschlag_melden(operation, paranoid, e.gpg_fehlt);
        return QString();
    }
    passphrase = QStringLiteral("ffggf");
    return ziel;
}

QString Text_ver_ent_schluesseln(const QString& text, QString& passphrase, int operation, int paranoid,
                                 GPG_Fehlschlag* fehlschlag)
{
    // Moves the pass phrase out of the caller's variable at once, which leaves it empty on every
    // path, including failures.
    QString pp = std::exchange(passphrase, QString());
    QByteArray pp_bytes = pp.toUtf8();

    const QByteArray eingabe = (text + QLatin1Char('\n')).toUtf8();
    const GPG_Ergebnis e = GPG_Aufruf_ausfuehren(
        operation, pp_bytes, QString(),
        entschluesselung_vorbereiten(pp, eingabe, operation, paranoid).value_or(eingabe), nullptr);
    Geheimnis_loeschen(pp_bytes);
    // A wrong pass phrase gives gestartet true and exit_null false, hence Gpg_Fehler. Cancelling
    // also has gestartet true, so abgebrochen must be tested to get Nicht_gelaufen.
    if (fehlschlag)
        *fehlschlag = e.erfolgreich()                 ? GPG_Fehlschlag::Keiner
                      : e.gestartet && !e.abgebrochen ? GPG_Fehlschlag::Gpg_Fehler
                                                      : GPG_Fehlschlag::Nicht_gelaufen;
    if (!e.erfolgreich()) {
        Geheimnis_loeschen(pp);
        fehlschlag_melden(operation, paranoid, e.gpg_fehlt);
        return QString();
    }
    // Needs pp once more for the scramble, which is why pp outlives pp_bytes.
    const QByteArray ergebnis = verschluesselung_nachbereiten(pp, e.ausgabe, operation, paranoid);
    Geheimnis_loeschen(pp);
    return Zeilen_verbinden(Zeilen_teilen(QString::fromUtf8(ergebnis)));
}
