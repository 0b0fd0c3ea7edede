// Geometry of the text window's controls for a window size (no widgets).
#pragma once

#include <QRect>

struct Textfenster_Masse {
    QRect Pn_Textausgabe_Gesamtfeld, NEditTitel, Pn_Hinweise, BtAndereRubrik, Ed_Rubrik, NMemoText;
    // Inside Pn_Hinweise.
    QRect NMemoHinweis, Pn_Ende, Ed_Maus_Hinweis, PnTooltipsanzeige, Pn_UpdUrsp;
    // Inside Pn_UpdUrsp.
    QRect Bt__ursprung_Undo, Sich__Kopie;
    QRect Pn_Text_Buttons, Pn_Auswahl, Pn_Bild_Link;
    // Inside Pn_Bild_Link.
    QRect Ed_Bild_Link;
};

// w, h: window size; the other values are the controls' current sizes that
// the layout keeps (hint panel height, end panel width, button panel height).
Textfenster_Masse Textfenster_Layout(int w, int h, int hinweise_hoehe = 129, int ende_breite = 178,
                                     int buttons_hoehe = 63);
