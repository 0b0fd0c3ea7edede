// The window settings run at start and from the list window: they reach the
// windows, so they live on the program level, not in the data holder.
#pragma once

// Size limits of the text and list windows.
void Flag_Constraints_einstellen();
// Positions, sizes and limits of every window.
void Formular_Einstellungen_allg_initial();
// Applies the two control text sizes.
void Textgroessen_nn(int buttontexte, int texte);

// Size limits as plain numbers (for the window routine and its tests).
// The smallest sizes of the text window and the list window (width and height).
inline constexpr int Text_Mindestgroesse = 550, Liste_Mindestgroesse = 556;

struct Groessengrenzen {
    int max_hoehe = 0;
    int max_breite = 0;
};
Groessengrenzen Groessengrenzen_berechnen(int bildschirm_breite, int bildschirm_hoehe, bool ohne_begrenzung);
