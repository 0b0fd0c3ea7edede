// The text window's mark and recall controls, their popups and the recall
// notice at start.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Datum.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Uhr.h"
#include "texts/F_Text.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Markierungen.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/logik/Markierungs_Regeln.h"

#include <QCursor>

void TF_Text::Markierungsmenues_verbinden()
{
    // The slot parameter is auto, so lambdas with and without a capture both fit. The operation
    // name is converted from UTF-8 to keep its umlauts.
    auto eintrag = [this](QAction* a, const char* operation, auto slot) {
        ::verbinden(a, &QAction::triggered, this, QString::fromUtf8(operation), slot);
    };
    eintrag(Mn_Wichtig_Txt_aufrufen, "Wichtige Texte zeigen", [] { Texte_neu_abfragen(Sort_Wichtig, 0, "0"); });
    eintrag(Mn_Wichtig_Txt_als_wichtig_kennzeichnen, "Text markieren", [] { Text_markieren(); });
    eintrag(Mn_Wichtig_Txt_entfernen, "Markierung löschen", [] { Markierung_loeschen(); });
    // Same list as Mn_Recall_ALLE_Recalls_zeigen below: both go back to the alphabetical list of
    // all texts.
    eintrag(Mn_Wichtig_wieder_ALLE_Texte_zeigen, "Alle Texte zeigen",
            [] { Texte_neu_abfragen(Sort_Alphabet, 0, "0"); });
    eintrag(Mn_Wichtig_popup_schliessen, "Auswahl schließen", [this] { Pop_wichtig->close(); });
    eintrag(Mn_Recall_Txt_aufrufen, "Recalls zeigen", [] { Texte_neu_abfragen(Sort_Recall, 0, "0"); });
    eintrag(Mn_Recall_Txt_als_wichtig_kennzeichnen, "Recall setzen", [] { Recall_setzen(); });
    eintrag(Mn_Recall_Txt_entfernen, "Recall löschen", [] { Recall_loeschen(); });
    eintrag(Mn_Recall_ALLE_Recalls_zeigen, "Alle Texte zeigen", [] { Texte_neu_abfragen(Sort_Alphabet, 0, "0"); });
    eintrag(Mn_Recall_popup_schliessen, "Auswahl schließen", [this] { Pop_Recall->close(); });
    ::verbinden(Bt_Text_mark, &QPushButton::clicked, this, "Text markieren", &TF_Text::Bt_Text_markClick);
    ::verbinden(Bt_Recall, &QPushButton::clicked, this, "Termin/Recall", &TF_Text::Bt_RecallClick);
}

void TF_Text::Bt_Text_markClick()
{
    // The lists are lifted before the menu opens, so that it appears above them.
    Listenfenster_heben();
    // popup() returns at once; the choice arrives later through the connections made in
    // Markierungsmenues_verbinden.
    Pop_wichtig->popup(QCursor::pos());
}

void TF_Text::Bt_RecallClick()
{
    Listenfenster_heben();
    Pop_Recall->popup(QCursor::pos());
}

// Returns 0 without opening a window when Recall_Zeilen finds nothing to report, otherwise its
// answer. An answer of 2 also sets the last argument of Recalls_zeigen.
int TF_Text::Recall_Liste_zu_Beginn_zeigen_n()
{
    Abfrage q(Form_DB_Init->ZConn1, "Recall_Liste");
    q.SQL_Add("SELECT rTitel, T2 FROM tText ");
    q.SQL_Add("WHERE T2 > 200 ORDER BY T2 ASC");
    q.Open();
    std::vector<Recall_Eintrag> eintraege;
    // The rows are copied out, so the query can be closed before the texts are loaded and the
    // entries evaluated.
    for (int i = 0; i < q.RecordCount(); ++i)
        eintraege.push_back({q.Wert(i, Textspalte::T2).toString(), Trimmen(q.Wert(i, Textspalte::rTitel).toString())});
    q.Close();
    // Runs before the result is known, so the texts are loaded even when 0 is returned.
    Alle_Texte_laden_ID();
    // Today is passed as eight digits, year first: 5 March 2024 becomes 20240305.
    const Recall_Ergebnis e = Recall_Zeilen(eintraege, Datum_formatieren("yyyymmdd", uhr().jetzt()));
    if (e.antwort == 0)
        return 0;

    // Placed relative to the text window: with the window at (100, 100) the notice opens at (190,
    // 140).
    Form_Recall_exist->Recalls_zeigen(pos() + QPoint(90, 40), e.zeilen, e.antwort == 2);
    return e.antwort;
}
