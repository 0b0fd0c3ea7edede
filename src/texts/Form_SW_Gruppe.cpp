#include "texts/Form_SW_Gruppe.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"

TForm_SW_Gruppe* Form_SW_Gruppe = nullptr;

TForm_SW_Gruppe::TForm_SW_Gruppe(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_SW_Gruppe");
    setWindowTitle(QStringLiteral("SchlagwortGRUPPE erstellen und bearbeiten"));
    resize(400, 500);

    DBGrid_Schlagw_Gruppe_alle = Baustein<DatenGrid>(this, "DBGrid_Schlagw_Gruppe_alle", QRect(10, 40, 380, 400));
    DBGrid_Schlagw_Gruppe_alle->setSpalten({{"rSchlagw", "rSchlagw", 350}});
    DBGrid_Schlagw_Gruppe_alle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Datenhalter_verbinden(&TForm_DB_Init::Datenbank_gewechselt, this, "Schlagwortliste binden",
                          [this] { DBGrid_Schlagw_Gruppe_alle->setDatenquelle(Form_DB_Init->DSSchlag_mn_Auswahl); });
}
