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

    // The top row of the hint panel ends where the end panel begins.
    const int frei_bis = m.Pn_Ende.left() - 4;
    m.PnTooltipsanzeige = QRect(184, 4, std::min(180, frei_bis - 184), 20);
    m.Pn_UpdUrsp = QRect(370, 2, 210, 23);
    m.Bt__ursprung_Undo = QRect(2, 1, 100, 21);
    m.Sich__Kopie = QRect(106, 1, 100, 21);
    if (m.Pn_UpdUrsp.right() >= frei_bis) {
        // No room beside the switch: undo and copy stand one above the other
        // between the hint memo and the end panel.
        m.Pn_UpdUrsp = QRect(frei_bis - 104, m.NMemoHinweis.top(), 104, 46);
        m.Sich__Kopie = QRect(2, 24, 100, 21);
        m.NMemoHinweis.setRight(m.Pn_UpdUrsp.left() - 5);
    }

    m.Pn_Text_Buttons = QRect(8, m.Pn_Hinweise.top() - buttons_hoehe - 3, 390, 63);
    m.Pn_Auswahl = QRect(m.Pn_Ende.left() - 65, m.Pn_Text_Buttons.top() - 15, 242, 78);
    // The info panel keeps off the buttons: to their right while the window
    // has room there, else above them at the right edge.
    const int frei_ab = m.Pn_Text_Buttons.left() + m.Pn_Text_Buttons.width();
    if (m.Pn_Auswahl.left() < frei_ab) {
        if (frei_ab + m.Pn_Auswahl.width() <= pb)
            m.Pn_Auswahl.moveLeft(frei_ab);
        else
            m.Pn_Auswahl.moveTo(pb - m.Pn_Auswahl.width() - 4, m.Pn_Text_Buttons.top() - m.Pn_Auswahl.height() - 3);
    }
    m.Pn_Bild_Link = QRect(32, 136, w - 60, 128);
    m.Ed_Bild_Link = QRect(8, 64, m.Pn_Bild_Link.width() - 16, 29);
    return m;
}
