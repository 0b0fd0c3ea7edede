// The three ways out of the decrypted-text window: encrypt again and store,
// store in plain, leave without storing.
#include "crypto/Form_decry.h"

#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Verschluesseln_geprueft.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Geheimnis.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Fenster_zeigen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Text_speichern.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString Meldung_nicht_moeglich = QStringLiteral("Vorgang nicht möglich!\nFalsches Passwort? \n\nFehlercode: #3");

// The decrypted record's own link, read by its id: the text window may show
// another record by now.
QString Eigener_Link(const QString& id)
{
    Abfrage q(Form_DB_Init->ZConn1, "Eigener_Link");
    q.setSQL("SELECT MC FROM tText WHERE rID = :aID");
    q.ParamByName("aID", id);
    q.Open();
    return q.IsEmpty() ? QString() : q.AsString(Textspalte::MC);
}

} // namespace

// Gathers the record to store from the window's fields and text_id, with the body passed in, so
// the same function serves the encrypted and the plain exit. The link comes from the database
// because it is not taken from any field here.
Textzeile TForm_decry::Zu_speichern(const QString& body) const
{
    return {.rID = text_id,
            .rTitel = Ed_Decry_Titel->text(),
            .rText = body,
            .rHinweis = Mm_Dec_Hinweis_Text->toPlainText(),
            .MC = Eigener_Link(text_id)};
}

// Takes the new state by value and moves it into zustand, so the window owns the pass phrase and
// mode that belong to the text shown. A record shown earlier is replaced completely, including its
// id.
void TForm_decry::Entschluesselten_Text_zeigen(const QString& klartext, const QString& titel, const QString& hinweis,
                                               const QString& id, Decry_Zustand neu)
{
    // The old pass phrase has to be wiped before the assignment, which would otherwise just let go
    // of the old string.
    Geheimnis_loeschen(zustand.Decry_PW);
    zustand = std::move(neu);
    Crypt_Modus_anzeigen();
    Mm_decry2->setPlainText(klartext);
    Ed_Decry_Titel->setText(titel);
    Mm_Dec_Hinweis_Text->setPlainText(hinweis);
    text_id = id;
    Ed_DeCry_Id->setText(id);
    Fenster_zeigen(this);
}

// Encrypts the edited text with the mode and pass phrase kept from decryption, then hands the
// result to Speichern_und_schliessen. Each early return leaves window, text and state as they are,
// so nothing typed is lost.
void TForm_decry::Rotes_Textfeld_neu_verschluesseln_und_Verlassen_neu()
{
    Speichern_wenn_geaendert();
    Form_cry_Maske->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(zustand.Cry_Modus);

    if (zustand.Decry_PW.isEmpty()) {
        ShowMessage(Meldung_nicht_moeglich);
        return;
    }
    // The pass phrase stays until the text is stored, so a failed run can be repeated.
    GPG_Fehlschlag fehlschlag = GPG_Fehlschlag::Keiner;
    const QString body = Text_verschluesseln_geprueft(Mm_decry2->toPlainText(), zustand.Decry_PW, zustand.Paranoid,
                                                      Ed_Decry_Titel->text(), zustand.Cry_Modus, &fehlschlag);
    if (body.isEmpty()) {
        // An empty body is reported only when gpg itself failed. For a run that was cancelled or
        // never started a message has already been shown, and a second one blaming the password
        // would mislead.
        if (fehlschlag == GPG_Fehlschlag::Gpg_Fehler)
            ShowMessage(Meldung_nicht_moeglich);
        return;
    }
    F_Text->Swapfarbe_aktivieren(zustand.Paranoid);
    Speichern_und_schliessen(body);
}

// Stores the finished body under the id of the decrypted record, brings the dataset up to date,
// selects that record again and closes the window. Closing comes last because Unit_Decry_beenden
// empties text_id and the fields that Zu_speichern reads.
void TForm_decry::Speichern_und_schliessen(const QString& body)
{
    const QString id = text_id;
    Alle_Texte_laden_ID();
    // The text window's fields belong to the text it shows.
    if (!Aktuelle_Text_ID.isEmpty() && Aktuelle_Text_ID != id)
        Text_speichern(F_Text->Eingabe());
    Text_speichern(Zu_speichern(body));

    Abfrage* q = Form_DB_Init->QText;
    // Fewer loaded records than the total, say 12 of 300, means that only a selection is loaded;
    // it is queried again from its id list. With all records loaded a refresh is enough.
    if (q->RecordCount() < Form_DB_Init->Anzahl_Texte_gesamt())
        Texte_neu_abfragen(Sort_Alphabet, q->AsString(Textspalte::rID).toInt(), Auswahl_ID_Liste());
    else
        q->Refresh();
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
    Unit_Decry_beenden();
}

// Stores the text as it stands in the window, without gpg. Declining the question leaves the
// window open and the record encrypted as before.
void TForm_decry::UNverschluesselt_abspeichern_und_verlassen()
{
    Speichern_wenn_geaendert();
    if (!Sicherheitsabfrage(
            "\"Zettora\" legt allergrößten Wert darauf, dass verschlüsselte Texte NIEMALS unverschlüsselt in der "
            "Datenbank liegen, da man sie sonst problemlos mit jedem Datenbankeditor einsehen könnte!\n\nDieser Text "
            "liegt also in der Datenbank grundsätzlich in verschlüsselter Form vor. Mit dieser Funktion übertragen Sie "
            "den entschlüsselten(!) Text in die Datenbank, so dass er wieder allgemein einsehbar wird!\n\nSind Sie "
            "sicher, dass Sie dies tun möchten?"))
        return;
    // The id is kept in a local variable because the record must be found again after the reload.
    const QString id = text_id;
    Text_speichern(Zu_speichern(Mm_decry2->toPlainText()));
    Alle_Texte_laden();
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
    Unit_Decry_beenden();
}

// Closes the window without passing its content to Text_speichern. Declining keeps the window and
// its edits.
void TForm_decry::DeCry_Seite_ohne_Sicherung_verlassen()
{
    Speichern_wenn_geaendert();
    if (Sicherheitsabfrage("Falls Sie in diesem Text Änderungen gemacht haben, werden diese NICHT in die Datenbank "
                           "geschrieben.\n\nDer Datenbankeintrag bleibt also \"unangetastet\" weiterhin "
                           "bestehen.\n\nEinverstanden?"))
        Unit_Decry_beenden();
}

// Common end of all three exits: it empties the text, the id and the state. Callers that store
// must have finished with these before they call it.
void TForm_decry::Unit_Decry_beenden()
{
    Hilfe_zeigen(false);
    Mm_decry2->clear();
    hide();
    FGrd->Gruppenliste_zeigen(false);
    F_PWEingabe_Maske->Ergebnis_vergessen();
    text_id.clear();
    Ed_DeCry_Id->clear();
    // The pass phrase and the state go with the text.
    Geheimnis_loeschen(zustand.Decry_PW);
    zustand = Decry_Zustand();
}
