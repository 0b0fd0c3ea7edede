// The seam's real side: the modal dialog F_PWEingabe_Maske.
#include "crypto/Passwort_Eingabe.h"

#include "crypto/F_PWEingabe_Maske.h"

namespace {

// Hands each question on to the dialog window, which is looked up anew at every call.
class Dialog_Eingabe final : public Passwort_Eingabe {
public:
    QString PW_Eingabe_2Felder_n() override { return fenster().PW_Eingabe_2Felder_n(); }
    QString PW_Eingabe_1Feld_n() override { return fenster().PW_Eingabe_1Feld_n(); }
    QString PW_Eingabe_PIN() override { return fenster().PW_Eingabe_PIN(); }

private:
    static TF_PWEingabe_Maske& fenster()
    {
        // The window is created at the first question, not at program start, and then reused
        // through the global pointer.
        if (!F_PWEingabe_Maske)
            F_PWEingabe_Maske = new TF_PWEingabe_Maske;
        return *F_PWEingabe_Maske;
    }
};

// Null selects the real dialog. An installed object is not owned, so it must outlive its use here.
Passwort_Eingabe* aktuelle = nullptr;

} // namespace

Passwort_Eingabe& passwort_eingabe()
{
    static Dialog_Eingabe dialog;
    return aktuelle ? *aktuelle : dialog;
}

void Passwort_Eingabe_setzen(Passwort_Eingabe* neue) { aktuelle = neue; }
