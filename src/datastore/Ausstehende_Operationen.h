// Operations that are called already but whose owners are not built yet, in
// one list. A caller calls the placeholder Ausstehend::<Operation>; it does
// nothing visible, or the part noted below. When an operation is built, its
// callers call it directly and its line goes from the list and from this
// file; the list ends empty. tests/datastore/Ausstehende_Operationen_test.cpp
// prints the list and fails when it and the placeholders drift apart.
#pragma once

#include <QString>
#include <vector>

class QKeyEvent;

// X(operation, header of its owner, where the operation will be declared)
#define ZETTORA_AUSSTEHENDE_OPERATIONEN(X)                                                                    \
    X(Autokeys_DB_initialisieren, "texts/F_Autokeys.h")                                                       \
    X(Default_uebernehmen_Text_und_Buttongroessen, "lists/FGrd.h")                                            \
    X(Alles_einklappen, "lists/FGrd.h")                                                                       \
    X(Check_Schlagwort_gibts_ned, "lists/FGrd.h")                                                             \
    X(Check_Rubrik_gibts_ned, "lists/FGrd.h")                                                                 \
    X(Assoz_Button_En_Dis_abeln, "lists/Form_Assoz.h")                                                        \
    X(Groesse_resize, "texts/Links_Form.h")                                                                   \
    X(Arbbla_Felder_Groesse, "texts/Form_Arbbla.h")                                                           \
    X(Decry_Groesse_aendern, "crypto/Form_decry.h")                                                           \
    X(Font_Anzeige, "texts/F_Text.h")                                                                         \
    X(Recall_Liste_zu_Beginn_zeigen_n, "texts/F_Text.h")                                                      \
    X(FormKeyDown, "datastore/Arbeitsblatt.h")                                                                \
    X(Schlagworte_laden_und_finden, "texts/Schlagworte.h")                                                    \
    X(Schlagwort_finden, "texts/Schlagworte.h")                                                               \
    X(Texte_zum_Schlagwort, "texts/Schlagworte.h")                                                            \
    X(Schlagwort_zuordnen, "texts/Schlagworte.h")                                                             \
    X(Schlagwort_loeschen, "texts/Schlagworte.h")                                                             \
    X(Schlagwort_vom_Text_loesen, "texts/Schlagworte.h")                                                      \
    X(Rubriken_laden_und_finden, "texts/Rubriken.h")                                                          \
    X(Texte_zur_Rubrik, "texts/Rubriken.h")                                                                   \
    X(Rubrik_zuordnen, "texts/Rubriken.h")                                                                    \
    X(Rubrik_loeschen, "texts/Rubriken.h")                                                                    \
    X(Gruppe_zeigen, "texts/Form_SW_Gruppe.h")                                                                \
    X(Texte_der_Gruppe, "texts/Form_SW_Gruppe.h")                                                             \
    X(SchlagwortvonGruppeloesen_n, "texts/Form_SW_Gruppe.h")                                                  \
    X(Text_loeschen, "texts/Text_loeschen.h")                                                                 \
    X(Schlagworte_filtern, "texts/Schlagworte.h")                                                             \
    X(SW_Knopf_Zustand, "texts/Schlagworte.h")                                                                \
    X(Schlagwort_neu, "texts/Schlagworte.h")                                                                  \
    X(Rubriken_filtern, "texts/Rubriken.h")                                                                   \
    X(Rubrik_Knopf_Zustand, "texts/Rubriken.h")                                                               \
    X(Rubrik_neu, "texts/Rubriken.h")                                                                         \
    X(Auswahl_merken, "texts/Markierungen.h")                                                                 \
    X(Neueingabe_Maske_zeigen, "texts/ZttUnitdb4a.h")                                                         \
    X(Anzahl_Listen_Eintraege, "texts/F_Autokeys.h")

struct Ausstehende_Operation {
    const char* name;
    const char* kopfdatei;
};
// The list above, in its order.
const std::vector<Ausstehende_Operation>& Ausstehende_Operationen();

namespace Ausstehend {

// The word database is opened (Wortdatenbank_oeffnen), not created.
void Autokeys_DB_initialisieren();
// Puts "13" and "9" into the list window's size edits and applies them.
void Default_uebernehmen_Text_und_Buttongroessen();
void Alles_einklappen();
void Check_Schlagwort_gibts_ned();
void Check_Rubrik_gibts_ned();
void Assoz_Button_En_Dis_abeln();
void Groesse_resize();
void Arbbla_Felder_Groesse();
void Decry_Groesse_aendern();
void Font_Anzeige();
void Recall_Liste_zu_Beginn_zeigen_n();
// Handles no key (false).
bool FormKeyDown(QKeyEvent* taste);
// Loads all keywords and locates the name (when not empty).
void Schlagworte_laden_und_finden(const QString& name);
// Locates the keyword in QSchlag.
void Schlagwort_finden(const QString& name);
void Texte_zum_Schlagwort(const QString& schlagwort_id);
void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                         const QString& titel, int gelb, int fragen);
void Schlagwort_loeschen(const QString& schlagwort_id, const QString& schlagwort);
void Schlagwort_vom_Text_loesen();
// Loads all categories and locates the name (when not empty).
void Rubriken_laden_und_finden(const QString& name);
void Texte_zur_Rubrik(int sortierung);
void Rubrik_zuordnen();
void Rubrik_loeschen();
void Gruppe_zeigen(const QString& schlagwort_id);
void Texte_der_Gruppe();
void SchlagwortvonGruppeloesen_n();
void Text_loeschen(const QString& text_id, const QString& titel);
void Schlagworte_filtern(const QString& praefix);
void SW_Knopf_Zustand();
void Schlagwort_neu(const QString& name);
void Rubriken_filtern(const QString& praefix);
void Rubrik_Knopf_Zustand();
void Rubrik_neu(const QString& name);
void Auswahl_merken();
// Shows the new-text mask ZttUnitdb4a.
void Neueingabe_Maske_zeigen();
void Anzahl_Listen_Eintraege();

} // namespace Ausstehend
