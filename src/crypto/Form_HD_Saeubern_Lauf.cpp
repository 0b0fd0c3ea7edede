// The wipe run and its ways out.
#include "crypto/Form_HD_Saeubern.h"

#include "crypto/GPG_Aufruf.h"
#include "crypto/logik/Geheimnis.h"
#include "crypto/logik/Wipe.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Datum.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Schreibrechte.h"
#include "platform/Uhr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Says "should" be deleted on purpose of wording that fits each outcome: it is shown after
// Ordner_entfernen whether or not the folder could be removed.
const QString Meldung_geloescht =
    QStringLiteral("Das intermittierend angelegte Verzeichnis sollte nun wieder gelöscht sein.");

// The seed: gpg armours the demonstration database into the seed file,
// which then holds the multiplied filler text. "" after showing why not.
QString Saat_erzeugen(const QString& saatdatei)
{
    QFile saat(saatdatei);
    // NewOnly makes the open fail if the file already exists, so nothing that is there gets
    // overwritten.
    if (!saat.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ShowMessage(QStringLiteral("Die Datei ") + saatdatei + QStringLiteral(" kann nicht angelegt werden:\n")
                    + saat.errorString());
        return QString();
    }
    // Done on the open handle while the file is still empty, before gpg writes into it.
    Schreibrechte_begrenzen(saat.handle());
    QByteArray pp = Wipe_Passphrase.toUtf8();
    const GPG_Ergebnis e = GPG_Aufruf_ausfuehren(GPG_ASCII, pp, Datei_Demo_DB, {}, &saat);
    // pp is not needed after the call, so it is cleared here, ahead of the returns below.
    Geheimnis_loeschen(pp);
    saat.close();
    // Both checks count: a call that reports success but leaves an empty file would give no text
    // to multiply.
    if (!e.erfolgreich() || saat.size() == 0) {
        ShowMessage(
            QStringLiteral("Die Zufallszeichen konnten nicht erzeugt werden: \"gpg\" lieferte keine Ausgabe.")
            + (e.gpg_fehlt ? QStringLiteral("\n\nDas Programm \"gpg\" wurde im Suchpfad nicht gefunden.") : QString()));
        return QString();
    }
    if (!saat.open(QIODevice::ReadOnly))
        return QString();
    const QString text = Wipe_Saat(QString::fromUtf8(saat.readAll()));
    saat.close();
    // Truncate replaces the gpg output with the multiplied text. If the open fails, the write is
    // not tried, and errorString() then describes the open.
    if (!saat.open(QIODevice::WriteOnly | QIODevice::Truncate) || saat.write(text.toUtf8()) < 0) {
        ShowMessage(QStringLiteral("Die Datei ") + saatdatei + QStringLiteral(" kann nicht geschrieben werden:\n")
                    + saat.errorString());
        return QString();
    }
    return text;
}

} // namespace

// Runs the whole wipe in one call: choose a folder, create the new one in it, make the seed, write
// numbered copies until a write fails, then delete the folder or rename it. The loop keeps the
// window alive through processEvents, so other handlers of this window can run in the middle of
// it.
void TForm_HD_Saeubern::Bt_Vorgang_startenClick()
{
    // Without this reset, a cancel from an earlier run would end the new one at its tenth file.
    Abbruch_Wipe = 0;
    Knoepfe_im_Lauf(true);

    QString wahl = dialoge().Ordner_waehlen(QString(), qEnvironmentVariable("HOME") + QLatin1Char('/'));
    if (wahl.isEmpty()) {
        Knoepfe_im_Lauf(false);
        return;
    }
    // Both paths below are built by plain joining and need the slash. Choosing "/data" with "X" in
    // the name field gives "/data/X/" for the run and "/data/AX__" plus a time stamp for a folder
    // that is kept. The stamp is taken now, at the start, not when the run ends.
    if (!wahl.endsWith(QLatin1Char('/')))
        wahl += QLatin1Char('/');
    const QString ordner = wahl + Ed_Ordner_Intermitt->text() + QLatin1Char('/');
    const QString behalten = wahl + QLatin1Char('A') + Ed_Ordner_Intermitt->text() + QStringLiteral("__")
                             + Datum_formatieren(QStringLiteral("yymmdd_hhnn"), uhr().jetzt()) + QLatin1Char('/');
    ED_Wipe_verzeichnis->setText(ordner);
    const QString saatdatei = ordner + Wipe_Saatdatei;

    if (QFileInfo::exists(ordner)) {
        ShowMessage(QStringLiteral("Der Ordner : \n") + ordner + QStringLiteral("\n")
                    + QStringLiteral("existiert bereits. Löschen Sie diesen Ordner bitte zunächst diesen Ordner oder "
                                     "benennen Sie ihn um."));
        Desktop_oeffnen(saatdatei);
        return;
    }
    // mkdir creates only the last level, so the chosen folder itself must exist.
    if (!QDir().mkdir(ordner)) {
        ShowMessage(QStringLiteral("Der Ordner ") + ordner + QStringLiteral(" kann nicht angelegt werden."));
        return;
    }
    Schreibrechte_begrenzen(ordner);
    const QString saat = Saat_erzeugen(saatdatei);
    if (saat.isEmpty())
        return;

    ShowMessage(QStringLiteral(
        "OK!  Es werden nun viele Dateien mit \"wirren\" Zufallszeichen in den - vermeintlich(!) -leeren Bereich Ihrer "
        "Festplatte geschrieben\n\n...Dieser Vorgang kann bei großen Festplatten seehr lange dauern.\n\rSie können "
        "zwar mit Ihrem PC weiter arbeiten, die intensiven Schreibvorgänge auf die Festplatte werden Ihr System aber "
        "deutlich langsamer machen!!"));
    Lb_zaehler->setText(QStringLiteral("Geschriebene Files:  0 ..... bitte warten Sie!"));
    QApplication::processEvents();

    // Converted once, since each filler file gets the same bytes.
    const QByteArray daten = saat.toUtf8();
    // n is the number of the current file and also the end mark: 0 ends the loop. anzahl stays 0
    // until a write fails and then keeps the last number.
    int n = 0;
    int anzahl = 0;
    QString fehler;
    do {
        ++n;
        const Wipe_Schreibergebnis r =
            wipe_schreiber().schreiben(saatdatei + QLatin1Char('_') + QString::number(n), daten);
        if (r.status != Wipe_Schreibergebnis::Geschrieben) {
            if (r.status == Wipe_Schreibergebnis::Voll)
                ShowMessage(QStringLiteral("Festplatte voll! :-)"));
            else
                fehler = QStringLiteral("Die Datei ") + saatdatei + QLatin1Char('_') + QString::number(n)
                         + QStringLiteral(" kann nicht geschrieben werden:\n") + r.grund;
            // The failed number is counted too, so the removal is told about a file that may be
            // partly written. If file 57 no longer fits, anzahl becomes 57 and n becomes 0.
            anzahl = n;
            n = 0;
        }
        // True for 10, 20, 30 and also for the 0 set above, so the last pass comes through here as
        // well and a cancel still pending is honoured. n is 0 then, which is why qMax falls back
        // on anzahl.
        if (n % 10 == 0) {
            Lb_zaehler->setText(QStringLiteral("Geschriebene Files: ") + QString::number(n)
                                + QStringLiteral("   ..... bitte warten Sie!"));
            if (Abbruch_Wipe == 1) {
                Abbruch_Pfad(ordner, qMax(n, anzahl));
                return;
            }
            // Lets the window repaint and the cancel click arrive. A click handled here at file 10
            // only sets Abbruch_Wipe, so files 11 to 20 are still written before the check above
            // sees it.
            QApplication::processEvents();
        }
    } while (n != 0);

    // Another write error is no full disk: nothing was wiped to the end.
    if (!fehler.isEmpty()) {
        Lb_zaehler->setText(QString::number(anzahl));
        ShowMessage(fehler
                    + QStringLiteral("\n\nDer Vorgang wird beendet; die bisher geschriebenen Dateien werden "
                                     "wieder gelöscht."));
        Ordner_entfernen(ordner, anzahl);
        ShowMessage(Meldung_geloescht);
        // The window stays open on this path, so the buttons must be set back here; the paths that
        // hide it leave this to the next showEvent.
        Knoepfe_im_Lauf(false);
        return;
    }

    Lb_zaehler->setText(QString::number(anzahl) + QStringLiteral("      Fertig!  :-) "));
    ShowMessage(QStringLiteral("OK! Fertig!\n\nIhre alten \"Festplattenreste\" sind jetzt mit Zufallszeichen "
                               "überschrieben.\nSchauen Sie sich gerne mal eine dieser Dateien an :-)"));
    if (Sicherheitsabfrage(QStringLiteral(
            " Wollen Sie nun den erstellten Ordner wieder löschen, um Ihre gesamte Festplatte wieder frei zu "
            "machen?\n\nWenn Sie mit \"Nein\" antworten (empfohlen!), können Sie durch manuelles Löschen selber die "
            "Größe des zukünftig freien Platzes auf der Festplatte festlegen.\r\n\r\nNäheres erklärt der Inhalt des "
            "Textfensters dieses Programmmoduls und natürlich das Handbuch."))) {
        // The folder can have been deleted by hand while the question was open; then there is
        // nothing to remove and only the closing message follows.
        if (QFileInfo::exists(ordner))
            Ordner_entfernen(ordner, anzahl);
        ShowMessage(Meldung_geloescht + QStringLiteral("\nDieses Unterprogramm wird nun beendet."));
        hide();
        return;
    }
    // cleanPath takes off the trailing slash, so "/data/X/" is renamed as "/data/X". If renaming
    // fails, the path field still holds the old name, which remains the right one.
    if (!QDir().rename(QDir::cleanPath(ordner), QDir::cleanPath(behalten))) {
        ShowMessage(QStringLiteral("Der Ordner ") + ordner + QStringLiteral(" kann nicht in ") + behalten
                    + QStringLiteral(" umbenannt werden; er bleibt unter seinem Namen bestehen."));
        Desktop_oeffnen(ordner);
        hide();
        return;
    }
    // The old path is gone after the rename, so the field has to follow it.
    ED_Wipe_verzeichnis->setText(behalten);
    Ed_Ordner_Intermitt->clear();
    QApplication::processEvents();
    ShowMessage(
        QStringLiteral("Das intermittierend angelegte Verzeichnis: ") + behalten + QStringLiteral("\n")
        + QStringLiteral("bleibt bestehen.") + QStringLiteral("\n") + QStringLiteral("\n")
        + QStringLiteral("Ihre Festplatte ist nun voll!!\n\rLöschen Sie nun bitte manuell die Anzahl von Files, "
                         "die Sie für nötig achten, um wieder ausreichend Festpalttenplatz zu bekommen.")
        + QStringLiteral("\n") + QStringLiteral("\n") + QStringLiteral("Dieser Ordner wird nun geöffnet..."));
    Desktop_oeffnen(behalten);
    hide();
}

// Shows the folder first and removes it only after the second message, so the user can see what
// was written. The path field holds the same path as ordner, set at the start of the run. anzahl
// is the highest file number reached.
void TForm_HD_Saeubern::Abbruch_Pfad(const QString& ordner, int anzahl)
{
    ShowMessage(
        QStringLiteral("Sie haben den Vorgang unterbrochen!\nIhr vorübergehend angelegter Ordner wird Ihnen nun "
                       "gezeigt.\nDies kann aber ein wenig dauern, bis noch im Speicher befindliche Daten auf "
                       "die Festplatte geschrieben sind! Haben Sie also bitte ein klein wenig Geduld."));
    Desktop_oeffnen(ED_Wipe_verzeichnis->text());
    ShowMessage(QStringLiteral("Dieser Ordner wird nun wieder von Ihrer Festplatte entfernt"));
    Ordner_entfernen(ordner, anzahl);
    ShowMessage(Meldung_geloescht);
}

// The removal gets only the folder and the highest file number. Files put there by someone else
// keep the folder in place, which comes back as false and leads to the message.
void TForm_HD_Saeubern::Ordner_entfernen(const QString& ordner, int anzahl)
{
    const bool weg = Wipe_Ordner_entfernen(ordner, anzahl);
    QApplication::processEvents();
    if (!weg)
        ShowMessage(QStringLiteral("Der Ordner ") + ordner
                    + QStringLiteral(" enthält noch andere Dateien und wird deshalb nicht gelöscht.\nDie Dateien mit "
                                     "Zufallszeichen sind entfernt."));
}

// Only raises the flag; the writing loop reads it at its next tenth file and does the cleaning up
// itself.
void TForm_HD_Saeubern::Bt_Vorgang_abbrechenClick() { Abbruch_Wipe = 1; }

void TForm_HD_Saeubern::Bt_Wipe_Verzeichnis_sehenClick() { Desktop_oeffnen(ED_Wipe_verzeichnis->text()); }

// Hides the window without touching Abbruch_Wipe, so this is not a way to cancel a run.
void TForm_HD_Saeubern::Bt_Saeubern_verlassenClick() { hide(); }
