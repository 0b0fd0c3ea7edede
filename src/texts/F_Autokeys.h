// The window F_Autokeys: the text analysis (the words of the shown text) and
// the general words of the word database, which the analysis leaves out.
#pragma once

#include <QWidget>

class DatenGrid;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TF_Autokeys : public QWidget {
    Q_OBJECT
public:
    explicit TF_Autokeys(QWidget* parent = nullptr);

    // Makes sure the word database exists (created with the general words
    // and the search word "Zettora" when missing or never filled) and is open.
    void Autokeys_DB_initialisieren();
    // The count of the general words shown on the window.
    void Anzahl_Listen_Eintraege();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // modus 0: the one word; modus 1: the built-in words (only at creation).
    void Wort_allg_einfuegen(const QString& text, int modus);
    // The text analysis of the text window's fields.
    void Memo_Worte_in_Liste(int minimum);
    void Alle_Allg_Words_zeigen();
    void ZuZeileWordsAllgspringen(const QString& wort);
    void VorkWort_in_Allgemeinliste_uebertragen();
    void Autokeys_starten();

    // Handlers.
    void Bt_Wort_zufuegenClick();
    void Bt_Wort_loeschenClick();
    void Bt_Haeufige_Suchw_oeffnenClick();
    void Fenster_schliessen();
    void Ed_AllgWords_suchChange();

    QLabel *Lb_vork_Worte, *Lb_Anzahl_Wortextrakte, *Label5, *Label2, *Lb_Allgwoerter, *Lb_Allg_Worte, *Label8;
    QLineEdit *Ed_Vorkommende_Worte, *Ed_AllgWords_such;
    QListWidget* ListBx_im_akt_Text_vorkommende_Worte;
    QMenu* Popup_vorkommende_Worte;
    QAction *Mn_Zu_Keywords, *Mn_Text_analysieren, *Mn_Wort_in_DB_suchen, *Mn_Wort_zu_Allgemeinwoertern,
        *Mn_Wort_zu_Schlagwort, *Mn_Wort_zu_Rubrik, *Mn_Fenster_schliessen;
    QFrame *Panel1, *Pn_Hilfe_Textanalyse;
    QCheckBox* CheckBox_Worte_bereinigen;
    DatenGrid* DBGrid_Word_allg;
    QPlainTextEdit* Memo1;
    QPushButton *Bt_Haeufige_Suchw_oeffnen, *Bt_Worte_auflisten, *Bt_Wort_zufuegen, *Bt_Wort_loeschen, *BT__Hilfe,
        *Bt__Beenden, *Bt_Key_Fenster_schliessen;

    void aufbauen();
    void verbinden_alle();
    bool Wortliste_Ereignis(QEvent* e);
    bool Grid_Ereignis(QEvent* e);
    QString gewaehltes_Wort() const;
};

extern TF_Autokeys* F_Autokeys;

// Lists the general words beginning with the text (ASCII letters without regard to case).
void Allgemeine_Worte_filtern(const QString& text);
