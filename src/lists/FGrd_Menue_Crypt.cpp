// The "|  Crypt  |" menu of the list window.
#include "lists/FGrd.h"

#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Hash_zeigen.h"
#include "platform/Bausteine.h"
#include "platform/Fehlergrenze.h"
#include "texts/F_Text.h"

#include <QMenu>
#include <QPlainTextEdit>

void TFGrd::Crypt_Menue_fuellen()
{
    QMenu* m = MN_Haupt_Crypt1;
    verbinden(Eintrag_neu(m, "MN_Form_VerEntSchluesselung1", "Verschlüsselung - - Entschlüsselung         [F8]"),
              &QAction::triggered, this, "Verschlüsselung", &TFGrd::MN_Form_VerEntSchluesselung1Click);
    verbinden(Eintrag_neu(m, "MN_Quick_cry", "\"Quick-Crypt\" mit Session-Passwort          [Strg/Ctrl+F8]"),
              &QAction::triggered, this, "Quick-Crypt", &TFGrd::MN_Quick_cryClick);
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
    Form_cry_Maske->show();
    Form_cry_Maske->raise();
    PN_Demo_ausblenden();
}

void TFGrd::MN_Quick_cryClick()
{
    Speichern_wenn_geaendert();
    Form_cry_Maske->Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->NMemoText->toPlainText(), 1);
}

void TFGrd::MN_HD_clean1Click()
{
    Form_HD_Saeubern->show();
    Form_HD_Saeubern->raise();
}

void TFGrd::MenCry_Pruefsummen1Click() { Hash_zeigen(); }
