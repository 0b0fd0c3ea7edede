// Composition of the text window: components, captions, colours and the
// design geometry of what the layout routine does not move.
#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "texts/F_Text.h"
#include "texts/Titellaenge.h"
#include "texts/logik/Textfenster_Texte.h"

#include <limits>

// Builds the window from the outside in: a panel has to exist before its children, since each
// helper takes the parent as its first argument and places the child in the parent's coordinates.
// Bedienung_verbinden and Markierungsmenues_verbinden use the pointers set here, so they must run
// afterwards.
void TF_Text::aufbauen()
{
    // The maximise hint is left out, so the title bar offers minimise and close but no maximise
    // button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    resize(900, 700);

    // The panel has the same 900 x 700 as the window. The short names p, n, e, b, a and l stand
    // for the parent of the block that follows.
    auto* p = Pn_Textausgabe_Gesamtfeld = Tafel_neu(this, "Pn_Textausgabe_Gesamtfeld", QRect(0, 0, 900, 700));
    p->setFrameShape(QFrame::NoFrame);

    Pn__Bild_Link_oeffnen = Tafel_neu(p, "Pn__Bild_Link_oeffnen", QRect(8, 6, 24, 29));
    Hintergrund_setzen(Pn__Bild_Link_oeffnen, Farbe_Bild_Link);
    Pn_Schlagwort_Anwahl_MOuse_control = Tafel_neu(p, "Pn_Schlagwort_Anwahl_MOuse_control", QRect(36, 6, 24, 29));

    NEditTitel = Feld_neu(p, "NEditTitel", QRect(64, 6, 640, 29));
    // No length cut of the edit itself: a stored long title is shown whole,
    // and an edit beyond the limit is refused by the check.
    NEditTitel->setMaxLength(std::numeric_limits<int>::max());
    NEditTitel->setValidator(new Titellaenge_Pruefer(NEditTitel));
    // font() gives a read-only view, so a copy is changed and set back; changing the copy alone
    // would have no effect on the field.
    QFont titelschrift = NEditTitel->font();
    titelschrift.setBold(true);
    titelschrift.setPointSize(titelschrift.pointSize() + 2);
    NEditTitel->setFont(titelschrift);
    // The title ends at 64 + 640 = 704, and this column starts at 705. Its two rows of 19 pixels,
    // at y 1 and y 20, fit beside the single 29 pixel title row.
    BtAndereRubrik = Knopf_neu(p, "BtAndereRubrik", "Rubrik  zuordnen", QRect(705, 1, 176, 19));
    Ed_Rubrik = Feld_neu(p, "Ed_Rubrik", QRect(705, 20, 176, 19), true);
    BtKlein3 = Knopf_neu(p, "BtKlein3", "O", QRect(882, 1, 16, 19));
    Bt_Normgr3 = Knopf_neu(p, "Bt_Normgr3", "#", QRect(882, 20, 16, 19));

    // The text field ends at y 40 + 521 = 561, which leaves a gap of 4 pixels before the hint
    // panel at 565.
    NMemoText = Baustein<QPlainTextEdit>(p, "NMemoText", QRect(8, 40, 884, 521));

    // Hint panel.
    auto* n = Pn_Hinweise = Tafel_neu(p, "Pn_Hinweise", QRect(4, 565, 888, 129));
    // From here on the positions count from the corner of the hint panel: x 8 here is x 4 + 8 = 12
    // in the whole window.
    Hinweise1 = Beschriftung_neu(n, "Hinweise1", "Zusatz/Links/Key-Words", QRect(8, 6, 170, 18));
    PnTooltipsanzeige = Tafel_neu(n, "PnTooltipsanzeige", QRect(184, 4, 180, 20));
    Pn_UpdUrsp = Tafel_neu(n, "Pn_UpdUrsp", QRect(370, 2, 210, 23));
    Bt__ursprung_Undo = Knopf_neu(Pn_UpdUrsp, "Bt__ursprung_Undo", "Undo", QRect(2, 1, 100, 21));
    Sich__Kopie = Knopf_neu(Pn_UpdUrsp, "Sich__Kopie", "Sich__Kopie", QRect(106, 1, 100, 21));
    NMemoHinweis = Baustein<QPlainTextEdit>(n, "NMemoHinweis", QRect(8, 26, 692, 70));

    auto* e = Pn_Ende = Tafel_neu(n, "Pn_Ende", QRect(714, 6, 178, 96));
    BtNeuerTextA1 = Knopf_neu(e, "BtNeuerTextA1", "Neuer Text  [F6]", QRect(3, 3, 110, 24));
    BtText_loeschen1 = Knopf_neu(e, "BtText_loeschen1", "Text löschen", QRect(3, 29, 110, 24));
    BTEnde = Knopf_neu(e, "BTEnde", "E n d e", QRect(3, 55, 110, 24));
    BT__HIlfe = Knopf_neu(e, "BT__HIlfe", "Hilfe", QRect(116, 3, 59, 24));
    Pn_Gespeichert2 = Tafel_neu(e, "Pn_Gespeichert2", QRect(116, 29, 59, 50));
    Hintergrund_setzen(Pn_Gespeichert2, Farbe_Gespeichert);
    LbAktZeit = Beschriftung_neu(e, "LbAktZeit", QString(), QRect(3, 80, 172, 14));
    LbAktZeit->setAlignment(Qt::AlignCenter);

    Ed_Maus_Hinweis = Feld_neu(n, "Ed_Maus_Hinweis", QRect(8, 106, 884, 20), true);
    Hintergrund_setzen(Ed_Maus_Hinweis, Farbe_Verlauf_aktiv);

    // This bar lies on the same spot as the heading and the tooltip panel (x 0 to 420, y 0 to 26).
    // Qt stacks later siblings on top, so it covers them when shown; created earlier, it would
    // appear behind them. It therefore starts hidden.
    Pn_Wortsuche = Tafel_neu(n, "Pn_Wortsuche", QRect(0, 0, 420, 26));
    Ed_Wort_suchen = Feld_neu(Pn_Wortsuche, "Ed_Wort_suchen", QRect(3, 2, 250, 22));
    Bt_Wort__suchen = Knopf_neu(Pn_Wortsuche, "Bt_Wort__suchen", "Wort suchen", QRect(256, 2, 100, 22));
    Bt_Wort__suchen_Ende = Knopf_neu(Pn_Wortsuche, "Bt_Wort__suchen_Ende", "Ende", QRect(359, 2, 58, 22));
    Pn_Wortsuche->hide();

    // Button panel above the hint panel.
    auto* b = Pn_Text_Buttons = Tafel_neu(p, "Pn_Text_Buttons", QRect(8, 499, 390, 63));
    // The button panel covers y 499 to 562 and so overlaps the lower end of the text field, which
    // reaches 561. It stays visible because it is created after NMemoText. Its columns start at x
    // 2, 130, 258 and 324.
    Pn_Recall = Tafel_neu(b, "Pn_Recall", QRect(2, 2, 126, 59));
    Bt_Recall = Knopf_neu(Pn_Recall, "Bt_Recall", "Termin/Recall", QRect(2, 2, 122, 27));
    Ed_Recall = Feld_neu(Pn_Recall, "Ed_Recall", QRect(2, 31, 122, 25), true);
    Pn_TextMarkieren = Tafel_neu(b, "Pn_TextMarkieren", QRect(130, 2, 126, 59));
    Bt_Text_mark = Knopf_neu(Pn_TextMarkieren, "Bt_Text_mark", "Text markieren", QRect(2, 2, 122, 27));
    Ed_Marker = Feld_neu(Pn_TextMarkieren, "Ed_Marker", QRect(2, 31, 122, 25), true);
    // This panel and Pn_blaettern share one column: y 2 to 31 here, y 32 to 61 there.
    Pn_Butt_Hist = Tafel_neu(b, "Pn_Butt_Hist", QRect(258, 2, 64, 29));
    Pn__Historie = Tafel_neu(Pn_Butt_Hist, "Pn__Historie", QRect(1, 1, 62, 27), "Historie");
    Pn_blaettern = Tafel_neu(b, "Pn_blaettern", QRect(258, 32, 64, 29));
    Bt_Liste_vorher = Knopf_neu(Pn_blaettern, "Bt_Liste_vorher", "<", QRect(1, 1, 31, 27));
    Bt_Liste_hinterher = Knopf_neu(Pn_blaettern, "Bt_Liste_hinterher", ">", QRect(32, 1, 31, 27));
    Bt_PinMe = Knopf_neu(b, "Bt_PinMe", "PinMe", QRect(324, 2, 64, 29));
    Bt_Un_PinMe = Knopf_neu(b, "Bt_Un_PinMe", "UnPin", QRect(324, 32, 64, 29));
    // Covers exactly the two panels of the third column: x 258, width 64, from y 2 to 2 + 59 = 61.
    // While it is shown, neither the history panel nor the paging buttons can be reached.
    Pn_PinMe_Zeichen = Tafel_neu(b, "Pn_PinMe_Zeichen", QRect(258, 2, 64, 59));
    Ed_PinMe = Feld_neu(Pn_PinMe_Zeichen, "Ed_PinMe", QRect(3, 17, 58, 25));
    Ed_PinMe->setText("0_");
    Pn_PinMe_Zeichen->hide();
    // Hidden in its own right, so showing the panel again does not bring this field back; it needs
    // its own show().
    Ed_PinMe->hide();

    // Info panel: dates, calls, fonts.
    auto* a = Pn_Auswahl = Tafel_neu(p, "Pn_Auswahl", QRect(649, 484, 242, 78));
    // Captions fill x 3 to 110 and values start at 111. The rows are 17 pixels high and 18 apart
    // (3, 21, 39), so a new row has to move the font line at 58.
    Label27 = Beschriftung_neu(a, "Label27", "Daten erstellt     :", QRect(3, 3, 107, 17));
    Label32 = Beschriftung_neu(a, "Label32", "Daten geändert : ", QRect(3, 21, 107, 17));
    Label33 = Beschriftung_neu(a, "Label33", "Seiten-Aufrufe:", QRect(3, 39, 107, 17));
    Pn_Dat_erstellt = Tafel_neu(a, "Pn_Dat_erstellt", QRect(111, 3, 128, 17));
    Pn_Dat_geaendert = Tafel_neu(a, "Pn_Dat_geaendert", QRect(111, 21, 128, 17));
    // The date fields use the next smaller size.
    QFont klein = Pn_Dat_erstellt->font();
    // The lower bound keeps the dates readable: 9 points become 8, while 6 stay 6. It also catches
    // a font sized in pixels, for which pointSize() is -1 and the result would otherwise be -2.
    klein.setPointSize(qMax(6, klein.pointSize() - 1));
    for (Tafel* t : {Pn_Dat_erstellt, Pn_Dat_geaendert}) {
        t->setFrameShadow(QFrame::Sunken);
        t->setFont(klein);
    }
    // The third row is split between two values, x 111 to 171 and x 173 to 239, so the right edge
    // matches that of the date fields above.
    LB_X2_Haeufigkeit = Beschriftung_neu(a, "LB_X2_Haeufigkeit", QString(), QRect(111, 39, 60, 17));
    Lb_akt_Aufrufe = Beschriftung_neu(a, "Lb_akt_Aufrufe", QString(), QRect(173, 39, 66, 17));
    LB_X2_Haeufigkeit->setAlignment(Qt::AlignCenter);
    Lb_akt_Aufrufe->setAlignment(Qt::AlignCenter);
    // Stays empty until Font_Anzeige writes the fonts of the text and the list into it.
    Lb_Font_Anzeige = Beschriftung_neu(a, "Lb_Font_Anzeige", QString(), QRect(4, 58, 235, 17));
    // The version label would lie under the hint panel; it lends its caption to the start page.
    Lb_Shaped = Beschriftung_neu(p, "Lb_Shaped", Versionszeile(), QRect(8, 566, 300, 14));
    Lb_Shaped->hide();

    // Link panel (appears on demand).
    auto* l = Pn_Bild_Link = Tafel_neu(p, "Pn_Bild_Link", QRect(32, 136, 840, 128));
    Lb_Link_zugewiesen = Beschriftung_neu(l, "Lb_Link_zugewiesen", QString(), QRect(8, 4, 420, 18));
    QFont fett = Lb_Link_zugewiesen->font();
    fett.setBold(true);
    Lb_Link_zugewiesen->setFont(fett);
    Lb_Link_Hinweis1 =
        Beschriftung_neu(l, "Lb_Link_Hinweis1", "Dieser Link kann z.B. auf eine Web-Seite, eine Bilddatei oder ein",
                         QRect(8, 24, 440, 17));
    Lb_Link_Hinweis2 =
        Beschriftung_neu(l, "Lb_Link_Hinweis2", "beliebiges Verzeichnis Ihrer Festplatte zeigen    (Handbuch Kap.17)",
                         QRect(8, 41, 440, 17));
    Bt_Link_oeffnen = Knopf_neu(l, "Bt_Link_oeffnen", "Link öffnen", QRect(460, 24, 110, 30));
    Ed_Bild_Link = Feld_neu(l, "Ed_Bild_Link", QRect(8, 64, 824, 29));
    Lb_Link_Suchen = Beschriftung_neu(l, "Lb_Link_Suchen", "alle Titel zeigen, denen ein Link zugewiesen ist",
                                      QRect(8, 101, 330, 18));
    Bt_Link_Suchen = Knopf_neu(l, "Bt_Link_Suchen", "ok", QRect(340, 99, 40, 22));
    // Hiding the panel is enough: its children are not hidden themselves and come back with it.
    // Zum_Text_zurueckkehren hides it again on a click into the text.
    l->hide();

    // Non-visual parts.
    Timer_Datum_Uhr = new QTimer(this);
    Timer_Datum_Uhr->setObjectName("Timer_Datum_Uhr");
    // One tick per second. Setting the interval does not start the timer.
    Timer_Datum_Uhr->setInterval(1000);
    // The four popups are created empty here, and Menues_aufbauen at the end fills them. It adds
    // entries through these pointers, so they must be set before that call.
    Pop_wichtig = Popup_neu(this, "Pop_wichtig");
    Pop_Recall = Popup_neu(this, "Pop_Recall");
    Pop_Mouseup = Popup_neu(this, "Pop_Mouseup");
    Pop_Textfeld = Popup_neu(this, "Pop_Textfeld");
    // The calendar of the recall date; its title is set with the window settings.
    Kalender = Baustein<Kalender_Dialog>(this, "Kalender", QRect(0, 0, 300, 240));
    Kalender->hide();
    Menues_aufbauen();
}
