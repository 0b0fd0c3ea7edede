// Control text sizes and the positions, sizes and limits of every window.
#include "datastore/Fenster.h"
#include "datastore/Fenstergrenzen.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Komponentenwerte.h"
#include "datastore/Nachbar_Aufrufe.h"
#include "lists/FGrd.h"
#include "platform/Dialoge.h"

void TForm_DB_Init::Formular_Einstellungen_allg_initial()
{
    Flag_Constraints_einstellen();
    Fenstergrenzen_anwenden();
}

// Accepts button sizes from 8 to 18 and text sizes from 5 to 12, limits included. Other values are
// never applied: 20 and 9 lead to the default sizes instead, with a message except at the first
// start.
void TForm_DB_Init::Textgroessen_nn(int buttontexte, int texte)
{
    if (buttontexte < 8 || buttontexte > 18 || texte < 5 || texte > 12) {
        if (Erster_Start != 1)
            ShowMessage(QStringLiteral("Wertebereich nicht plausibel"));
        if (!Default_Groessen_aufrufen(FGrd)) {
            Komponententext_setzen(QStringLiteral("FGrd"), QStringLiteral("Ed_Neue_Button_Groesse"), QStringLiteral("13"));
            Komponententext_setzen(QStringLiteral("FGrd"), QStringLiteral("Ed_Neue_Texte_Groesse"), QStringLiteral("9"));
            // Runs only when Default_Groessen_aufrufen reports failure. 13 and 9 lie within both
            // ranges, so this call cannot recurse again.
            Textgroessen_nn(13, 9);
        }
        return;
    }
    // The labels show the stored default sizes, not the sizes passed in.
    Komponententext_setzen(QStringLiteral("FGrd"), QStringLiteral("Lb_Default_Wert_Button"),
                           QString::number(Standardgroesse_Buttontexte));
    Komponententext_setzen(QStringLiteral("FGrd"), QStringLiteral("Lb_Default_Wert_Texte"),
                           QString::number(Standardgroesse_Texte));
    Textgroessen_anwenden(buttontexte, texte);
    if (QWidget* loeschen = Fenster_nach_Name(QStringLiteral("Form_Alles_Loeschen")))
        loeschen->resize(493, 335);
}
