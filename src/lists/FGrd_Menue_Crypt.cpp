// The "|  Crypt  |" menu of the list window.
#include "lists/FGrd.h"

#include "lists/FGrd_Menuepunkt.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"

#include <QMenu>
#include <QPlainTextEdit>

// Fills the existing menu MN_Haupt_Crypt1. Entries made with Eintrag_neu get an operation text of
// their own in verbinden, apart from the caption, while Menuepunkt takes the caption and the
// handler in one call.
void TFGrd::Crypt_Menue_fuellen()
{
    QMenu* m = MN_Haupt_Crypt1;
    verbinden(Eintrag_neu(m, "MN_Form_VerEntSchluesselung1", "Verschlüsselung - - Entschlüsselung         [F8]"),
              &QAction::triggered, this, "Verschlüsselung", &TFGrd::MN_Form_VerEntSchluesselung1Click);
    verbinden(Eintrag_neu(m, "MN_Quick_cry", "\"Quick-Crypt\" mit Session-Passwort          [Strg/Ctrl+F8]"),
              &QAction::triggered, this, "Quick-Crypt", &TFGrd::MN_Quick_cryClick);
    m->addSeparator();
    // The listing comes first, so that the record display is refreshed after the list has changed.
    Menuepunkt(this, m, "MenCry_CryList1", "Alle verschlüsselten Texte suchen und auflisten  [Strg/Ctrl+F9]", [] {
        aufrufe().PGP_Texte_auflisten();
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    });
    Menuepunkt(this, m, "MenCry_Cry_geplant1", "Alle zur Verschlüsselung vorgesehenen(!) Texte auflisten",
               [this] { MenCry_Cry_geplant1Click(); });
    m->addSeparator();
    verbinden(Eintrag_neu(m, "MN_KeyGenerator", "zu \"Vardex\""), &QAction::triggered, this, "Vardex starten",
              &TFGrd::MN_KeyGeneratorClick);
    m->addSeparator();
    verbinden(Eintrag_neu(m, "MN_HD_clean1", "Festplatte \"säubern\""), &QAction::triggered, this, "Festplatte säubern",
              &TFGrd::MN_HD_clean1Click);
    m->addSeparator();
    verbinden(Eintrag_neu(m, "MenCry_Pruefsummen1", "Prüfsummen (Hash-Codes) beliebiger Dateien"), &QAction::triggered,
              this, "Prüfsummen", &TFGrd::MenCry_Pruefsummen1Click);
}

void TFGrd::MN_Form_VerEntSchluesselung1Click()
{
    aufrufe().Verschluesselung_zeigen();
    PN_Demo_ausblenden();
}

// A changed text is saved before the encryption step starts, so that step does not run ahead of
// pending edits.
void TFGrd::MN_Quick_cryClick()
{
    aufrufe().Speichern_wenn_geaendert();
    aufrufe().Reza_eigenen_Text_ver_ent_cryptieren_n();
}

void TFGrd::MN_HD_clean1Click() { aufrufe().HD_Saeubern_zeigen(); }

void TFGrd::MenCry_Pruefsummen1Click() { aufrufe().Hash_zeigen(); }

// Queries the texts marked for encryption and reports the result. The count returned by the query
// decides the message: 0 or less gives the explanation of the marker, 3 gives "Sie haben 3
// Text(e)".
void TFGrd::MenCry_Cry_geplant1Click()
{
    const int n = aufrufe().Texte_neu_abfragen(Sort_Cry_geplant, 0, "0");
    if (n < 1) {
        // No second query is made here. The sentence about the alphabetical display relies on what
        // Texte_neu_abfragen leaves in the list when nothing is found.
        dialoge().Meldung(
            "Wenn Sie in einem Text die Zeichenfolge  #!!#  verwenden, dann möchten Sie, dass dieser Text nur "
            "verschlüsselt auf Ihrer Festplatte liegt.\r\n\r\nEs wurden keine Texte gefunden, die Sie verschlüsselt "
            "haben wollen, die aber aktuell nicht verschlüsselt sind.\r\n\r\nAlle Datensätze sind deshalb nun wieder "
            "alphabetisch angezeigt");
        return;
    }
    // The list is left as the query set it, so the user sees the counted texts once the message is
    // closed.
    dialoge().Meldung("Sie haben " + QString::number(n)
                      + " Text(e)\r\nmit der Zeichenfolge  #!!# markiert.\r\nDiese Texte wollten Sie eigentlich "
                        "verschlüsselt haben, sie sind aber derzeit nicht verschlüsselt.\r\n\r\nDie betreffenden "
                        "Datensätze werden Ihnen aktuell angezeigt.\n\rBeim Beenden von \"Zettora\" oder vor der "
                        "Durchführung einer Sicherungskopie werden Sie aber nochmal auf diese unverschlüsselten Daten "
                        "aufmerksam gemacht!");
}
