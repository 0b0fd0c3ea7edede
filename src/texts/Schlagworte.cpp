// The keyword list of the list window: loading, filtering, locating, adding
// and deleting keywords.
#include "texts/Schlagworte.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Listen_laden.h"
#include "lists/FGrd.h"
#include "platform/Anweisung.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/daten/Schlagwort_Anweisungen.h"
#include "texts/daten/Zentrieren.h"

#include <QLineEdit>
#include <QPushButton>

// Keeps the keyword list QSchlag in step with the user's filtering, locating, adding and deleting.
// Loading or filtering replaces the rows of QSchlag, and only then can Schlagwort_finden move to a
// name among them. Adding and deleting write through ZConn1 first and afterwards reload or refresh
// the queries, since the rows already held don't show the change. Keyword 1 is the default entry
// and is kept from deletion.
const char* const Meldung_Default_SW_hinzufuegen = "Das Default-Schlagwort kann nicht hinzugefügt werden!";

void Schlagworte_laden_und_finden(const QString& name)
{
    // The reload comes first because Schlagwort_finden searches only the rows QSchlag holds; an
    // empty name skips the search.
    Schlagworte_laden();
    FGrd->Gruppenliste_zeigen(false);
    if (!name.isEmpty())
        Schlagwort_finden(name);
    Listenfarben_zuruecksetzen();
    FGrd->Schlagwortsuche_leeren();
    FGrd->Schlagwort_verknuepfbar(true);
    Anzahlen_zeigen();
}

void Schlagworte_filtern(const QString& praefix)
{
    Abfrage* q = Form_DB_Init->QSchlag;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tSchlagw");
    q->SQL_Add("WHERE rSchlagw LIKE :Such");
    q->SQL_Add("ORDER BY UPPER(rSchlagw)");
    // "Ha" becomes "Ha%" and matches names beginning with it; an empty prefix becomes "%" and
    // lists all names.
    q->ParamByName("Such", praefix + "%");
    q->Open();
    // True marks the list as only a part of the keywords, false as the full list after an empty
    // prefix.
    Form_DB_Init->Schlagwortteil_geladen(!praefix.isEmpty());
    SW_Knopf_Zustand();
}

void SW_Knopf_Zustand()
{
    Anzahlen_zeigen();
    FGrd->Schlagwort_verknuepfbar(Form_DB_Init->QSchlag->RecordCount() > 0);
}

void Schlagwort_finden(const QString& name)
{
    Abfrage* q = Form_DB_Init->QSchlag;
    // An empty list ends here without a message, so a miss is reported only when there were rows
    // to search.
    if (q->RecordCount() == 0)
        return;
    if (name.isEmpty()) {
        q->First();
        return;
    }
    if (q->Locate("rSchlagw", name)) {
        q->DisableControls();
        Zeile_zentrieren(q);
        q->EnableControls();
        return;
    }
    ShowMessage("Schlagwort nicht gefunden: \"" + name
                + "\" \nWahrscheinlich haben Sie dieses Schlagwort zwischenzeitlich gelöscht.");
    q->First();
}

void Schlagwort_neu(const QString& eingabe)
{
    // Trimming precedes the length test, so " ab " counts as 2 characters and is refused, while
    // "abc" passes.
    const QString name = Trimmen(eingabe);
    if (name.size() < 3) {
        ShowMessage("Ein Schlagwort muss länger als 2 Buchstaben sein!");
        return;
    }
    if (!Sicherheitsabfrage("Soll dieses Schlagwort:\n\"" + name + "\"\n neu in die Liste eingefügt werden?")) {
        ShowMessage("Eingabe abgebrochen.");
        Schlagworte_laden_und_finden("");
        return;
    }
    Schlagwort_einfuegen(*Form_DB_Init->ZConn1, name);
    FGrd->Schlagwortsuche_leeren();
    // QSchlag is reloaded between the insert and the search; without it the new name would be
    // reported as not found.
    Schlagworte_laden();
    FGrd->GridSchlagwort_Focus_geben();
    Schlagwort_finden(name);
    Anzahlen_zeigen();
    Form_DB_Init->Schlagworte_zaehlen();
}

void Schlagwort_loeschen(const QString& schlagwort_id, const QString& name)
{
    TForm_DB_Init* db = Form_DB_Init;
    if (db->QSchlag->RecordCount() == 0)
        return;
    if (schlagwort_id == "1") {
        ShowMessage("Defaulteintrag! Löschen nicht möglich!");
    } else {
        if (Sicherheitsabfrage("Soll dieses angewählte Schlagwort:\n\"" + name
                               + "\"\nwirklich dauerhaft gelöscht werden?")) {
            Schlagwort_entfernen(*db->ZConn1, schlagwort_id.toLongLong());
            db->QSchlag->Refresh();
            // QSchlagok is refreshed before Default_SW_sichern, which acts on whether the shown
            // text's keyword list is empty. That check also runs when the user answers no.
            db->QSchlagok->Refresh();
        }
        Default_SW_sichern();
    }
    db->Schlagworte_in_Datenbank_zaehlen();
}
