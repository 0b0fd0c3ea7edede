// The window Form_Haeufige_Suchworte: the word field, the search-word list
// (w_key), the eight fields of the logic search and the nine keyword sheets.
#pragma once

#include "lists/Wortsuchen.h"

#include <QWidget>

class Abfrage;
class DatenGrid;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TForm_Haeufige_Suchworte : public QWidget {
    Q_OBJECT
public:
    // Fixed width: the longest captions need it.
    static constexpr int Breite = 935;
    explicit TForm_Haeufige_Suchworte(QWidget* parent = nullptr);

    // Opening, and the word field from other windows.
    void Liste_Keywords_zeigen();
    void Wort_ins_Keywort_Textfeld_eintragen(const QString& wort);
    // The word picked in another window goes into the word field; the window stays as it is.
    void Wort_vormerken(const QString& wort);
    // The list window's search word goes into the word field and the last OR field.
    void Suchwort_uebernehmen(const QString& wort);
    // The count of the search words shown beside their list.
    void Anzahl_Suchworte_zeigen();

    // The keyword sheets (files M_Key1.txt to M_Key9.txt in Pfad_Keywords).
    void Keywords_laden();
    // Every sheet is written (each file replaced at once); false when one failed, which is reported.
    bool Keywords_speichern();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The logic search.
    void Haeufige_Suchworte_suchen(Suchbereich bereich);
    void Suchwortfelder_leeren();
    // A field with text is emptied, an empty one gets the word field's text.
    void Abfragefelder__fuellen(QLineEdit* feld);
    void Logikmenue_Aktivieren();

    // The search-word list.
    void Wort_in_die_KeywortListe_eintragen(const QString& wort);
    void Words_von_Buchstaben_Suche(const QString& text, Abfrage* abfrage);
    void ZuZeileWordsKeyspringen(const QString& wort);
    void BtNeusKeywordClick();
    void BtKeyword_loeschenClick();

    // The keyword sheets.
    void Wort_ins_Keywort_Blatt_eintragen(const QString& wort);
    void Keyword_Blatt_in_DB_sichern();
    // The part of one sheet in the stored text; empty for an empty sheet.
    QString Keywords_in_DB_sichern(const QString& text, const QString& name);
    void Zu_Key_PopUp(QPlainTextEdit* memo);
    // The word of a sheet at its caret.
    static QString Blattwort(QPlainTextEdit* memo);

    // Close button and Esc: save the sheets, hide.
    void Bt_Key_schliessenClick();
    // The window's function keys; true when the key was one of them.
    bool FormKeyDown(int taste);

    QLineEdit* Ed_Zwischenspeicher;
    QPushButton *Bt_Wort_in_Liste_einfuegen, *Bt_Wort_in_Blatt_einfuegen, *BtNeusKeyword, *BtKeyword_loeschen,
        *Bt_Key_schliessen, *Bt_KeyForm_inDBsichern;
    QLabel *Label2, *Lb_Anzahl_Keywords;
    QLineEdit* EditSuchKeyword;
    DatenGrid* DBGrid_Suchworte;
    // The logic fields: OR words, AND words (Pn_Und1), NOT words (Pn_Und2).
    QWidget *Pn_Und, *Pn_Und1, *Pn_Und2;
    QLineEdit *Ed_SuWo1, *Ed_SuWo2, *Ed_SuWo3, *Ed_SuWo4, *Ed_SuWo_und_5, *Ed_SuWo_und_6, *Ed_SuWo_nicht_7,
        *Ed_SuWo_nicht_8;
    QLabel *Label8, *Label13, *Label15, *Label16, *Label18;
    QMenuBar* MainMenu;
    QMenu *Mn_Main_Wortsuche, *Mn_Main_Wort_Logik;
    QAction* MN____Hilfe;
    QAction *Mn_gesamte_DB, *MN_aktuelle_Textselektion, *MN_Gesamt_Hinweisfelder, *MN_Selektion_Hinweisfelder,
        *MN_Wort_in_alle_Hinweisfelder, *MN_Logik_gesamte_DB, *MN_Logik_aktuelle_Selektion, *MN_Logik_Felder_leeren;
    // The keyword sheets: page i of PageControl1 holds the memo M_Key<i+1>.
    QTabWidget* PageControl1;
    QPlainTextEdit *M_Key1, *M_Key2, *M_Key3, *M_Key4, *M_Key5, *M_Key6, *M_Key7, *M_Key8, *M_Key9;
    QMenu* Popup_Keywords;
    QAction *Mn_Key_zeigen_Keywort, *Mn_Key_mitte, *Mn_Key_mitte_Selektion, *Mn_Key_gespeicherte_Selektion_abrufen,
        *Mn_Key_Clipboard, *Mn_Key_haeufige_Suchbegriffe;
    // The word the sheet menu was opened for.
    QString Menuewort;

    QList<QLineEdit*> Logikfelder() const;
    QList<QPlainTextEdit*> Blaetter() const;

    void Aufbauen();
    void Menues_aufbauen();
    void Verbinden();
    bool Ereignis(QObject* o, QEvent* e);
};

extern TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte;
