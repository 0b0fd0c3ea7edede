// Composition of the text-analysis window.
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "texts/F_Autokeys.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>

// Builds the window from top to bottom: the words found in the text with their popup menu, the
// buttons that act on them, the grid of general words, and a help panel kept out of sight. Places
// are absolute pixels laid out for a window of 347 by 705. The widget pointers of the class have
// no start values, so this must run before another method uses one. No signals are connected and
// no words are loaded here; the two counters start at "0".
void TF_Autokeys::aufbauen()
{
    setObjectName("F_Autokeys");
    setWindowTitle(QStringLiteral("Textanalyse"));
    // Full-width controls start at 5 and are 337 wide, so they end at 342 and leave 5 pixels on
    // the right as well. The lowest button ends at 665 + 28 = 693, inside the 705.
    resize(347, 705);
    Hintergrund_setzen(this, Farbe_Textanalyse);

    Lb_vork_Worte = Beschriftung_neu(this, "Lb_vork_Worte", "vorkommende Worte:", QRect(5, 4, 160, 17));
    Lb_Anzahl_Wortextrakte = Beschriftung_neu(this, "Lb_Anzahl_Wortextrakte", "0", QRect(170, 4, 80, 17));
    Label5 = Beschriftung_neu(this, "Label5", QStringLiteral("[re. Maus: PopUp-Menü! ]"), QRect(5, 20, 337, 17));
    Ed_Vorkommende_Worte = Feld_neu(this, "Ed_Vorkommende_Worte", QRect(5, 37, 337, 21), true);
    Ed_Vorkommende_Worte->setToolTip(QStringLiteral("Die rechte Maustaste öffnet ein hilfreiches Menü!"));
    ListBx_im_akt_Text_vorkommende_Worte =
        Baustein<QListWidget>(this, "ListBx_im_akt_Text_vorkommende_Worte", QRect(5, 60, 337, 220));
    // The list sorts itself, so a word's row can differ from the order of insertion. Sorting does
    // not drop duplicates; the code that fills the list has to.
    ListBx_im_akt_Text_vorkommende_Worte->setSortingEnabled(true);
    ListBx_im_akt_Text_vorkommende_Worte->setToolTip(
        QStringLiteral("Die rechte Maustaste öffnet ein \nhilfreiches Menü!"));

    // Entries appear in the order of creation. Keys and clicks in brackets are caption text only,
    // with no shortcut passed along, so they have to agree with the event handling.
    Popup_vorkommende_Worte = Popup_neu(this, "Popup_vorkommende_Worte");
    Mn_Zu_Keywords = Eintrag_neu(Popup_vorkommende_Worte, "Mn_Zu_Keywords", "Zu den Keywords ... ");
    Mn_Text_analysieren =
        Eintrag_neu(Popup_vorkommende_Worte, "Mn_Text_analysieren", "Aktuellen Text analysieren [mittl. Maustaste]");
    Mn_Wort_in_DB_suchen =
        Eintrag_neu(Popup_vorkommende_Worte, "Mn_Wort_in_DB_suchen", "Wort in DB suchen  [Leertaste]");
    Mn_Wort_zu_Allgemeinwoertern = Eintrag_neu(Popup_vorkommende_Worte, "Mn_Wort_zu_Allgemeinwoertern",
                                               QStringLiteral("Wort -> Allgemeinwörter [Doppelklick]"));
    Popup_vorkommende_Worte->addSeparator();
    Mn_Wort_zu_Schlagwort =
        Eintrag_neu(Popup_vorkommende_Worte, "Mn_Wort_zu_Schlagwort", "Wort zu einem Schlagwort machen");
    Mn_Wort_zu_Rubrik = Eintrag_neu(Popup_vorkommende_Worte, "Mn_Wort_zu_Rubrik", "Wort in die Rubrikliste");
    Popup_vorkommende_Worte->addSeparator();
    Mn_Fenster_schliessen =
        Eintrag_neu(Popup_vorkommende_Worte, "Mn_Fenster_schliessen", QStringLiteral("Fenster schließen"));

    Label2 = Beschriftung_neu(this, "Label2", QStringLiteral("... einfügen zu den ->"), QRect(5, 288, 160, 17));
    Bt_Haeufige_Suchw_oeffnen =
        Knopf_neu(this, "Bt_Haeufige_Suchw_oeffnen", "->  Keywords                 ", QRect(170, 285, 172, 24));
    Panel1 = Baustein<QFrame>(this, "Panel1", QRect(5, 313, 337, 30));
    // Places inside Panel1 count from its own corner: the check box at 168 stands at 5 + 168 = 173
    // in the window and ends at 168 + 169 = 337, the panel's full width.
    Bt_Worte_auflisten = Knopf_neu(Panel1, "Bt_Worte_auflisten", "Worte auflisten", QRect(0, 3, 160, 24));
    CheckBox_Worte_bereinigen = Baustein<QCheckBox>(Panel1, "CheckBox_Worte_bereinigen", QRect(168, 5, 169, 20),
                                                    QStringLiteral("ohne \"Allgemeinwörter\""));
    CheckBox_Worte_bereinigen->setChecked(true);

    Lb_Allgwoerter =
        Beschriftung_neu(this, "Lb_Allgwoerter", QStringLiteral("Allgemeinwörter:"), QRect(5, 350, 110, 17));
    Lb_Allg_Worte = Beschriftung_neu(this, "Lb_Allg_Worte", "0", QRect(115, 350, 50, 17));
    Label8 = Beschriftung_neu(this, "Label8", "Ihre Eingabe:", QRect(170, 350, 172, 17));
    Bt_Wort_zufuegen = Knopf_neu(this, "Bt_Wort_zufuegen", QStringLiteral("Wort zufügen"), QRect(5, 375, 160, 24));
    Ed_AllgWords_such = Feld_neu(this, "Ed_AllgWords_such", QRect(170, 375, 172, 24));
    DBGrid_Word_allg = Baustein<DatenGrid>(this, "DBGrid_Word_allg", QRect(5, 405, 337, 220));
    // The column takes 310 of the grid's 337 pixels; the other 27 are left for the frame, row
    // header and scroll bar.
    DBGrid_Word_allg->setSpalten({{"rw_allg", QStringLiteral("Allgemeinwort"), 310}});
    DBGrid_Word_allg->horizontalHeader()->hide();
    // Keys and clicks open no cell editor, so a general word is not changed in place.
    DBGrid_Word_allg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At 17 pixels a row, the 220 pixel grid has room for at most 12 whole rows.
    DBGrid_Word_allg->verticalHeader()->setDefaultSectionSize(17);
    Bt_Wort_loeschen =
        Knopf_neu(this, "Bt_Wort_loeschen", QStringLiteral(".. löschen  [re.MT]"), QRect(170, 630, 172, 24));
    BT__Hilfe = Knopf_neu(this, "BT__Hilfe", "Hilfe", QRect(5, 630, 160, 24));
    Bt_Key_Fenster_schliessen =
        Knopf_neu(this, "Bt_Key_Fenster_schliessen", QStringLiteral("Fenster schließen"), QRect(5, 665, 337, 28));

    // At y = 3500 the panel lies far below the window's 705 pixels; to be seen it has to be moved
    // up, where its 610 fit. Being the last child created, it then covers the controls beneath it.
    // A control added after it would lie on top.
    Pn_Hilfe_Textanalyse = Panel_neu(this, "Pn_Hilfe_Textanalyse", QRect(8, 3500, 331, 610), Farbe_Textanalyse);
    // The pieces join into one string, so each needs its own closing space, and only \n\n starts a
    // paragraph. The text describes clicks and keys handled elsewhere and has to change with them.
    Memo1 = Memo_neu(
        Pn_Hilfe_Textanalyse, "Memo1",
        QStringLiteral("Textanalyse\n\n"
                       "\"Worte auflisten\" zeigt alle Worte des aktuell aufgerufenen Textes (Titel, Text und "
                       "Hinweis), jedes nur einmal. Mit dem Häkchen bei \"ohne Allgemeinwörter\" bleiben die Worte "
                       "der unteren Liste weg.\n\n"
                       "Ein Doppelklick auf ein Wort übernimmt es in die Allgemeinwörter; es erscheint dann bei "
                       "keiner Analyse mehr. Die Leertaste sucht das Wort in der ganzen Datenbank.\n\n"
                       "Die rechte Maustaste öffnet ein Menü: das Wort zu einem Schlagwort oder einer Rubrik "
                       "machen, es in der Datenbank suchen oder es in das Fenster der Keywords eintragen "
                       "(auch mit \"->  Keywords\").\n\n"
                       "Allgemeinwörter: Ihre Eingabe filtert die Liste; \"Wort zufügen\" nimmt sie auf. "
                       "Die rechte Maustaste in der Liste löscht den gewählten Eintrag."),
        QRect(5, 5, 321, 560));
    Bt__Beenden =
        Knopf_neu(Pn_Hilfe_Textanalyse, "Bt__Beenden", QStringLiteral("Hilfe schließen"), QRect(5, 572, 321, 28));
}
