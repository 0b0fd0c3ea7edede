/*
 * Describes the sort buttons of the list window as one constant table and answers lookups in it. A
 * row ties a numeric code to widget names, colours and explanatory texts, so code that knows the
 * number can reach the rest through Sortmarker_zu. The table holds data and creates or paints no
 * widget itself. The width helper stands apart from the table and works on whatever caption it is
 * given.
 */
#include "lists/Sortmarker.h"

#include "platform/Farben.h"

const QList<Sortmarker>& Sortmarker_Liste()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. The values are matched to the struct's fields by position: a field added in the
    // middle of Sortmarker shifts the values after it in these rows. The start colours and the
    // resting colour are separate values and may differ, as in row 16, whose button starts in
    // Farbe_Sort_Recall but rests in Farbe_Sort_Historie.
    static const QList<Sortmarker> liste = {
        {0, "Pn_SortBuchstaben__Titel_F2", "Bt_SortBuchstaben_Titel_F2", Farbe_Sort_Alphabet, Farbe_Sort_Alphabet,
         Farbe_Sort_Alphabet, "Sortierung aller Text-Titel: alphabetisch", Farbe_Sort_Alphabet,
         "Listet ALLE Text-Titel alphabetisch auf", "[ Alt+1 ]", 0},
        {1, "Pn_SortAlter__Titel_F2", "Bt_SortAlter_Titel_F2", Farbe_Sort_Alter, Farbe_Sort_Alter, Farbe_Sort_Alter,
         "Sortierung der Titel nach dem Alter", Farbe_Sort_Alter,
         "Listet ALLE Texte nach dem Alter des ursprünglichen Eintrags auf", "[ Alt+6 ]", 1},
        {2, "Pn_SortChange__Titel_F2", "Bt_SortChange_Titel_F2", Farbe_Sort_Aenderung, Farbe_Sort_Aenderung,
         Farbe_Sort_Aenderung, "Sortierung nach Zeitpunkt letzte Änderung", Farbe_Sort_Aenderung,
         "Listet ALLE Texte nach Zeitpunkt letzte Änderung auf", "[ Alt+7 ]", 2},
        {4, "Pn_Sort_Wiedervorstellung__F2", "Bt_Sort_Wiedervorstellung__F2", Farbe_Sort_Wichtig, Farbe_Sort_Recall,
         Farbe_Sort_Recall, "Sortierung nach der \"Wichtigkeit\" des Textes", Farbe_Sort_Wichtig,
         "Listet ALLE Texte auf, die Sie aktuell für besonders wichtig erachten", "[ Alt+9 ]", 4},
        {3, "Pn_Sort_Marker__F2", "Bt_SortMarker_Titel_F2", Farbe_Sort_Recall, Farbe_Sort_Wichtig, Farbe_Sort_Wichtig,
         "Sortierung des Recalls: chronologisch", Farbe_Sort_Recall,
         "Listet ALLE Texte nach der Reihenfolge der Wiedervorstellung auf", "[Alt + 8]", 3},
        {16, "Pn_Sort_Letzte_Nutzung", "Bt_Sort_Letzte_Nutzung", Farbe_Sort_Historie, Farbe_Sort_Historie,
         Farbe_Sort_Recall, "Sortierung nach dem Zeitpunkt des letzten Aufrufs des Textes (\"Historie\")",
         Farbe_Sort_Historie, "Listet ALLE Texte nach dem Zeitpunkt des letzten Aufrufs des Textes auf (\"Historie\")",
         "[ Alt+9 ]", 16},
        {17, "Pn_Sort_Liste_gemerkt", "Bt_Sort_Liste_gemerkt", Farbe_Sort_Gemerkt, Farbe_Sort_Gemerkt,
         Farbe_Sort_Recall, "Sortierung \"interne Liste / gemerkte Titel\"", Farbe_Sort_Historie,
         "Listet ALLE \"gemerkten Titel\" auf", "[ Alt+9 ]", 17},
        {18, "Pn_Sort_Aufrufhaeufigkeit", "Bt_Sort_Aufrufhaeufigkeit", Farbe_Sort_Haeufigkeit, Farbe_Sort_Haeufigkeit,
         Farbe_Sort_Recall, "Sortierung nach der Häufigkeit des Aufrufs", Farbe_Sort_Haeufigkeit_Erklaerung,
         "Sortierung nach der Häufigkeit des Aufrufs", "[ Alt+9 ]", 18},
        {20, "Pn_SortBuchstaben__Titel_F3", "Bt_SortBuchstaben_Titel_F3", Keine_Ruhefarbe, Farbe_Sort_Alphabet,
         Farbe_Sort_Alphabet, "Sortierung dieser aktuellen Selektion nach dem Alphabet", Farbe_Sort_Alphabet,
         "Listet die aktuelle Selektion nach dem Alphabet", "", 21},
        {21, "Pn_Selektion_Sort_nach_Alter2", "Bt_Selektion_Sort_nach_Alter2", Farbe_Sort_Alter, Farbe_Sort_Alter,
         Farbe_Sort_Alter, "Sortierung dieser aktuellen Selektion nach dem Alter", Farbe_Sort_Alter,
         "Listet die aktuelle Selektion nach dem Alter des ursprünglichen Eintrags auf", "", 21},
        {22, "Pn_Selektion_Sort_nach_Aenderung1", "Bt_Selektion_Sort_nach_Aenderung1", Farbe_Sort_Aenderung,
         Farbe_Sort_Aenderung, Farbe_Sort_Aenderung,
         "Sortierung dieser aktuellen Selektion nach Zeitpunkt letzte Änderung", Farbe_Sort_Aenderung,
         "Listet die aktuelle Selektion nach Zeitpunkt letzte Änderung auf", "", 22},
        {31, "Pn_SortBuchstaben_Schlagworte_F2", "Bt_SortBuchstaben_Schlagworte_F2", Farbe_Sort_Alphabet,
         Farbe_Sort_Alphabet, Farbe_Sort_Alphabet, "Sortierung aller Schlagworte: alphabetisch", Farbe_Sort_Alphabet,
         "Listet ALLE Schlagworte alphabetisch auf", "", 31},
        {32, "Pn_SortBuchstaben_Rubriken_F2", "Bt_SortBuchstaben_Rubriken_F2", Farbe_Sort_Alphabet, Farbe_Sort_Alphabet,
         Farbe_Sort_Alphabet, "Sortierung aller Rubriken: alphabetisch", Farbe_Sort_Alphabet,
         "Listet ALLE Rubriken alphabetisch auf", "", 32},
    };
    return liste;
}

const Sortmarker* Sortmarker_zu(int code)
{
    // The code is no index into the list: the codes have gaps, and 4 stands before 3. Hence the
    // search by value; the codes must stay unique, since the first match wins.
    for (const Sortmarker& s : Sortmarker_Liste())
        if (s.code == code)
            return &s;
    // An unknown code, for example 5, ends here, so a caller has to check the pointer before using
    // it.
    return nullptr;
}

// Counts bytes, not characters, so an umlaut weighs double: "Änderung" has 8 characters but 9
// bytes and gives 6 * 9 + 15 = 69. An empty caption still gives 15.
int Beschriftungsbreite(const QString& beschriftung) { return 6 * int(beschriftung.toUtf8().size()) + 15; }
