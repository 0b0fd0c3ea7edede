// The hot-key dispatcher: runs the operation Tastenbefehl_finden names.
#include "program/Arbeitsblatt.h"

#include "crypto/Form_cry_Maske.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fenster_zeigen.h"
#include "program/Anwendung.h"
#include "program/Form_Datensicherung.h"
#include "program/Tooltip_Anzeige.h"
#include "program/logik/Tastenbefehle.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Gemerkte_Texte.h"
#include "texts/Links_Form.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// The three list actions go through here, so a list reached by key gets the same pair of marking
// colours whichever one it is.
void Liste_per_Taste(Hauptliste liste)
{
    FGrd->Liste_fokussieren(liste, Farbe_Liste_per_Taste, Farbe_Liste_per_Taste_Schrift);
}

void Ausfuehren(Tastenaktion aktion)
{
    using A = Tastenaktion;
    // The switch has no default branch, so a compiler that checks enum switches can report a
    // Tastenaktion added without a case here.
    switch (aktion) {
    case A::Keine:
        break;
    case A::Haupttext_Fokus:
        F_Text->Haupttext_Focus_geben();
        break;
    case A::Titelliste_Fokus:
        Liste_per_Taste(Hauptliste::Titel);
        break;
    case A::Schlagwortliste_Fokus:
        Liste_per_Taste(Hauptliste::Schlagwort);
        break;
    case A::Rubrikenliste_Fokus:
        Liste_per_Taste(Hauptliste::Rubrik);
        break;
    case A::Shortcut_Box:
        F_Text->Mache_Shortcut_visible();
        break;
    case A::Text_merken:
        Text_merken();
        break;
    case A::Auswahl_merken:
        Auswahl_merken();
        break;
    case A::Text_nicht_mehr_merken:
        Text_nicht_mehr_merken();
        break;
    case A::Gemerkte_zuruecksetzen:
        Gemerkte_zuruecksetzen();
        break;
    case A::Wichtige_Texte:
        // Wichtige_Texte, Recall_Texte and Alle_Texte run the same query call and differ only in
        // the sort constant; the other two arguments stay 0 and "0".
        Texte_neu_abfragen(Sort_Wichtig, 0, QStringLiteral("0"));
        break;
    case A::Schnell_cryptieren:
        // Works directly on the text now in the input fields and does not open the crypt window;
        // Cry_Weg tells the callee which way it was reached.
        Form_cry_Maske->Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->Eingabe().rText, Cry_Weg::Quick_Crypt);
        break;
    case A::PGP_Texte:
        PGP_Texte_auflisten();
        Datensatz_anzeigen(Anzeige::Teilweise);
        break;
    case A::Datensicherung:
        Form_Datensicherung->Datensicherung_zeigen();
        break;
    case A::Fragmentsuche:
        F_Text->Fragmentsuche_am_Cursor();
        break;
    case A::Linkliste:
        Fenster_zeigen(Links_Form);
        break;
    case A::Zeile_klein:
        FGrd->Zeile_klein();
        break;
    case A::Zeile_mittel:
        FGrd->Zeile_mittel();
        break;
    case A::Zeile_gross:
        FGrd->Zeile_gross();
        break;
    case A::Handbuch:
        FGrd->Handbuch_oeffnen();
        break;
    case A::Recall_Texte:
        Texte_neu_abfragen(Sort_Recall, 0, QStringLiteral("0"));
        break;
    case A::Link_oeffnen:
        F_Text->Link_am_Cursor_oeffnen();
        break;
    case A::Tooltips:
        Tooltips_umschalten();
        break;
    case A::Neueingabe:
        Neueingabe_Maske_zeigen();
        break;
    case A::Cry_Fenster:
        // One key has two meanings: with the crypt window hidden it only opens it, and with the
        // window already visible it starts the operation by way of Cry_Weg::Maske.
        if (Form_cry_Maske->isVisible())
            Form_cry_Maske->Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->Eingabe().rText, Cry_Weg::Maske);
        else
            Fenster_zeigen(Form_cry_Maske);
        break;
    case A::Titelliste_Fokus_weiter:
        Liste_per_Taste(Hauptliste::Titel);
        // Pending events are delivered before the key handler returns, which is the only
        // difference from Titelliste_Fokus. Other handlers can therefore run inside this call.
        QApplication::processEvents();
        break;
    case A::Alle_Texte:
        Texte_neu_abfragen(Sort_Alphabet, 0, QStringLiteral("0"));
        break;
    case A::Arbeitsblatt:
        // The record ID comes from the current row of QText, while the texts come from the input
        // fields, so both must still belong to the same record here.
        Form_Arbbla->Arbeitsblatt_oeffnen_nn(F_Text->Eingabe(), Form_DB_Init->QText->AsString(Textspalte::rID));
        break;
    case A::Minimieren:
        Anwendung_minimieren();
        break;
    }
}

} // namespace

bool TArbeitsblatt::FormKeyDown(QKeyEvent* taste)
{
    // The lookup gets the modifiers and typed text combined into one status, plus the key code.
    // Its result settles three things separately: whether to save, what to run and what to return.
    const Tastenbefehl befehl = Tastenbefehl_finden(Tastenstatus(taste->modifiers(), taste->text()), taste->key());
    // Saving must come before the action, because an action that starts a new query would
    // otherwise run while the edits are still unsaved.
    if (befehl.speichern_zuerst)
        Speichern_wenn_geaendert();
    Ausfuehren(befehl.aktion);
    // The result comes from the table entry, not from what the action did, so even Keine can count
    // as consumed.
    return befehl.verbraucht;
}
