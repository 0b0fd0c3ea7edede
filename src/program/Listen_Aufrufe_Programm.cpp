#include "program/Listen_Aufrufe_Programm.h"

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

void Listen_Aufrufe_Programm::Datensatz_anzeigen(int voll) { ::Datensatz_anzeigen(voll); }
int Listen_Aufrufe_Programm::Text_finden_ID(const QString& id, int meldung) { return ::Text_finden_ID(id, meldung); }
void Listen_Aufrufe_Programm::Alle_Texte_laden() { ::Alle_Texte_laden(); }
int Listen_Aufrufe_Programm::Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste)
{
    return ::Texte_neu_abfragen(modus, finden_id, id_liste);
}

void Listen_Aufrufe_Programm::Anzahlen_zeigen() { ::Anzahlen_zeigen(); }

void Listen_Aufrufe_Programm::Speichern_wenn_geaendert() { ::Speichern_wenn_geaendert(); }

void Listen_Aufrufe_Programm::Schlagworte_laden() { ::Schlagworte_laden(); }
void Listen_Aufrufe_Programm::Texte_zum_Schlagwort_ok() { ::Texte_zum_Schlagwort_ok(); }
void Listen_Aufrufe_Programm::Rubriken_laden() { ::Rubriken_laden(); }
void Listen_Aufrufe_Programm::Zeige_Pfad(const QString& zusatz, const QString& text)
{
    if (F_Text)
        F_Text->Zeige_Pfad(zusatz, text);
}
void Listen_Aufrufe_Programm::Autokeys_DB_initialisieren() { F_Autokeys->Autokeys_DB_initialisieren(); }

void Listen_Aufrufe_Programm::Haupttext_Focus_geben() { F_Text->Haupttext_Focus_geben(); }

void Listen_Aufrufe_Programm::Popup_oeffnen(QMenu* menue)
{
    if (menue)
        menue->popup(QCursor::pos());
}

void Listen_Aufrufe_Programm::Textbuttons_ein() { ::Textbuttons_ein(); }
void Listen_Aufrufe_Programm::Link_speichern() { ::Link_speichern(); }
void Listen_Aufrufe_Programm::Schlagworte_des_Textes(const QString& id) { ::Schlagworte_des_Textes(id); }
void Listen_Aufrufe_Programm::Top_Info(int v)
{
    if (F_Text)
        F_Text->Top_Info(v);
}
void Listen_Aufrufe_Programm::Recall_Farben() { ::Recall_Farben(); }
void Listen_Aufrufe_Programm::Programm_beenden() { ::Programm_beenden(); }

void Listen_Aufrufe_Programm::PGP_Texte_auflisten() { ::PGP_Texte_auflisten(); }
void Listen_Aufrufe_Programm::Haeufige_Suchworte_zeigen() { Form_Haeufige_Suchworte->show(); }
void Listen_Aufrufe_Programm::Assoziative_Suche_aufrufen() { FGrd->Assoziative_Suche_aufrufen(); }

void Listen_Aufrufe_Programm::Schlagworte_laden_und_finden(const QString& name)
{
    ::Schlagworte_laden_und_finden(name);
}
void Listen_Aufrufe_Programm::Schlagwort_finden(const QString& name) { ::Schlagwort_finden(name); }
void Listen_Aufrufe_Programm::Texte_zum_Schlagwort(const QString& id) { ::Texte_zum_Schlagwort(id); }
void Listen_Aufrufe_Programm::Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort,
                                                  const QString& text_id, const QString& titel, int gelb, int fragen,
                                                  int aktualisieren)
{
    ::Schlagwort_zuordnen(schlagwort_id, schlagwort, text_id, titel, gelb, fragen, aktualisieren);
}
void Listen_Aufrufe_Programm::Schlagwort_loeschen(const QString& id, const QString& name)
{
    ::Schlagwort_loeschen(id, name);
}
void Listen_Aufrufe_Programm::Schlagwort_vom_Text_loesen(const QString& id, const QString& name)
{
    ::Schlagwort_vom_Text_loesen(id, name);
}
void Listen_Aufrufe_Programm::Schlagwort_von_allen_loesen() { ::Schlagwort_von_allen_loesen(); }
void Listen_Aufrufe_Programm::Schlagworte_Auswahl_laden() { ::Schlagworte_Auswahl_laden(); }
void Listen_Aufrufe_Programm::Rubriken_laden_und_finden(const QString& name) { ::Rubriken_laden_und_finden(name); }
void Listen_Aufrufe_Programm::Rubrik_finden(const QString& name) { ::Rubrik_finden(name); }
void Listen_Aufrufe_Programm::Texte_zur_Rubrik() { ::Texte_zur_Rubrik(); }
void Listen_Aufrufe_Programm::Rubrik_zuordnen(const QString& id, const QString& name) { ::Rubrik_zuordnen(id, name); }
void Listen_Aufrufe_Programm::Rubrik_loeschen(const QString& id, const QString& name) { ::Rubrik_loeschen(id, name); }
void Listen_Aufrufe_Programm::Gruppe_zeigen(const QString& id) { ::Gruppe_zeigen(id); }
void Listen_Aufrufe_Programm::Texte_der_Gruppe() { ::Texte_der_Gruppe(); }
void Listen_Aufrufe_Programm::SchlagwortvonGruppeloesen_n() { Form_SW_Gruppe->SchlagwortvonGruppeloesen_n(); }

void Listen_Aufrufe_Programm::Text_merken() { ::Text_merken(); }
void Listen_Aufrufe_Programm::Auswahl_merken() { ::Auswahl_merken(); }
void Listen_Aufrufe_Programm::Gemerkte_zuruecksetzen() { ::Gemerkte_zuruecksetzen(); }
void Listen_Aufrufe_Programm::Arbeitsblatt_oeffnen_nn(QLineEdit* titel, QPlainTextEdit* text, QPlainTextEdit* hinweis,
                                                      const QString& text_id, QLineEdit* link)
{
    Form_Arbbla->Arbeitsblatt_oeffnen_nn(titel->text(), text->toPlainText(), hinweis->toPlainText(), text_id,
                                         link->text());
}
void Listen_Aufrufe_Programm::Wortfragmentsuche(const QString& wort) { F_Text->Wortfragmentsuche(wort); }
void Listen_Aufrufe_Programm::Text_markieren() { ::Text_markieren(); }
void Listen_Aufrufe_Programm::Markierung_loeschen() { ::Markierung_loeschen(); }
void Listen_Aufrufe_Programm::Recall_setzen() { ::Recall_setzen(); }
void Listen_Aufrufe_Programm::Recall_loeschen() { ::Recall_loeschen(); }
void Listen_Aufrufe_Programm::Text_nicht_mehr_merken() { ::Text_nicht_mehr_merken(); }
void Listen_Aufrufe_Programm::Aktuellen_Text_exportieren(int aus_textfenster)
{
    ::Aktuellen_Text_exportieren(aus_textfenster);
}
void Listen_Aufrufe_Programm::Auswahl_exportieren() { ::Auswahl_exportieren(); }
void Listen_Aufrufe_Programm::Text_duplizieren() { ::Text_duplizieren(); }
void Listen_Aufrufe_Programm::Tooltips_umschalten() { ::Tooltips_umschalten(); }
void Listen_Aufrufe_Programm::Mache_Shortcut_visible() { F_Text->Mache_Shortcut_visible(); }
void Listen_Aufrufe_Programm::Text_loeschen(const QString& id) { ::Text_loeschen(id); }
void Listen_Aufrufe_Programm::Font_Anzeige() { F_Text->Font_Anzeige(); }
void Listen_Aufrufe_Programm::Recall_Liste_zu_Beginn_zeigen_n() { F_Text->Recall_Liste_zu_Beginn_zeigen_n(); }
void Listen_Aufrufe_Programm::TitelvonBuchstabensuchen_n()
{
    if (FGrd)
        FGrd->TitelvonBuchstabensuchen_n();
}
void Listen_Aufrufe_Programm::Schlagworte_filtern(const QString& praefix) { ::Schlagworte_filtern(praefix); }
void Listen_Aufrufe_Programm::SW_Knopf_Zustand() { ::SW_Knopf_Zustand(); }
void Listen_Aufrufe_Programm::Schlagwort_neu(const QString& name) { ::Schlagwort_neu(name); }
void Listen_Aufrufe_Programm::Rubriken_filtern(const QString& praefix) { ::Rubriken_filtern(praefix); }
void Listen_Aufrufe_Programm::Rubrik_Knopf_Zustand() { ::Rubrik_Knopf_Zustand(); }
void Listen_Aufrufe_Programm::Rubrik_neu(const QString& name) { ::Rubrik_neu(name); }
void Listen_Aufrufe_Programm::Neueingabe_Maske_zeigen() { ::Neueingabe_Maske_zeigen(); }
void Listen_Aufrufe_Programm::Anzahl_Listen_Eintraege() { F_Autokeys->Anzahl_Listen_Eintraege(); }
bool Listen_Aufrufe_Programm::FormKeyDown(QKeyEvent* taste) { return Arbeitsblatt->FormKeyDown(taste); }
