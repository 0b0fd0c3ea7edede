// The crypto window's work on any file, the identifier panel, keys and closing.
#include "crypto/Form_cry_Maske.h"

#include "crypto/Datei_gewoehnlich.h"
#include "crypto/GPG_Aufruf.h"
#include "crypto/GPG_Schnittstelle.h"
#include "crypto/Passphrase_erfragen.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Geheimnis.h"
#include "crypto/logik/Passphrase.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "texts/F_Text.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Runs gpg on a file picked in a dialog, shows the identifier of a key file, and maps keys to
// these jobs. The file commands meet in Datei_verarbeiten, which holds a direction, asks for the
// file, refreshes the mode code, obtains the pass phrase and only then calls gpg. An empty path,
// pass phrase or result ends the job early. A finished job leaves through Cry_Maske_beenden, as
// Escape does.
const QString Start_Ordner = QStringLiteral("/home/");

} // namespace

void TForm_cry_Maske::beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(int form)
{
    // Any form other than GPG_Binaer counts as armoured, so a wrong value cannot start a
    // decryption.
    Datei_verarbeiten(form == GPG_Binaer ? GPG_Binaer : GPG_ASCII);
}

void TForm_cry_Maske::beliebige_externe_Festplattendatei_entschluesseln_Vorbereitung()
{
    Datei_verarbeiten(GPG_Entschluesseln);
}

void TForm_cry_Maske::Datei_verarbeiten(int operation)
{
    const bool entschluesseln = operation == GPG_Entschluesseln;
    // The file's direction holds only while this runs; the text button keeps its own.
    const Richtung_halten richtung(*this, entschluesseln ? 1 : 0, Richtungsanzeige::Bleibt);
    ShowMessage((entschluesseln ? QStringLiteral("Bitte wählen Sie nun die zu ENTschlüsselnde Datei!")
                                : QStringLiteral("Bitte wählen Sie nun die zu VERschlüsselnde Datei!"))
                + Meldung_Modus_pruefen);
    // Decrypting starts at the file chosen last.
    const QString start = entschluesseln && !letzte_Datei.isEmpty() ? letzte_Datei : Start_Ordner;
    const QString datei = dialoge().Datei_oeffnen(QString(), start);
    if (datei.isEmpty()) {
        ShowMessage(QStringLiteral("Eingabe abgebrochen bzw. ungültiges Passwort"));
        return;
    }
    if (!Gewoehnliche_Datei_pruefen(datei))
        return;
    // Set only after the check has passed, so a cancelled or refused choice never becomes the next
    // starting point.
    if (entschluesseln)
        letzte_Datei = datei;

    // The controls may have changed since the code was last derived, and the typed branch below
    // uses cry_modus_aktuell for both pass phrase and flag.
    Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
    QString passphrase;
    int paranoid = 0;
    // The question comes up only while a password is remembered. Its paranoid flag follows
    // Session_Modus, the code it was derived with, not what the controls show now.
    if (!Session_PW.isEmpty() && Sicherheitsabfrage(Frage_Session_PW)) {
        passphrase = Session_PW;
        paranoid = Check_ob_paranoid(Session_Modus);
    } else {
        passphrase = Cry_Passwort_bilden(cry_modus_aktuell, cry_richtung);
        paranoid = Check_ob_paranoid(cry_modus_aktuell);
    }
    if (passphrase.isEmpty()) {
        ShowMessage(QStringLiteral("Passwort-Eingabe abgebrochen oder fehlerhaft!"));
        if (entschluesseln)
            hide();
        return;
    }
    const QString ausgabe = GPG_Datei_ver_ent_schluesseln(datei, QString(), passphrase, operation, paranoid);
    // Done before ausgabe is tested, so the early return for a failed run cannot skip it.
    Geheimnis_loeschen(passphrase);
    if (ausgabe.isEmpty())
        return; // the run has shown why; the window stays open
    ShowMessage(QStringLiteral("Der Ordner, der Ihre verschlüsselte Datei enthält, wird nun geöffnet."));
    Desktop_oeffnen(QFileInfo(entschluesseln ? ausgabe : datei).absolutePath());
    Cry_Maske_beenden();
}

void TForm_cry_Maske::Bt_Text_SchluesseldateiClick()
{
    Pn_Test->move(Test_Panel_Ort);
    Pn_Test->raise();
}

void TForm_cry_Maske::Bt_Kennung_zeigenClick()
{
    const QString datei = dialoge().Datei_oeffnen(QString(), Start_Ordner);
    if (datei.isEmpty() || !Gewoehnliche_Datei_pruefen(datei)) {
        Ed_Kennung->setText(QStringLiteral("---"));
        return;
    }
    Ed_Kennung->setText(QStringLiteral("  ") + Schluesseldatei_Kennung_bilden(SHA256_Datei(datei)));
}

void TForm_cry_Maske::Bt_Kennung_beendenClick()
{
    // Only the top changes: 3378 lies far below the window's height of 615. The field is reset so
    // that the next opening shows no old identifier.
    Pn_Test->move(Pn_Test->x(), Test_Panel_versteckt);
    Ed_Kennung->setText(QStringLiteral("---"));
}

void TForm_cry_Maske::Cry_Maske_beenden()
{
    hide();
    F_Text->Zum_Text_zurueckkehren();
}

void TForm_cry_Maske::FormKeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F1:
        ShowMessage(QStringLiteral("Eine genaue Beschreibung der Programmfunktionen\nfinden Sie im \"Handbuch\" "
                                   "Kapitel 14."));
        break;
    case Qt::Key_F4:
        beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(GPG_ASCII);
        break;
    case Qt::Key_F5:
        beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(GPG_Binaer);
        break;
    case Qt::Key_F6:
        beliebige_externe_Festplattendatei_entschluesseln_Vorbereitung();
        break;
    case Qt::Key_F8:
        Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->Eingabe().rText, Cry_Weg::Maske);
        break;
    case Qt::Key_Escape:
        Cry_Maske_beenden();
        break;
    default:
        break;
    }
}
