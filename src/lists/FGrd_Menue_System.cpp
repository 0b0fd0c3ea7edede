// The "|  System  |" menu (backup, database switch, new database, paths),
// the start of the generator and the save indicator.
#include "lists/FGrd.h"

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd_Menuepunkt.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// Wires the entries of the system menu to short handlers, most of which hand the work on to
// aufrufe(). The exceptions start a program or open the handbook from the program folder, or reset
// columns of tText directly on the connection. The first entries and "Programmpfade" are bound to
// methods of the window by verbinden, the others to lambdas by Menuepunkt. The crypt menu is
// filled last, once the system entries stand.
void TFGrd::System_Menue_fuellen()
{
    {
        QMenu* system = MI__Sonstiges1;
        // Calling verbinden directly gives the error boundary the short name "Datensicherung";
        // Menuepunkt would pass on the whole caption, padding and key hint included.
        verbinden(Eintrag_neu(system, "MI__Datensicherung1", "Datensicherung       [Strg+F6]"), &QAction::triggered,
                  this, "Datensicherung", &TFGrd::MI__Datensicherung1Click);
        verbinden(Eintrag_neu(system, "MI__DatBk1", "Datenbank-Wechsel / Programmpfade "), &QAction::triggered, this,
                  "Datenbank-Wechsel", &TFGrd::MI__DatBk1Click);
        verbinden(Eintrag_neu(system, "Mn_Neue__DB1", "Neue Datenbank anlegen  "), &QAction::triggered, this,
                  "Neue Datenbank anlegen", &TFGrd::Mn_Neue__DB1Click);
        system->addSeparator();
        verbinden(Eintrag_neu(system, "MI_Prg_Pfad1", QString::fromUtf8("Programmpfade zeigen und öffnen")),
                  &QAction::triggered, this, "Programmpfade zeigen", &TFGrd::MI_Prg_Pfad1Click);
        system->addSeparator();
        Menuepunkt(this, system, "MI_ReadMe1", "ReadMe (Handbuch)                       [F1]",
                   [this] { MI_ReadMe1Click(); });
        Menuepunkt(this, system, "MI_ueberZettora1", "über \"Zettora\"", [this] { MI_ueberZettora1Click(); });
        system->addSeparator();
        Menuepunkt(this, system, "MI_Programmende1", "Programm beenden  ", [] { aufrufe().Programm_beenden(); });
        system->addSeparator();
        Menuepunkt(this, system, "Mn_Historie_rueck", "Reset Historie", [this] { Mn_Historie_rueckClick(); });
        Menuepunkt(this, system, "Mn_Aufrufzaehler_rueck", "Reset Aufrufzähler",
                   [this] { Mn_Aufrufzaehler_rueckClick(); });
    }
    Crypt_Menue_fuellen();
}

void TFGrd::Pn_GespeichertClick() { aufrufe().Datensatz__updaten_und_Oberflaeche_bearbeiten(); }

void TFGrd::MI__Datensicherung1Click() { aufrufe().Datensicherung_zeigen(); }

void TFGrd::MI__DatBk1Click() { aufrufe().DB_wechseln_zeigen(); }

void TFGrd::Mn_Neue__DB1Click() { Neue_DatBank_anlegen(); }

void TFGrd::Neue_DatBank_anlegen()
{
    // The call statistics are switched off before the input mask opens, so they are already off
    // while the new database is being set up.
    Aufrufstatistik_aus();
    aufrufe().Neue_DatBank_Maske_zeigen();
}

void TFGrd::MI_Prg_Pfad1Click() { aufrufe().Pfade_zeigen(); }

void TFGrd::MN_KeyGeneratorClick()
{
    // The name is appended without a separator, so Programmordner has to end in one. The expected
    // path is shown before the start is tried.
    const QString programm = Programmordner + "Vardex";
    ShowMessage("\"Zettora\" erwartet das Programm-File hier:\n\r" + programm);
    if (!Programm_starten(programm))
        dialoge().Fehler("Das Programm konnte nicht gestartet werden:\n" + programm);
}

void TFGrd::MI_ReadMe1Click()
{
    const QString handbuch = Programmordner + "REZA_Handbuch.pdf";
    if (!Desktop_oeffnen(handbuch))
        dialoge().Fehler("Das Handbuch konnte nicht geöffnet werden:\n" + handbuch);
}

// Writes the text "0" to all rows. Erster_Start_n turns stamps shorter than 15 characters into the
// same value, so "0" stands for "no stamp".
void TFGrd::Mn_Historie_rueckClick() { Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X1 = \"0\" "); }

void TFGrd::Mn_Aufrufzaehler_rueckClick()
{
    // Unlike the reset in the title menu, which touches Z1 alone, this one resets X2 as well.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X2 = \"0\" ");
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET Z1 = \"0\" ");
}
