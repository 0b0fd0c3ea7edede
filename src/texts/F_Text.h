// The text window F_Text: shows and edits the current text of the title list.
#pragma once

#include "platform/Tafel.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

class TF_Text : public QWidget {
    Q_OBJECT
public:
    explicit TF_Text(QWidget* parent = nullptr);

    // Status line; both empty shows the database path.
    void Zeige_Pfad(const QString& zusatz, const QString& text);
    // Window caption: 1 "Textfeld", otherwise the database path.
    void Top_Info(int v);
    // Stores the shown text and updates the windows.
    void Datensatz__updaten_und_Oberflaeche_bearbeiten();
    // Common change handler of title, body and hint.
    void Datensatz_wurde_geaendert();
    // Puts the undo snapshot back into the three fields.
    void UnDo_gemerkten_Inhalt_einlesen();
    // Layout for the window's size.
    void Form_Groesse_aendern();

    // The word around position (a caret) of an edit or memo.
    static QString Wort_extrahieren(QWidget* feld, int position);
    // One fragment-search step in a memo from Wortsuche_Position on.
    static void Wort_Such_Prozedur(QPlainTextEdit* memo, const QString& wort);

    // Handlers.
    void Bt__ursprung_UndoClick();
    void Pn_Gespeichert2Click();
    void Ed_Bild_LinkChange();
    void Ed_Bild_LinkEditingDone();
    void BtKlein3Click();
    void BTEndeClick();
    void Bt_PinMeClick();
    void Bt_Un_PinMeClick();
    void Bt_Liste_vorherClick();
    void Bt_Liste_hinterherClick();
    void Pn__HistorieClick();
    void Timer_Datum_UhrTimer();

    // Components (object names as given).
    Tafel *Pn_Textausgabe_Gesamtfeld, *Pn__Bild_Link_oeffnen, *Pn_Schlagwort_Anwahl_MOuse_control, *Pn_Hinweise,
        *Pn_Text_Buttons, *Pn_Auswahl, *Pn_Bild_Link, *Pn_Ende, *Pn_Gespeichert2, *Pn_UpdUrsp, *Pn_Wortsuche,
        *PnTooltipsanzeige, *Pn_Recall, *Pn_TextMarkieren, *Pn_Butt_Hist, *Pn__Historie, *Pn_blaettern,
        *Pn_PinMe_Zeichen, *Pn_Dat_erstellt, *Pn_Dat_geaendert;
    QPushButton *BtAndereRubrik, *BtKlein3, *Bt_Normgr3, *BtNeuerTextA1, *BtText_loeschen1, *BTEnde, *BT__HIlfe,
        *Bt__ursprung_Undo, *Sich__Kopie, *Bt_Wort__suchen, *Bt_Wort__suchen_Ende, *Bt_Recall, *Bt_Text_mark,
        *Bt_Liste_vorher, *Bt_Liste_hinterher, *Bt_PinMe, *Bt_Un_PinMe, *Bt_Link_oeffnen, *Bt_Link_Suchen;
    QLineEdit *NEditTitel, *Ed_Rubrik, *Ed_Maus_Hinweis, *Ed_Wort_suchen, *Ed_Recall, *Ed_Marker, *Ed_PinMe,
        *Ed_Bild_Link;
    QPlainTextEdit *NMemoText, *NMemoHinweis;
    QLabel *Hinweise1, *LbAktZeit, *Label27, *Label32, *Label33, *LB_X2_Haeufigkeit, *Lb_akt_Aufrufe,
        *Lb_Font_Anzeige, *Lb_Link_zugewiesen, *Lb_Link_Hinweis1, *Lb_Link_Hinweis2, *Lb_Link_Suchen, *Lb_Shaped;
    QTimer* Timer_Datum_Uhr;
    QMenu *Pop_wichtig, *Pop_Recall, *Pop_Mouseup, *Pop_Textfeld;
    QDialog* Kalender;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the error boundary.
    bool Eingabe_filtern(QObject* o, QEvent* e);
    void resizeEvent(QResizeEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Dropped files are accepted and ignored.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void aufbauen();
    void verbinden();
    void Feld_betreten(QWidget* feld);
    bool speichern_laeuft = false;
};

extern TF_Text* F_Text;

// The save rule: stores the shown text when it has unsaved changes.
// The list window calls it when one of its lists is entered.
void Speichern_wenn_geaendert();
// Copies the three fields into the undo snapshot.
void Undo_Inhalt_merken();
