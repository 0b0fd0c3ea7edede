#include "lists/Listen_Aufrufe.h"

#include "datastore/Ausstehende_Operationen.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Texte_zum_Schlagwort_ok.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Listen_laden.h"
#include "texts/Markierungen.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "datastore/Programm_beenden.h"

#include <QCursor>
#include <QMenu>

namespace {

Listen_Aufrufe standard;
Listen_Aufrufe* aktuell = &standard;

} // namespace

Listen_Aufrufe& aufrufe() { return *aktuell; }

Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu)
{
    Listen_Aufrufe* alt = aktuell;
    aktuell = neu ? neu : &standard;
    return alt;
}

void Listen_Aufrufe::Datensatz_anzeigen(int voll) { ::Datensatz_anzeigen(voll); }
int Listen_Aufrufe::Text_finden_ID(const QString& id, int meldung) { return ::Text_finden_ID(id, meldung); }
void Listen_Aufrufe::Alle_Texte_laden() { ::Alle_Texte_laden(); }
int Listen_Aufrufe::Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste)
{
    return ::Texte_neu_abfragen(modus, finden_id, id_liste);
}

void Listen_Aufrufe::Anzahlen_zeigen() { ::Anzahlen_zeigen(); }

void Listen_Aufrufe::Speichern_wenn_geaendert() { ::Speichern_wenn_geaendert(); }

void Listen_Aufrufe::Schlagworte_laden() { ::Schlagworte_laden(); }
void Listen_Aufrufe::Texte_zum_Schlagwort_ok() { ::Texte_zum_Schlagwort_ok(); }
void Listen_Aufrufe::Rubriken_laden() { ::Rubriken_laden(); }
void Listen_Aufrufe::Zeige_Pfad(const QString& zusatz, const QString& text)
{
    if (F_Text)
        F_Text->Zeige_Pfad(zusatz, text);
}
void Listen_Aufrufe::Autokeys_DB_initialisieren() { Ausstehend::Autokeys_DB_initialisieren(); }

void Listen_Aufrufe::Haupttext_Focus_geben()
{
    // The text window becomes the active one, so typing goes into the body.
    F_Text->raise();
    F_Text->activateWindow();
    F_Text->NMemoText->setFocus();
}

void Listen_Aufrufe::Popup_oeffnen(QMenu* menue)
{
    if (menue)
        menue->popup(QCursor::pos());
}

void Listen_Aufrufe::Textbuttons_ein() { ::Textbuttons_ein(); }
void Listen_Aufrufe::Link_speichern() { ::Link_speichern(); }
void Listen_Aufrufe::Schlagworte_des_Textes(const QString& id) { ::Schlagworte_des_Textes(id); }
void Listen_Aufrufe::Top_Info(int v)
{
    if (F_Text)
        F_Text->Top_Info(v);
}
void Listen_Aufrufe::Recall_Farben() { ::Recall_Farben(); }
void Listen_Aufrufe::Programm_beenden() { ::Programm_beenden(); }

// Operations whose owners are not built yet: their listed placeholders.
void Listen_Aufrufe::Schlagworte_laden_und_finden(const QString& name) { Ausstehend::Schlagworte_laden_und_finden(name); }
void Listen_Aufrufe::Schlagwort_finden(const QString& name) { Ausstehend::Schlagwort_finden(name); }
void Listen_Aufrufe::Texte_zum_Schlagwort(const QString& id) { Ausstehend::Texte_zum_Schlagwort(id); }
void Listen_Aufrufe::Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                                         const QString& titel, int gelb, int fragen)
{
    Ausstehend::Schlagwort_zuordnen(schlagwort_id, schlagwort, text_id, titel, gelb, fragen);
}
void Listen_Aufrufe::Schlagwort_loeschen(const QString& id, const QString& name) { Ausstehend::Schlagwort_loeschen(id, name); }
void Listen_Aufrufe::Schlagwort_vom_Text_loesen() { Ausstehend::Schlagwort_vom_Text_loesen(); }
void Listen_Aufrufe::Rubriken_laden_und_finden(const QString& name) { Ausstehend::Rubriken_laden_und_finden(name); }
void Listen_Aufrufe::Rubrik_finden(const QString& name) { ::Rubrik_finden(name); }
void Listen_Aufrufe::Texte_zur_Rubrik(int sortierung) { Ausstehend::Texte_zur_Rubrik(sortierung); }
void Listen_Aufrufe::Rubrik_zuordnen() { Ausstehend::Rubrik_zuordnen(); }
void Listen_Aufrufe::Rubrik_loeschen() { Ausstehend::Rubrik_loeschen(); }
void Listen_Aufrufe::Gruppe_zeigen(const QString& id) { Ausstehend::Gruppe_zeigen(id); }
void Listen_Aufrufe::Texte_der_Gruppe() { Ausstehend::Texte_der_Gruppe(); }
void Listen_Aufrufe::SchlagwortvonGruppeloesen_n() { Ausstehend::SchlagwortvonGruppeloesen_n(); }
void Listen_Aufrufe::Text_loeschen(const QString& id, const QString& titel) { Ausstehend::Text_loeschen(id, titel); }
void Listen_Aufrufe::TitelvonBuchstabensuchen_n()
{
    if (FGrd)
        FGrd->TitelvonBuchstabensuchen_n();
}
void Listen_Aufrufe::Schlagworte_filtern(const QString& praefix) { Ausstehend::Schlagworte_filtern(praefix); }
void Listen_Aufrufe::SW_Knopf_Zustand() { Ausstehend::SW_Knopf_Zustand(); }
void Listen_Aufrufe::Schlagwort_neu(const QString& name) { Ausstehend::Schlagwort_neu(name); }
void Listen_Aufrufe::Rubriken_filtern(const QString& praefix) { Ausstehend::Rubriken_filtern(praefix); }
void Listen_Aufrufe::Rubrik_Knopf_Zustand() { Ausstehend::Rubrik_Knopf_Zustand(); }
void Listen_Aufrufe::Rubrik_neu(const QString& name) { Ausstehend::Rubrik_neu(name); }
void Listen_Aufrufe::Auswahl_merken() { Ausstehend::Auswahl_merken(); }
void Listen_Aufrufe::Neueingabe_Maske_zeigen() { Ausstehend::Neueingabe_Maske_zeigen(); }
void Listen_Aufrufe::Anzahl_Listen_Eintraege() { Ausstehend::Anzahl_Listen_Eintraege(); }
void Listen_Aufrufe::Font_Anzeige() { Ausstehend::Font_Anzeige(); }
void Listen_Aufrufe::Recall_Liste_zu_Beginn_zeigen_n() { Ausstehend::Recall_Liste_zu_Beginn_zeigen_n(); }
bool Listen_Aufrufe::FormKeyDown(QKeyEvent* taste) { return Ausstehend::FormKeyDown(taste); }
