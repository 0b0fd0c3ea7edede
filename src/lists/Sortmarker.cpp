#include "lists/Sortmarker.h"

const QList<Sortmarker>& Sortmarker_Liste()
{
    static const QList<Sortmarker> liste = {
        {0, "Pn_SortBuchstaben__Titel_F2", "Bt_SortBuchstaben_Titel_F2", 0x00FF00, 0x00FF00, 0x00FF00,
         "Sortierung aller Text-Titel: alphabetisch", 0x00FF00, "Listet ALLE Text-Titel alphabetisch auf",
         "[ Alt+1 ]", 0},
        {1, "Pn_SortAlter__Titel_F2", "Bt_SortAlter_Titel_F2", 0x14B0FC, 0x14B0FC, 0x14B0FC,
         "Sortierung der Titel nach dem Alter", 0x14B0FC,
         "Listet ALLE Texte nach dem Alter des ursprünglichen Eintrags auf", "[ Alt+6 ]", 1},
        {2, "Pn_SortChange__Titel_F2", "Bt_SortChange_Titel_F2", 0xE19FFD, 0xE19FFD, 0xE19FFD,
         "Sortierung nach Zeitpunkt letzte Änderung", 0xE19FFD, "Listet ALLE Texte nach Zeitpunkt letzte Änderung auf",
         "[ Alt+7 ]", 2},
        {4, "Pn_Sort_Wiedervorstellung__F2", "Bt_Sort_Wiedervorstellung__F2", 0xFFFF80, 0xFFD5D5, 0xFFD5D5,
         "Sortierung nach der \"Wichtigkeit\" des Textes", 0xFFFF80,
         "Listet ALLE Texte auf, die Sie aktuell für besonders wichtig erachten", "[ Alt+9 ]", 4},
        {3, "Pn_Sort_Marker__F2", "Bt_SortMarker_Titel_F2", 0xFFD5D5, 0xFFFF80, 0xFFFF80,
         "Sortierung des Recalls: chronologisch", 0xFFD5D5,
         "Listet ALLE Texte nach der Reihenfolge der Wiedervorstellung auf", "[Alt + 8]", 3},
        {16, "Pn_Sort_Letzte_Nutzung", "Bt_Sort_Letzte_Nutzung", 0x04B504, 0x04B504, 0xFFD5D5,
         "Sortierung nach dem Zeitpunkt des letzten Aufrufs des Textes (\"Historie\")", 0x04B504,
         "Listet ALLE Texte nach dem Zeitpunkt des letzten Aufrufs des Textes auf (\"Historie\")", "[ Alt+9 ]", 16},
        {17, "Pn_Sort_Liste_gemerkt", "Bt_Sort_Liste_gemerkt", 0xF55C66, 0xF55C66, 0xFFD5D5,
         "Sortierung \"interne Liste / gemerkte Titel\"", 0x04B504, "Listet ALLE \"gemerkten Titel\" auf", "[ Alt+9 ]",
         17},
        {18, "Pn_Sort_Aufrufhaeufigkeit", "Bt_Sort_Aufrufhaeufigkeit", 0xA704A7, 0xA704A7, 0xFFD5D5,
         "Sortierung nach der Häufigkeit des Aufrufs", 0xFB97FB, "Sortierung nach der Häufigkeit des Aufrufs",
         "[ Alt+9 ]", 18},
        {20, "Pn_SortBuchstaben__Titel_F3", "Bt_SortBuchstaben_Titel_F3", Keine_Ruhefarbe, 0x00FF00, 0x00FF00,
         "Sortierung dieser aktuellen Selektion nach dem Alphabet", 0x00FF00,
         "Listet die aktuelle Selektion nach dem Alphabet", "", 21},
        {21, "Pn_Selektion_Sort_nach_Alter2", "Bt_Selektion_Sort_nach_Alter2", 0x14B0FC, 0x14B0FC, 0x14B0FC,
         "Sortierung dieser aktuellen Selektion nach dem Alter", 0x14B0FC,
         "Listet die aktuelle Selektion nach dem Alter des ursprünglichen Eintrags auf", "", 21},
        {22, "Pn_Selektion_Sort_nach_Aenderung1", "Bt_Selektion_Sort_nach_Aenderung1", 0xE19FFD, 0xE19FFD, 0xE19FFD,
         "Sortierung dieser aktuellen Selektion nach Zeitpunkt letzte Änderung", 0xE19FFD,
         "Listet die aktuelle Selektion nach Zeitpunkt letzte Änderung auf", "", 22},
        {31, "Pn_SortBuchstaben_Schlagworte_F2", "Bt_SortBuchstaben_Schlagworte_F2", 0x00FF00, 0x00FF00, 0x00FF00,
         "Sortierung aller Schlagworte: alphabetisch", 0x00FF00, "Listet ALLE Schlagworte alphabetisch auf", "", 31},
        {32, "Pn_SortBuchstaben_Rubriken_F2", "Bt_SortBuchstaben_Rubriken_F2", 0x00FF00, 0x00FF00, 0x00FF00,
         "Sortierung aller Rubriken: alphabetisch", 0x00FF00, "Listet ALLE Rubriken alphabetisch auf", "", 32},
    };
    return liste;
}

const Sortmarker* Sortmarker_zu(int code)
{
    for (const Sortmarker& s : Sortmarker_Liste())
        if (s.code == code)
            return &s;
    return nullptr;
}

int Beschriftungsbreite(const QString& beschriftung) { return 6 * int(beschriftung.toUtf8().size()) + 15; }
