// Which hot key runs which operation: the three groups of the dispatcher
// (Alt held; exactly Ctrl; anything else), whether the shown text is stored
// first and whether the key is taken from the focused control. No widgets.
#pragma once

#include <QString>
#include <Qt>

enum class Tastenaktion {
    Keine,
    Haupttext_Fokus,
    Titelliste_Fokus,
    Schlagwortliste_Fokus,
    Rubrikenliste_Fokus,
    Shortcut_Box,
    Text_merken,
    Auswahl_merken,
    Text_nicht_mehr_merken,
    Gemerkte_zuruecksetzen,
    Wichtige_Texte,
    Schnell_cryptieren,
    PGP_Texte,
    Datensicherung,
    Fragmentsuche,
    Linkliste,
    Zeile_klein,
    Zeile_mittel,
    Zeile_gross,
    Handbuch,
    Recall_Texte,
    Link_oeffnen,
    Tooltips,
    Neueingabe,
    Cry_Fenster,
    // Focus the title list, then let pending events run; the key goes on.
    Titelliste_Fokus_weiter,
    Alle_Texte,
    Arbeitsblatt,
    Minimieren,
};

struct Tastenbefehl {
    Tastenaktion aktion = Tastenaktion::Keine;
    // Store the shown text first when it has unsaved edits.
    bool speichern_zuerst = false;
    // The focused control does not see the key.
    bool verbraucht = false;

    bool operator==(const Tastenbefehl&) const = default;
};

// The shift state of a key event as the dispatcher reads it: AltGr (the
// group switch, or Ctrl+Alt that typed a printable character) is neither Alt
// nor Ctrl, and the keypad flag and everything but Shift, Alt and Ctrl drop.
Qt::KeyboardModifiers Tastenstatus(Qt::KeyboardModifiers modifikatoren, const QString& text);

// taste is a Qt key code; modifikatoren as Tastenstatus gives them.
Tastenbefehl Tastenbefehl_finden(Qt::KeyboardModifiers modifikatoren, int taste);
