/*
 * Turns a key press into an operation in two steps: Tastenstatus reduces the modifiers, then
 * Tastenbefehl_finden uses them to choose one of three constant tables and looks the key up there.
 * No state is kept between calls, and a key that is not listed gives Tastenaktion::Keine.
 */
#include "program/logik/Tastenbefehle.h"

namespace {

using A = Tastenaktion;

struct Eintrag {
    int taste;
    Tastenaktion aktion;
};

constexpr Eintrag Alt_Gruppe[] = {
    {Qt::Key_H, A::Haupttext_Fokus},     {Qt::Key_T, A::Titelliste_Fokus},       {Qt::Key_S, A::Schlagwortliste_Fokus},
    {Qt::Key_R, A::Rubrikenliste_Fokus}, {Qt::Key_Y, A::Shortcut_Box},           {Qt::Key_Z, A::Text_merken},
    {Qt::Key_G, A::Auswahl_merken},      {Qt::Key_L, A::Text_nicht_mehr_merken}, {Qt::Key_D, A::Gemerkte_zuruecksetzen},
    {Qt::Key_W, A::Wichtige_Texte},
};

constexpr Eintrag Strg_Gruppe[] = {
    {Qt::Key_F8, A::Schnell_cryptieren}, {Qt::Key_F9, A::PGP_Texte},  {Qt::Key_F6, A::Datensicherung},
    {Qt::Key_F, A::Fragmentsuche},       {Qt::Key_L, A::Linkliste},   {Qt::Key_K, A::Zeile_klein},
    {Qt::Key_M, A::Zeile_mittel},        {Qt::Key_G, A::Zeile_gross},
};

constexpr Eintrag Freie_Gruppe[] = {
    {Qt::Key_F1, A::Handbuch},        {Qt::Key_F2, A::Wichtige_Texte},
    {Qt::Key_F3, A::Recall_Texte},    {Qt::Key_F4, A::Link_oeffnen},
    {Qt::Key_F5, A::Tooltips},        {Qt::Key_F6, A::Neueingabe},
    {Qt::Key_F7, A::Haupttext_Fokus}, {Qt::Key_F8, A::Cry_Fenster},
    {Qt::Key_F9, A::Text_merken},     {Qt::Key_F10, A::Titelliste_Fokus_weiter},
    {Qt::Key_F11, A::Alle_Texte},     {Qt::Key_F12, A::Arbeitsblatt},
    {Qt::Key_Escape, A::Minimieren},
};

template <std::size_t N>
Tastenaktion suchen(const Eintrag (&gruppe)[N], int taste)
{
    for (const Eintrag& e : gruppe)
        if (e.taste == taste)
            return e.aktion;
    return A::Keine;
}

} // namespace

Qt::KeyboardModifiers Tastenstatus(Qt::KeyboardModifiers modifikatoren, const QString& text)
{
    const bool strg_alt = modifikatoren.testFlags(Qt::ControlModifier | Qt::AltModifier);
    const bool zeichen = text.size() == 1 && text.at(0).isPrint();
    // AltGr+Q that arrives as Ctrl+Alt with the text "@" loses both modifiers, so the character is
    // typed instead of being looked up as an Alt command.
    if (modifikatoren.testFlag(Qt::GroupSwitchModifier) || (strg_alt && zeichen))
        modifikatoren &= ~(Qt::ControlModifier | Qt::AltModifier);
    return modifikatoren & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

Tastenbefehl Tastenbefehl_finden(Qt::KeyboardModifiers modifikatoren, int taste)
{
    // Alt wins over whatever else is held: Alt+Shift+H is found here like Alt+H. A key missing
    // from the table is not consumed.
    if (modifikatoren.testFlag(Qt::AltModifier)) {
        const A a = suchen(Alt_Gruppe, taste);
        return {a, true, a != A::Keine};
    }
    // An exact comparison: Ctrl+Shift+F6 falls through to the free group and gives Neueingabe, not
    // Datensicherung.
    if (modifikatoren == Qt::ControlModifier) {
        const A a = suchen(Strg_Gruppe, taste);
        return {a, true, a != A::Keine};
    }
    const A a = suchen(Freie_Gruppe, taste);
    if (a == A::Keine)
        return {};
    // F9 is the one free key that does not store first, though Alt+Z, the same operation, does.
    // F10 alone stays visible to the focused control.
    return {a, a != A::Text_merken, a != A::Titelliste_Fokus_weiter};
}
