#include "texts/logik/Textfenster_Layout.h"

#include <algorithm>

Textfenster_Masse Textfenster_Layout(int w, int h, int hinweise_hoehe, int ende_breite, int buttons_hoehe)
{
    Textfenster_Masse m;
    m.Pn_Textausgabe_Gesamtfeld = QRect(0, 0, w, h);
    const int pb = w, ph = h;
    m.NEditTitel = QRect(64, 6, pb - 260, 29);
    m.Pn_Hinweise = QRect(4, ph - hinweise_hoehe - 6, pb - 12, 129);
    m.BtAndereRubrik = QRect(m.NEditTitel.width() + 65, 1, 176, 19);
    m.Ed_Rubrik = QRect(m.BtAndereRubrik.left(), 20, 176, 19);
    m.NMemoText = QRect(8, 40, pb - 16, ph - (hinweise_hoehe + 50));
    m.NMemoHinweis = QRect(8, 26, pb - ende_breite - 30, 70);
    m.Pn_Ende = QRect(m.Pn_Hinweise.width() - ende_breite - 8, 6, 178, 96);
    m.Ed_Maus_Hinweis = QRect(8, 106, m.Pn_Hinweise.width() - 16, 20);
    m.Pn_Text_Buttons = QRect(8, m.Pn_Hinweise.top() - buttons_hoehe - 3, 390, 63);
    m.Pn_Auswahl = QRect(m.Pn_Ende.left() - 65, m.Pn_Text_Buttons.top() - 15, 242, 78);
    // In a narrow window the info panel moves right, off the buttons, as far as the window allows.
    const int frei_ab = std::min(m.Pn_Text_Buttons.right() + 3, pb - m.Pn_Auswahl.width() - 4);
    if (m.Pn_Auswahl.left() < frei_ab)
        m.Pn_Auswahl.moveLeft(frei_ab);
    m.Pn_Bild_Link = QRect(32, 136, w - 60, 128);
    m.Ed_Bild_Link = QRect(8, 64, m.Pn_Bild_Link.width() - 16, 29);
    return m;
}
