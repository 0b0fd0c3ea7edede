#include "datastore/Ausstehende_Operationen.h"

#include "datastore/Datenbank.h"
#include "datastore/Fenster.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Komponentenwerte.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/Form_Assoz.h"
#include "platform/Kodierung.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"
#include "texts/Links_Form.h"

namespace {

QStringList Zeilen_von(const QString& text)
{
    QStringList zeilen = text.split('\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// Calls the window's operation when its class has it (true), else nothing.
template <typename T> bool Autokeys_DB_initialisieren_falls_da(T* fenster)
{
    if constexpr (requires { fenster->Autokeys_DB_initialisieren(); }) {
        if (fenster) {
            fenster->Autokeys_DB_initialisieren();
            return true;
        }
    }
    return false;
}

} // namespace

void Platzhalter_Autokeys_DB_initialisieren()
{
    if (!Autokeys_DB_initialisieren_falls_da(F_Autokeys))
        Wortdatenbank_oeffnen();
}

void Platzhalter_Linkliste_speichern()
{
    if (!Fenster_Objekt<QWidget>(Links_Form, QStringLiteral("Mm_Links")))
        return; // nothing loaded, so nothing to store
    Zeilen_sicher_speichern(Zeilen_von(Komponententext(QStringLiteral("Links_Form"), QStringLiteral("Mm_Links"))), Pfad_Dt + "Links.txt");
}

QStringList Platzhalter_Assoziationsliste_Zeilen()
{
    if (Fenster_Objekt<QWidget>(Form_Assoz, QStringLiteral("Memo_Assoz_Worteingabe")))
        return Zeilen_von(Komponententext(QStringLiteral("Form_Assoz"), QStringLiteral("Memo_Assoz_Worteingabe")));
    return Zeilen_von(Datei_als_UTF8_lesen(Datei_Assoz));
}
