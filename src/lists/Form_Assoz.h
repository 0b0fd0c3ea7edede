// The window Form_Assoz: the associative search. Word groups in a memo (kept
// in the association file), two word lists filled from a group, and OR, AND,
// NOT and the AND chain over them; the hits become the title list.
#pragma once

#include "lists/daten/Assoz_Suche.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm_Assoz : public QWidget {
    Q_OBJECT
public:
    // Fixed width: the widest button caption needs it.
    static constexpr int Breite = 500;
    explicit TForm_Assoz(QWidget* parent = nullptr);

    // Loads the word groups, shows the window at the place given, the left
    // list active and the memo focused.
    void Assoz_oeffnen(const QPoint& ort);
    // The memo from the association file.
    void Memo_laden();
    // The word groups a backup copies, one line each: as the memo shows them,
    // or, while the memo holds none (not loaded yet), as the file holds them,
    // so no backup writes an empty copy of a list that has content.
    QStringList Wortgruppen() const;
    // The three combining buttons work only when both lists have entries.
    void Assoz_Button_En_Dis_abeln();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // 0 = left list active, 1 = right list active.
    int Aktive_Assoz_Liste = 0;

    // Activating the left list, the right list, the memo.
    void Liste_li_Focus();
    void Liste_re_Focus();
    void Memo_Liste_Focus();
    // The memo line at the caret into the active list.
    void Assoz_AListe_fuellen();
    void Komma_am_Zeilenende_anfuegen();
    void Memo_Zeilen_sortieren();
    void Leere_MemoZeile_loeschen();
    // The memo to the association file.
    void Memo_speichern();

    // Searches.
    void Einzelnes_der_Liste_suchen();
    void Ein_Wort_der_Liste_suchen(const QString& eintrag);
    void Assoz_Resultat_zeigen_oder(Assoz_Verknuepfung op);
    void Assoz_Resultat_zeigen_und();

    // Statistics panel and transient messages (kind 1-4, shown ms, then gone).
    void Assoz_Meldung(int anzahl, qint64 ms);
    void Ztt_Ass_Meldung(const QString& text, int art, int ms, int oben);
    void Meldung_Akt_Liste_leer();

    // Button handlers.
    void Bt_Liste_leerenClick();
    void Bt_Assoz_sortieren_leere_loeschenClick();
    void Bt_Assoz_EndeClick();
    void Bt_Assoz__HilfeClick();
    void Bt_Assoz_Hilfe_EndeClick();

    QPlainTextEdit *Memo_Assoz_Worteingabe, *Mm_Assoz_Hilfe_Text;
    QListWidget *Assoz_Liste_li, *Assoz_Liste_re;
    // Working indicators under the lists.
    QWidget *Pn_li, *Pn_re;
    QPushButton *Bt_Liste_alle_oder, *Bt_Liste_alle_und, *Bt_Liste_einzeln_suchen, *Bt_Liste_leeren, *Bt_assoz_ODER,
        *Bt_assoz_UND, *Bt_assoz_NICHT, *Bt_Assoz_sortieren_leere_loeschen, *Bt_Assoz_Tooltips, *Bt_Assoz__Hilfe,
        *Bt_Assoz_Ende, *Bt_Assoz_Hilfe_Ende, *Bt_Laden, *Bt_Speichern;
    // Statistics panel: caption labels Label1 to Label6 beside the value labels.
    QWidget *Pn_Assoz_Meldung, *Pn_Assoz_Hilfe;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Lb_DS_assoz_gesamt, *Lb_durchs_Textfelder,
        *Lb_Assoz_Textfelder, *Lb_Suchstrings, *Lb_Assoz_gefunden, *Lb_Suchzeit;

    void Liste_Focus(int seite);
    void Aufbauen();
    void Verbinden();
    bool Eingabe(QObject* o, QEvent* e);
    bool Fenstertaste(QKeyEvent* e);
    bool Listentaste(QListWidget* liste, QKeyEvent* e);
    QListWidget* Aktive_Liste() const;
    void Anzeiger(quint32 links, quint32 rechts);
    void Memo_Zeilen_setzen(const QStringList& zeilen);
};

extern TForm_Assoz* Form_Assoz;
