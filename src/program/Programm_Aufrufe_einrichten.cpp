/*
 * Forwards calls made through the Programm_Aufrufe seam to the global window objects and the
 * program level's free functions, and registers the one object that does so.
 */
#include "program/Programm_Aufrufe_einrichten.h"

#include "crypto/Form_cry_Maske.h"
#include "lists/FGrd.h"
#include "platform/Fenster_zeigen.h"
#include "program/Anwendung.h"
#include "program/Arbeitsblatt.h"
#include "program/Einstellungen.h"
#include "program/Form_Datensicherung.h"
#include "program/Programm_beenden.h"
#include "program/Tooltip_Anzeige.h"
#include "texts/Programm_Aufrufe.h"

namespace {

class Echte_Aufrufe : public Programm_Aufrufe {
public:
    bool FormKeyDown(QKeyEvent* taste) override { return Arbeitsblatt->FormKeyDown(taste); }
    Sicherungsergebnis Datensicherung_n(Sicherungsart art) override { return Form_Datensicherung->Datensicherung_n(art); }
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    void Tooltips_umschalten() override { ::Tooltips_umschalten(); }
    void Tooltips_anwenden() override { ::Tooltips_anwenden(); }
    void Fensterpositionen_initialisieren() override { ::Fensterpositionen_initialisieren(); }
    void Anwendung_minimieren() override { ::Anwendung_minimieren(); }
    void Programm_beenden() override { ::Programm_beenden(); }
    void Verschluesselung_zeigen() override
    {
        // Placed relative to the list window, so FGrd must exist: with FGrd at (100, 50) this
        // window goes to (430, 80).
        Form_cry_Maske->move(FGrd->pos() + QPoint(330, 30));
        Fenster_zeigen(Form_cry_Maske);
    }
};

} // namespace

void Programm_Aufrufe_einrichten()
{
    // Static, so the address handed over stays valid after this function returns.
    static Echte_Aufrufe echte;
    Programm_Aufrufe_setzen(&echte);
}
