#include "program/Programm_beenden.h"

#include "crypto/Form_decry.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Programmende_Regeln.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/Dialoge.h"
#include "platform/Uhr.h"
#include "program/Arbeitsblatt.h"
#include "program/Eingabesperre.h"
#include "program/Einstellungen.h"
#include "program/Form_Datensicherung.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Links_Form.h"

#include <QApplication>

namespace {

// Shows the worksheet's or decrypted text again when the user stays.
void Text_wieder_zeigen(const QString& id)
{
    Alle_Texte_laden();
    Text_finden_ID(id, Fehlmeldung::Melden);
}

bool Entschluesselter_Text_offen() { return Form_decry && Form_decry->isVisible(); }

void Abschied_zeigen()
{
    F_Text->Abschied_zeigen(
        QStringLiteral("Auf Wiedersehen!"),
        QStringLiteral("\n        und einen schönen Tag noch!\n\n        Ihr\n        Jorin Brannholt"));
    // The farewell is no edit of the shown text and is never stored.
    F_Text->Text_als_gespeichert_markieren();
}

// Until the end goes through, the program stays: leaving the end in any other
// way (a question answered No, texts to encrypt first, an error) puts both main
// windows back in the places they had when it started, and the list window
// gets back its size limit (the backup shrinks it out of the way). Neither
// window is hidden meanwhile: their closes leave that to the end.
class Hauptfenster_zurueck {
public:
    Hauptfenster_zurueck()
        : text_ort(F_Text ? F_Text->geometry() : QRect()), liste_ort(FGrd ? FGrd->geometry() : QRect()),
          liste_mindestens(FGrd ? FGrd->minimumSize() : QSize())
    {
    }
    ~Hauptfenster_zurueck()
    {
        if (beendet)
            return;
        if (FGrd) {
            FGrd->setMinimumSize(liste_mindestens);
            FGrd->setGeometry(liste_ort);
        }
        if (F_Text)
            F_Text->setGeometry(text_ort);
    }
    Hauptfenster_zurueck(const Hauptfenster_zurueck&) = delete;
    Hauptfenster_zurueck& operator=(const Hauptfenster_zurueck&) = delete;

    // The list window's place from before the end.
    QRect Listenort() const { return liste_ort; }
    void Beendet() { beendet = true; }

private:
    const QRect text_ort, liste_ort;
    const QSize liste_mindestens;
    bool beendet = false;
};

void Startstempel_setzen(const QString& stempel) { Arbeitsblatt->Letzten_Programmstart_setzen(stempel); }

// The link list; an error is ignored.
void Linkliste_speichern() { Links_Form->Links_speichern(); }

} // namespace

void Abschied_Meldung(Sicherungsergebnis r) { ShowMessage(Abschied_Text(r)); }

void Programm_beenden()
{
    Hauptfenster_zurueck zurueck;
    if (F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
    Letzte_Text_ID_setzen(QString::number(Aktuelle_Text_ID.toInt()));
    Form_Haeufige_Suchworte->Keywords_speichern();
    Aufrufstatistik_aus();
    if (F_Text)
        F_Text->Aufrufzaehler_zuruecksetzen();
    Linkliste_speichern();

    const QString arbla_id = Form_Arbbla->Offene_Text_ID();
    if (!arbla_id.isEmpty()) {
        if (!Sicherheitsabfrage("Möglicherweise ist noch ein nicht gesichertes Arbeitsblatt offen.\n\nMöchten Sie "
                                "das Programm dennoch schließen?")) {
            Text_wieder_zeigen(arbla_id);
            return;
        }
    } else if (Entschluesselter_Text_offen()) {
        if (!Sicherheitsabfrage(
                "Möglicherweise ist ein Text noch unverschlüsselt offen.\n\nMöchten Sie das Programm dennoch "
                "schließen?\n\nIhre Datenbank wird diesen Text auf jeden Fall dennoch nur verschlüsselt "
                "enthalten.\nEventuelle Änderungen am entschlüsselten Text werden aber bei \"ja\" verloren gehen.")) {
            Text_wieder_zeigen(Form_decry->Offene_Text_ID());
            return;
        }
    }

    Startstempel_setzen(Programmstart_Stempel(uhr().jetzt()));
    // The stored date moves only once the two-weekly backup was really made (below).
    const bool faellig = Zweiwoechentliche_Sicherung_faellig(Datum_heute, Datum_letzte_Sicherung);
    Ini_Datei_schreiben();

    if (FGrd)
        FGrd->Klein_machen();

    // The end-of-program backup leaves the databases closed: from here on no
    // handler of the windows may save or query.
    Eingabesperre sperre;
    const Sicherungsergebnis ergebnis =
        Form_Datensicherung->Datensicherung_n(faellig ? Sicherungsart::Zweiwoechentlich : Sicherungsart::Programmende);
    if (ergebnis == Sicherungsergebnis::Erst_verschluesseln) {
        Ini_Datei_lesen();
        return;
    }
    if (faellig && ergebnis == Sicherungsergebnis::Gemacht) {
        Datum_letzte_Sicherung_setzen(QString::number(Datum_heute));
        if (FGrd)
            FGrd->setGeometry(zurueck.Listenort());
        Ini_Datei_schreiben();
    }
    zurueck.Beendet();

    Form_DB_Init->ZConn1->Disconnect();
    Form_DB_Init->ZWords->Disconnect();
    Alle_Sperren_freigeben();
    Textbuttons_aus();
    Abschied_zeigen();
    Abschied_Meldung(ergebnis);
    QApplication::processEvents();
    QApplication::quit();
}
