// Control text sizes and the positions, sizes and limits of every window.
#include "program/Ausstehende_Operationen.h"
#include "program/Fenstergrenzen.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Dialoge.h"
#include "texts/Form_Alles_Loeschen.h"

#include <QLabel>

void TForm_DB_Init::Formular_Einstellungen_allg_initial()
{
    Flag_Constraints_einstellen();
    Fenstergrenzen_anwenden();
}

void TForm_DB_Init::Textgroessen_nn(int buttontexte, int texte)
{
    if (buttontexte < 8 || buttontexte > 18 || texte < 5 || texte > 12) {
        if (Erster_Start != 1)
            ShowMessage(QStringLiteral("Wertebereich nicht plausibel"));
        Ausstehend::Default_uebernehmen_Text_und_Buttongroessen();
        return;
    }
    FGrd->Lb_Default_Wert_Button->setText(QString::number(Standardgroesse_Buttontexte));
    FGrd->Lb_Default_Wert_Texte->setText(QString::number(Standardgroesse_Texte));
    Textgroessen_anwenden(buttontexte, texte);
    Form_Alles_Loeschen->resize(493, 335);
}
