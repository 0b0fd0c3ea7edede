#include "texts/Text_loeschen.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Form_Arbbla.h"

#include <optional>

namespace {

// The stored title of the text; none when there is no such text.
std::optional<QString> Titel_von(const QString& text_id)
{
    Anweisung a(*Form_DB_Init->ZConn1, "SELECT rTitel FROM tText WHERE rID = :aID");
    a.binden(":aID", text_id);
    if (!a.schritt())
        return std::nullopt;
    return a.wert(0).toString();
}

} // namespace

void Text_loeschen(QString text_id)
{
    const std::optional<QString> titel = Titel_von(text_id);
    if (!titel)
        return; // nothing to delete
    if (Form_Arbbla->Haelt_Text(text_id)) {
        ShowMessage(QStringLiteral("Sie haben noch das Arbeitsblatt zu diesem Text offen. Der Titel kann deshalb nicht "
                                   "gelöscht werden.\nSchließen Sie bitte erst das Arbeitsblatt."));
        return;
    }
    if (!Sicherheitsabfrage("Soll dieser Text:\n\"" + *titel + "\"\nwirklich dauerhaft gelöscht werden?"))
        return;

    // The text goes from the list in which it stands, and that list keeps
    // another row to show afterwards.
    Abfrage* q = Form_DB_Init->QText;
    Alle_Texte_laden_ID();
    if (q->RecordCount() < Form_DB_Init->Anzahl_Texte_gesamt()) {
        Texte_neu_abfragen(Sort_Alphabet, q->AsString(Textspalte::rID).toInt(), Auswahl_ID_Liste());
        Leere_Auswahl_abfangen();
        if (q->RecordCount() < 2) {
            Alle_Texte_laden();
            Text_finden_ID(text_id, Fehlmeldung::Still);
        }
    }
    Text_finden_ID(text_id, Fehlmeldung::Still);

    if (Form_DB_Init->Anzahl_Texte_gesamt() < 2) {
        Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        ShowMessage(QStringLiteral("Mindestens 1 Datensatz muss in der Datenbank erhalten bleiben!\nDer Löschvorgang "
                                   "wird abgebrochen"));
        return;
    }

    // Exactly the text the question named, wherever the list stands.
    Anweisung loeschen(*Form_DB_Init->ZConn1, "DELETE FROM tText WHERE rID = :aID");
    loeschen.binden(":aID", text_id);
    loeschen.ausfuehren();
    Alle_Texte_laden_ID();
    q->Refresh();
    Leere_Auswahl_abfangen();
    Datensatz_anzeigen(Anzeige::Voll);
}
