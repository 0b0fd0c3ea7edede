// Operations that are called already but whose owners are not built yet, in
// one list. A caller calls the placeholder Ausstehend::<Operation>; it does
// nothing visible, or the part noted below. When an operation is built, its
// callers call it directly and its line goes from the list and from this
// file; the list ends empty. tests/program/Ausstehende_Operationen_test.cpp
// prints the list and fails when it and the placeholders drift apart.
#pragma once

#include <QString>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// X(operation, header of its owner, where the operation will be declared)
#define ZETTORA_AUSSTEHENDE_OPERATIONEN(X)                                                                    \
    X(Default_uebernehmen_Text_und_Buttongroessen, "lists/FGrd.h")                                            \
    X(Alles_einklappen, "lists/FGrd.h")                                                                       \
    X(TitelvonBuchstabensuchen_n, "lists/FGrd.h")                                                             \
    X(Keywords_laden, "lists/Form_Haeufige_Suchworte.h")                                                      \
    X(Keywords_speichern, "lists/Form_Haeufige_Suchworte.h")                                                  \
    X(Decry_Groesse_aendern, "crypto/Form_decry.h")                                                           \
    X(Font_Anzeige, "texts/F_Text.h")                                                                         \
    X(Recall_Liste_zu_Beginn_zeigen_n, "texts/F_Text.h")                                                      \
    X(FormKeyDown, "program/Arbeitsblatt.h")                                                                \
    X(Text_merken, "texts/Markierungen.h")                                                                    \
    X(Auswahl_merken, "texts/Markierungen.h")                                                                 \
    X(Gemerkte_zuruecksetzen, "texts/Markierungen.h")                                                         \
    X(Wortfragmentsuche, "texts/F_Text.h")                                                                    \
    X(Wortsuche, "lists/Suchen.h")                                                                            \
    X(Wort_ins_Keywort_Textfeld_eintragen, "lists/Form_Haeufige_Suchworte.h")                                 \
    X(URL_extrahieren, "texts/F_Text.h")

struct Ausstehende_Operation {
    const char* name;
    const char* kopfdatei;
};
// The list above, in its order.
const std::vector<Ausstehende_Operation>& Ausstehende_Operationen();

namespace Ausstehend {

// Puts "13" and "9" into the list window's size edits and applies them.
void Default_uebernehmen_Text_und_Buttongroessen();
void Alles_einklappen();
void TitelvonBuchstabensuchen_n();
void Keywords_laden();
void Keywords_speichern();
void Decry_Groesse_aendern();
void Font_Anzeige();
void Recall_Liste_zu_Beginn_zeigen_n();
// Handles no key (false).
bool FormKeyDown(QKeyEvent* taste);
void Text_merken();
void Auswahl_merken();
void Gemerkte_zuruecksetzen();
void Wortfragmentsuche(const QString& wort);
void Wortsuche(const QString& wort);
void Wort_ins_Keywort_Textfeld_eintragen(const QString& wort);
// The link at position of a memo: only the run of characters above code 32
// around it (not re-based into the program folder).
QString URL_extrahieren(QPlainTextEdit* memo, int position);

} // namespace Ausstehend
