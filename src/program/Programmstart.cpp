/*
 * Builds the program's windows as global objects in one pass. The seams get their real operations
 * first, so that a window's constructor can already call through them. Then the window pointers
 * that are still null are filled in a fixed order, followed by the steps that need several
 * finished windows.
 */
#include "program/Programmstart.h"

#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Form_decry.h"
#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "lists/Form_Shortcut_Beispiel.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Form_Vorschau.h"
#include "program/Arbeitsblatt.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"
#include "program/Form_Start_Deckblatt.h"
#include "program/Listen_Aufrufe_Programm.h"
#include "program/Programm_Aufrufe_einrichten.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"
#include "texts/Form_Alles_Loeschen.h"
#include "texts/Form_Arbbla.h"
#include "texts/Form_Import.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Form_Wort_austauschen.h"
#include "texts/Links_Form.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>

namespace {

// A window that already exists (made alone by a test) is kept.
template <typename T>
void einmal(T*& fenster)
{
    // The pointer comes in by reference, so the new window lands in the global variable itself.
    if (!fenster)
        fenster = new T;
}

} // namespace

// Needs a living QApplication, because Qt cannot build a widget without one.
void Fenster_erzeugen()
{
    static bool erzeugt = false;
    if (erzeugt)
        return;
    // Set before the work starts, so a nested call from a window's constructor returns at once
    // instead of beginning a second pass.
    erzeugt = true;
    static Listen_Aufrufe_Programm operationen;
    Listen_Aufrufe_setzen(&operationen);
    Programm_Aufrufe_einrichten();
    // Set before the first window is built, since Qt derives standard paths and default settings
    // locations from this name.
    QApplication::setApplicationName("Zettora");
    einmal(Arbeitsblatt);
    einmal(Form_DB_Init);
    einmal(F_Text);
    einmal(FGrd);
    einmal(F_Autokeys);
    einmal(Form_Assoz);
    einmal(Form_decry);
    einmal(Form_cry_Maske);
    einmal(F_PWEingabe_Maske);
    einmal(Form_DB_wechseln);
    einmal(Form_Start_Deckblatt);
    einmal(ZttUnitdb4a);
    einmal(Form_SW_verbinden);
    einmal(Form_Datensicherung);
    einmal(Form_SW_Gruppe);
    einmal(Form_Suchlogik_Schlagwort);
    einmal(Form_Haeufige_Suchworte);
    einmal(Links_Form);
    einmal(Form_Recall_exist);
    einmal(Form_Alles_Loeschen);
    einmal(Form_Import);
    einmal(Form_HD_Saeubern);
    einmal(Form_Shortcut);
    einmal(Form_Arbbla);
    einmal(Form_Vorschau);
    einmal(Form_Shortcut_Beispiel);
    einmal(Form_Wort_austauschen);

    // Windows that ask the user to pick in the keyword list stay above the list window.
    for (QWidget* w : {static_cast<QWidget*>(Form_SW_verbinden), static_cast<QWidget*>(Form_SW_Gruppe),
                       static_cast<QWidget*>(Form_Suchlogik_Schlagwort)})
        FGrd->Werkzeugfenster_aufnehmen(w);
    Form_Shortcut->Beiseite_legen();
    Form_DB_wechseln->Panel_einpassen();

    // Makes sure Form_Pfade is built under this name, even if a step above changed it.
    QApplication::setApplicationName("Zettora");
    einmal(Form_Pfade);
}
