// The crypto window's work on the shown text and the remembered password.
#include "crypto/Form_cry_Maske.h"

#include "crypto/Form_decry.h"
#include "crypto/GPG_Aufruf.h"
#include "crypto/GPG_Schnittstelle.h"
#include "crypto/Passphrase_erfragen.h"
#include "crypto/Verschluesseln_geprueft.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Geheimnis.h"
#include "crypto/logik/Passphrase.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fenster_zeigen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Feld_setzen.h"
#include "texts/Text_speichern.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Encrypts or decrypts the shown text and manages the remembered password that can replace typing
// one. Each run gathers its pass phrase, identifiers, mode code and paranoid flag in one local
// Decry_Zustand, filled either from the Session_ members or from a typed password. Encrypting
// stores the new body in the record; decrypting stores nothing and moves that state into
// Form_decry, which needs it to encrypt the text again. The Session_ members change together, and
// Check_ob_PW_gemerkt__zeigen must follow each change so that label and buttons agree with them.
bool Entschluesselter_Text_offen() { return !Form_decry->Offene_Text_ID().isEmpty(); }

} // namespace

void TForm_cry_Maske::Form_cry_Maske_initialisieren()
{
    Datensatz_anzeigen(Anzeige::Voll);
    // The direction has to be set before the mode code is read, because
    // Cry_Modus_aus_Memo_auslesen answers "99" while it is encryption.
    cry_richtung = F_Text->Text_ist_PGP();
    Check_ob_PW_gemerkt__zeigen();
    cry_modus_aktuell = Cry_Modus_aus_Memo_auslesen(F_Text->Eingabe().rText);
    Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(cry_modus_aktuell);
}

void TForm_cry_Maske::Reza_eigenen_Text_ver_ent_cryptieren_n(const QString& text, Cry_Weg weg)
{
    // The pass phrase and what it was derived with belong to this run; a
    // decrypted text takes them along, an open one is never touched.
    Decry_Zustand z;
    // Quick-Crypt never asks for a password. Without a remembered one it brings up this window,
    // where one can be set, and leaves the text alone.
    if (weg == Cry_Weg::Quick_Crypt) {
        if (Session_PW.isEmpty()) {
            ShowMessage(QStringLiteral("Die \"Quick-Crypt\"-Methode funktioniert nur, wenn bereits ein "
                                       "Session-Passwort erstellt ist.\nBitte definieren Sie erst noch ein "
                                       "Session-Passwort!"));
            Fenster_zeigen(this);
            FGrd->PN_Demo_ausblenden();
            return;
        }
        F_Text->PGP_Text_pruefen();
    }
    // The direction belongs to the text itself, whatever ran before: an
    // encrypted body is only ever decrypted. It holds while this runs.
    const Richtung_halten richtung(*this, Ist_PGP_Text(text) ? 1 : 0, Richtungsanzeige::Folgt);
    // One decrypted text at a time, by either way.
    if (cry_richtung == 1 && Entschluesselter_Text_offen()) {
        ShowMessage(QStringLiteral("Es ist noch eine Datei entschlüsselt vorliegend! \nSchließen Sie bitte erst "
                                   "diese Datei"));
        Form_decry->raise();
        Cry_Maske_beenden();
        return;
    }
    Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
    // Takes the five values as one set: a pass phrase paired with the code or key-file identifier
    // of another would describe the stored text wrongly.
    const auto gemerktes_nehmen = [&] {
        z.Decry_PW = Session_PW;
        z.PW_Kennung = Session_PW_Kennung;
        z.Cry_Modus = Session_Modus;
        z.Datei_Kennung = Session_Schluesseldatei_Kennung;
        z.Paranoid = Check_ob_paranoid(Session_Modus);
    };
    // Through the mask the user may decline the remembered password and type another for this run;
    // the remembered one stays as it is.
    if (!Session_PW.isEmpty() && (weg == Cry_Weg::Quick_Crypt || Sicherheitsabfrage(Frage_Session_PW))) {
        gemerktes_nehmen();
    } else {
        z.Decry_PW = Cry_Passwort_bilden(cry_modus_aktuell, cry_richtung);
        PW_Kennung_aktuell = PW_Kennung_bilden(z.Decry_PW);
        z.PW_Kennung = PW_Kennung_aktuell;
        z.Cry_Modus = cry_modus_aktuell;
        z.Datei_Kennung = Schluesseldatei_Kennung();
        z.Paranoid = Check_ob_paranoid(cry_modus_aktuell);
        // Nothing has been stored or offered for remembering yet, so a cancelled entry leaves the
        // record and the remembered password unchanged.
        if (z.Decry_PW.isEmpty()) {
            ShowMessage(QStringLiteral("Passworteingabe abgebrochen!"));
            return;
        }
    }
    F_Text->Swapfarbe_aktivieren(z.Paranoid);

    if (cry_richtung == 0) {
        if (Session_PW.isEmpty()) {
            // Counts encryptions made without a remembered password, whatever the answer. The
            // first two ask, as "1/2" and "2/2"; the third raises the count to 3, fails the test
            // below and stays silent until the count is reset.
            ++session_pw_anfragen;
            if (session_pw_anfragen < 3
                && Sicherheitsabfrage(QStringLiteral("Möchten Sie das soeben eingegebene Passwort als "
                                                     "\"Session-Passwort\" speichern?\n\nAnfrage ")
                                      + QString::number(session_pw_anfragen) + QStringLiteral("/2"))) {
                // Has to happen before z.Decry_PW is cleared further down, or an empty password
                // would be remembered.
                Session_PW = z.Decry_PW;
                Session_PW_Kennung = z.PW_Kennung;
                Session_Modus = z.Cry_Modus;
                Session_Schluesseldatei_Kennung = z.Datei_Kennung;
                Check_ob_PW_gemerkt__zeigen();
                gemerktes_nehmen();
                F_Text->Swapfarbe_aktivieren(z.Paranoid);
            }
        }
        GPG_Fehlschlag fehlschlag = GPG_Fehlschlag::Keiner;
        const QString body = Text_verschluesseln_geprueft(text, z.Decry_PW, z.Paranoid, F_Text->Eingabe().rTitel,
                                                          z.Cry_Modus, &fehlschlag);
        Geheimnis_loeschen(z.Decry_PW);
        // An empty body means the encryption failed. Returning here keeps the record's old text,
        // and the message appears only when gpg itself reported the error.
        if (body.isEmpty()) {
            if (fehlschlag == GPG_Fehlschlag::Gpg_Fehler)
                ShowMessage(QStringLiteral("Vorgang nicht möglich!\nFalsches Passwort? \n\nFehlercode: #2"));
            return;
        }
        // Stored as built, byte for byte; the memo then shows it and the save finds nothing to change.
        Textzeile e = F_Text->Eingabe();
        // Only the body is replaced; title, hint and the other fields go back as the text window
        // gave them.
        e.rText = body;
        Text_speichern(e);
        F_Text->Haupttext_setzen(body);
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
        Datensatz_anzeigen(Anzeige::Voll);
        return;
    }

    // Hidden before gpg runs, so the window is also gone when decryption fails.
    hide();
    // z.Decry_PW is not used up here: on success it travels with z to Form_decry for the later
    // encryption.
    QString passphrase = z.Decry_PW;
    GPG_Fehlschlag fehlschlag = GPG_Fehlschlag::Keiner;
    const QString klartext = Text_ver_ent_schluesseln(text, passphrase, GPG_Entschluesseln, z.Paranoid, &fehlschlag);
    if (klartext.isEmpty()) {
        Geheimnis_loeschen(z.Decry_PW);
        if (fehlschlag == GPG_Fehlschlag::Gpg_Fehler)
            ShowMessage(QStringLiteral("Vorgang nicht möglich!\nFalsches Passwort? \n\nFehlercode: #1"));
        return;
    }
    TForm_decry* d = Form_decry;
    const Textzeile e = F_Text->Eingabe();
    // The rID read here is what Form_decry later stores under, so QText must still stand on the
    // record whose text was decrypted. After the move z must not be used again.
    d->Entschluesselten_Text_zeigen(klartext, e.rTitel, e.rHinweis, Form_DB_Init->QText->AsString(Textspalte::rID),
                                    std::move(z));
    d->move(F_Text->Ort_versetzt(-20, 75));
    d->raise();
}

void TForm_cry_Maske::Session_PW_merken_n()
{
    Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
    // The direction is fixed at 0, so a password to be remembered is asked for as in encryption
    // even while an encrypted text is shown.
    QString pw = Cry_Passwort_bilden(cry_modus_aktuell, 0);
    // A cancelled entry ends with no password held and the display reset, not with half-filled
    // Session_ members.
    if (pw.isEmpty()) {
        Session_PW_loeschen_n();
        return;
    }
    Session_PW = pw;
    Geheimnis_loeschen(pw);
    Session_PW_Kennung = PW_Kennung_bilden(Session_PW);
    Session_Modus = cry_modus_aktuell;
    Session_Schluesseldatei_Kennung = Schluesseldatei_Kennung();
    Check_ob_PW_gemerkt__zeigen();
}

void TForm_cry_Maske::Session_PW_loeschen_n()
{
    Geheimnis_loeschen(Session_PW);
    Session_PW_Kennung.clear();
    Session_Modus.clear();
    // "*" is also the member's start value, so clearing returns to the state before a password was
    // remembered.
    Session_Schluesseldatei_Kennung = QStringLiteral("*");
    Check_ob_PW_gemerkt__zeigen();
}

void TForm_cry_Maske::Check_ob_PW_gemerkt__zeigen()
{
    const bool gemerkt = !Session_PW.isEmpty();
    if (!gemerkt) {
        Pn_PW_ist_gemerkt->setText(QStringLiteral("Session-PW: nicht hinterlegt"));
        Schriftfarbe_setzen(Pn_PW_ist_gemerkt, Farbe_Gruen);
    } else {
        QString text = QStringLiteral(" PW gemerkt - Kennung:  ") + Session_PW_Kennung + QLatin1Char(' ');
        if (Check_ob_paranoid(Session_Modus) == 1) {
            text += QStringLiteral("     \"paranoid!\"");
            Schriftfarbe_setzen(Pn_PW_ist_gemerkt, Farbe_Rot);
        } else {
            Schriftfarbe_setzen(Pn_PW_ist_gemerkt, Farbe_Gruen);
        }
        Pn_PW_ist_gemerkt->setText(text);
    }
    // The two buttons exclude each other: a remembered password has to be cleared before another
    // can be set with the button.
    Bt_Session_PW_merken->setEnabled(!gemerkt);
    Bt_Session_PW_loeschen->setEnabled(gemerkt);
}
