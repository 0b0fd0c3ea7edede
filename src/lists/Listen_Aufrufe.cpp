#include "lists/Listen_Aufrufe.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Listen_laden.h"
#include "datastore/Texte_zum_Schlagwort_ok.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Texte_neu_abfragen.h"
#include "program/Arbeitsblatt.h"
#include "program/Programm_beenden.h"
#include "program/Tooltip_Anzeige.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Gemerkte_Texte.h"
#include "texts/Markierungen.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/Schlagwortgruppen.h"
#include "texts/Text_loeschen.h"
#include "texts/Textexport_Operationen.h"
#include "texts/ZttUnitdb4a.h"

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
void Listen_Aufrufe::Autokeys_DB_initialisieren() { F_Autokeys->Autokeys_DB_initialisieren(); }

void Listen_Aufrufe::Haupttext_Focus_geben() { F_Text->Haupttext_Focus_geben(); }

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

void Listen_Aufrufe::PGP_Texte_auflisten() { ::PGP_Texte_auflisten(); }
void Listen_Aufrufe::Haeufige_Suchworte_zeigen() { Form_Haeufige_Suchworte->show(); }
void Listen_Aufrufe::Assoziative_Suche_aufrufen() { FGrd->Assoziative_Suche_aufrufen(); }

void Listen_Aufrufe::Schlagworte_laden_und_finden(const QString& name) { ::Schlagworte_laden_und_finden(name); }
void Listen_Aufrufe::Schlagwort_finden(const QString& name) { ::Schlagwort_finden(name); }
void Listen_Aufrufe::Texte_zum_Schlagwort(const QString& id) { ::Texte_zum_Schlagwort(id); }
void Listen_Aufrufe::Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort,
                                         const QString& text_id, const QString& titel, int gelb, int fragen,
                                         int aktualisieren)
{
    ::Schlagwort_zuordnen(schlagwort_id, schlagwort, text_id, titel, gelb, fragen, aktualisieren);
}
void Listen_Aufrufe::Schlagwort_loeschen(const QString& id, const QString& name) { ::Schlagwort_loeschen(id, name); }
void Listen_Aufrufe::Schlagwort_vom_Text_loesen(const QString& id, const QString& name)
{
    ::Schlagwort_vom_Text_loesen(id, name);
}
void Listen_Aufrufe::Schlagwort_von_allen_loesen() { ::Schlagwort_von_allen_loesen(); }
void Listen_Aufrufe::Schlagworte_Auswahl_laden() { ::Schlagworte_Auswahl_laden(); }
void Listen_Aufrufe::Rubriken_laden_und_finden(const QString& name) { ::Rubriken_laden_und_finden(name); }
void Listen_Aufrufe::Rubrik_finden(const QString& name) { ::Rubrik_finden(name); }
void Listen_Aufrufe::Texte_zur_Rubrik() { ::Texte_zur_Rubrik(); }
void Listen_Aufrufe::Rubrik_zuordnen(const QString& id, const QString& name) { ::Rubrik_zuordnen(id, name); }
void Listen_Aufrufe::Rubrik_loeschen(const QString& id, const QString& name) { ::Rubrik_loeschen(id, name); }
void Listen_Aufrufe::Gruppe_zeigen(const QString& id) { ::Gruppe_zeigen(id); }
void Listen_Aufrufe::Texte_der_Gruppe() { ::Texte_der_Gruppe(); }
void Listen_Aufrufe::SchlagwortvonGruppeloesen_n() { Form_SW_Gruppe->SchlagwortvonGruppeloesen_n(); }

void Listen_Aufrufe::Text_merken() { ::Text_merken(); }
void Listen_Aufrufe::Auswahl_merken() { ::Auswahl_merken(); }
void Listen_Aufrufe::Gemerkte_zuruecksetzen() { ::Gemerkte_zuruecksetzen(); }
void Listen_Aufrufe::Arbeitsblatt_oeffnen_nn(QLineEdit* titel, QPlainTextEdit* text, QPlainTextEdit* hinweis,
                                             const QString& text_id, QLineEdit* link)
{
    Form_Arbbla->Arbeitsblatt_oeffnen_nn(titel->text(), text->toPlainText(), hinweis->toPlainText(), text_id,
                                         link->text());
}
void Listen_Aufrufe::Wortfragmentsuche(const QString& wort) { F_Text->Wortfragmentsuche(wort); }
void Listen_Aufrufe::Text_markieren() { ::Text_markieren(); }
void Listen_Aufrufe::Markierung_loeschen() { ::Markierung_loeschen(); }
void Listen_Aufrufe::Recall_setzen() { ::Recall_setzen(); }
void Listen_Aufrufe::Recall_loeschen() { ::Recall_loeschen(); }
void Listen_Aufrufe::Text_nicht_mehr_merken() { ::Text_nicht_mehr_merken(); }
void Listen_Aufrufe::Aktuellen_Text_exportieren(int aus_textfenster) { ::Aktuellen_Text_exportieren(aus_textfenster); }
void Listen_Aufrufe::Auswahl_exportieren() { ::Auswahl_exportieren(); }
void Listen_Aufrufe::Text_duplizieren() { ::Text_duplizieren(); }
void Listen_Aufrufe::Tooltips_umschalten() { ::Tooltips_umschalten(); }
void Listen_Aufrufe::Mache_Shortcut_visible() { F_Text->Mache_Shortcut_visible(); }
void Listen_Aufrufe::Text_loeschen(const QString& id) { ::Text_loeschen(id); }
void Listen_Aufrufe::Font_Anzeige() { F_Text->Font_Anzeige(); }
void Listen_Aufrufe::Recall_Liste_zu_Beginn_zeigen_n() { F_Text->Recall_Liste_zu_Beginn_zeigen_n(); }
void Listen_Aufrufe::TitelvonBuchstabensuchen_n()
{
    if (FGrd)
        FGrd->TitelvonBuchstabensuchen_n();
}
void Listen_Aufrufe::Schlagworte_filtern(const QString& praefix) { ::Schlagworte_filtern(praefix); }
void Listen_Aufrufe::SW_Knopf_Zustand() { ::SW_Knopf_Zustand(); }
void Listen_Aufrufe::Schlagwort_neu(const QString& name) { ::Schlagwort_neu(name); }
void Listen_Aufrufe::Rubriken_filtern(const QString& praefix) { ::Rubriken_filtern(praefix); }
void Listen_Aufrufe::Rubrik_Knopf_Zustand() { ::Rubrik_Knopf_Zustand(); }
void Listen_Aufrufe::Rubrik_neu(const QString& name) { ::Rubrik_neu(name); }
void Listen_Aufrufe::Neueingabe_Maske_zeigen() { ::Neueingabe_Maske_zeigen(); }
void Listen_Aufrufe::Anzahl_Listen_Eintraege() { F_Autokeys->Anzahl_Listen_Eintraege(); }
bool Listen_Aufrufe::FormKeyDown(QKeyEvent* taste) { return Arbeitsblatt->FormKeyDown(taste); }
