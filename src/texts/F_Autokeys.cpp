#include "texts/F_Autokeys.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"

#include <QListWidget>
#include <QPushButton>

TF_Autokeys* F_Autokeys = nullptr;

TF_Autokeys::TF_Autokeys(QWidget* parent) : QWidget(parent)
{
    setObjectName("F_Autokeys");
    setWindowTitle(QStringLiteral("Textanalyse"));
    resize(347, 705);

    ListBx_im_akt_Text_vorkommende_Worte =
        Baustein<QListWidget>(this, "ListBx_im_akt_Text_vorkommende_Worte", QRect(5, 60, 337, 220));
    ListBx_im_akt_Text_vorkommende_Worte->setSortingEnabled(true);
    Bt_Haeufige_Suchw_oeffnen = Baustein<QPushButton>(this, "Bt_Haeufige_Suchw_oeffnen", QRect(170, 285, 172, 24),
                                                      "->  Keywords                 ");
    Bt_Worte_auflisten = Baustein<QPushButton>(this, "Bt_Worte_auflisten", QRect(5, 315, 160, 24), "Worte auflisten");
    Bt_Wort_zufuegen = Baustein<QPushButton>(this, "Bt_Wort_zufuegen", QRect(5, 375, 160, 24), QStringLiteral("Wort zufügen"));
    DBGrid_Word_allg = Baustein<DatenGrid>(this, "DBGrid_Word_allg", QRect(5, 405, 337, 220));
    DBGrid_Word_allg->setSpalten({{"rw_allg", "rw_allg", 310}});
    DBGrid_Word_allg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Bt_Wort_loeschen = Baustein<QPushButton>(this, "Bt_Wort_loeschen", QRect(170, 630, 172, 24),
                                             QStringLiteral(".. löschen  [re.MT]"));
    BT__Hilfe = Baustein<QPushButton>(this, "BT__Hilfe", QRect(5, 630, 160, 24), "Hilfe");
    Bt_Key_Fenster_schliessen = Baustein<QPushButton>(this, "Bt_Key_Fenster_schliessen", QRect(5, 665, 337, 28),
                                                      QStringLiteral("Fenster schließen"));
    // Moving to another text closes the analysis and empties its word list.
    Datenhalter_verbinden(&TForm_DB_Init::Textzeile_gewechselt, this, "Textanalyse schließen", [this] {
        ListBx_im_akt_Text_vorkommende_Worte->clear();
        hide();
    });
    Datenhalter_verbinden(&TForm_DB_Init::Wortdatenbank_gewechselt, this, "Wortliste binden",
                          [this] { DBGrid_Word_allg->setDatenquelle(Form_DB_Init->DSWords); });
}
