/*
 * Builds the program's windows one after another and stores each in its global pointer, then
 * adjusts two of them and creates the paths window last. It runs its work once per process; later
 * calls return at once. The QApplication must exist beforehand, because Qt allows no widgets
 * without it. The windows get no parent here and are not deleted here.
 */
#include "datastore/Programmstart.h"

#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Form_decry.h"
#include "datastore/Arbeitsblatt.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Form_DB_wechseln.h"
#include "datastore/Form_Datensicherung.h"
#include "datastore/Form_Pfade.h"
#include "datastore/Form_Start_Deckblatt.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "lists/Form_Shortcut_Beispiel.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Form_Vorschau.h"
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

void Fenster_erzeugen()
{
    static bool erzeugt = false;
    if (erzeugt)
        return;
    // Set before the first window is built, so a call that comes back here from a constructor
    // returns instead of creating everything twice.
    erzeugt = true;
    QApplication::setApplicationName("Zettora");
    // The order matters to any constructor that uses another window's global: only the pointers
    // assigned above it have been set by this function. Check the constructors before moving a
    // line.
    Arbeitsblatt = new TArbeitsblatt;
    Form_DB_Init = new TForm_DB_Init;
    F_Text = new TF_Text;
    FGrd = new TFGrd;
    F_Autokeys = new TF_Autokeys;
    Form_Assoz = new TForm_Assoz;
    Form_decry = new TForm_decry;
    Form_cry_Maske = new TForm_cry_Maske;
    F_PWEingabe_Maske = new TF_PWEingabe_Maske;
    Form_DB_wechseln = new TForm_DB_wechseln;
    Form_Start_Deckblatt = new TForm_Start_Deckblatt;
    ZttUnitdb4a = new TZttUnitdb4a;
    Form_SW_verbinden = new TForm_SW_verbinden;
    Form_Datensicherung = new TForm_Datensicherung;
    Form_SW_Gruppe = new TForm_SW_Gruppe;
    Form_Suchlogik_Schlagwort = new TForm_Suchlogik_Schlagwort;
    Form_Haeufige_Suchworte = new TForm_Haeufige_Suchworte;
    Links_Form = new TLinks_Form;
    Form_Recall_exist = new TForm_Recall_exist;
    Form_Alles_Loeschen = new TForm_Alles_Loeschen;
    Form_Import = new TForm_Import;
    Form_HD_Saeubern = new TForm_HD_Saeubern;
    Form_Shortcut = new TForm_Shortcut;
    Form_Arbbla = new TForm_Arbbla;
    Form_Vorschau = new TForm_Vorschau;
    Form_Shortcut_Beispiel = new TForm_Shortcut_Beispiel;
    Form_Wort_austauschen = new TForm_Wort_austauschen;

    // The command box is parked out of sight.
    Form_Shortcut->hide();
    // Only the vertical position changes; the window keeps its x. Hiding alone would let a later
    // show() bring it up at its old place.
    Form_Shortcut->move(Form_Shortcut->x(), 5000);
    // The panel is found by its object name and skipped if there is none. It gets the window's
    // size of this moment; nothing here makes it follow later changes.
    if (auto* panel = Form_DB_wechseln->findChild<QWidget*>("Pn_Andere_DB"))
        panel->resize(Form_DB_wechseln->width(), Form_DB_wechseln->height());

    // Set again after the other constructors have run, so the name holds for the paths window even
    // if one of them changed it.
    QApplication::setApplicationName("Zettora");
    Form_Pfade = new TForm_Pfade;
}
