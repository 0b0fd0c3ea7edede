// The codes of the two-letter command box and what each runs, as data (no
// widgets), and the lines of its command list.
#pragma once

#include "lists/logik/Listenmodus.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class Shortcut_Befehl {
    Haupttext_fokussieren,
    Titelliste_fokussieren,
    Schlagwortliste_fokussieren,
    Rubrikliste_fokussieren,
    Titelmenue,
    Schlagwortmenue,
    Rubrikmenue,
    Nichts,
    Listenmodus_zeigen,
    Alphabetisch_mit_aktuellem_Titel,
    Verschluesselte_Texte,
    Gemerkte_Titel,
    Auswahl_merken,
    Text_merken,
    Gemerkte_zuruecksetzen,
    Suchwort_Fenster,
    Arbeitsblatt,
    Assoziative_Suche,
    Wortfragmentsuche,
    Schlagwort_zuordnen,
    Schlagworte_auflisten,
    Rubrik_zuordnen,
    Rubriken_auflisten,
    Read_Only_Meldung,
};

struct Shortcut {
    QString code;
    Shortcut_Befehl befehl;
    // The list mode of Listenmodus_zeigen.
    Listenmodus modus = Sort_Alphabet;
    // The box closes before the operation runs, and the check ends there.
    bool zuerst_schliessen = false;
};

// Every code, in the order they are checked.
const std::vector<Shortcut>& Shortcut_Tabelle();
// The code that equals the input exactly (case and blanks count); nullptr for none.
const Shortcut* Shortcut_finden(const QString& eingabe);
// The lines of the command list.
const QStringList& Shortcut_Liste_Zeilen();
