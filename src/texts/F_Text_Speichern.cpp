// The text window's save cycle: change detection, the save operation, undo
// and the link field.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Aufrufstatistik.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "platform/DbFehler.h"
#include "platform/Farben.h"
#include "platform/Speicherfehler.h"
#include "texts/Als_neuer_Text.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Feld_setzen.h"
#include "texts/Text_speichern.h"
#include "texts/Textfenster_Nachbarn.h"

namespace {

const QString Text_fehlt = QStringLiteral(
    "Der angezeigte Text ist in der Datenbank nicht mehr vorhanden (er wurde inzwischen gelöscht, z. B. von einem "
    "anderen Programm).\n\nSollen Ihre Eingaben als neuer Text gespeichert werden?");

} // namespace

void TF_Text::Datensatz_wurde_geaendert()
{
    Speicheranzeigen_faerben(Farbe_Geaendert);
    zustand.text_geaendert = true;
    // An edit lets the automatic saves try again.
    speichern_ausgesetzt = false;
    schreibfehler_offen = false;
    emit Eingabe_geaendert();
    Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Schreibfehler_melden(const DbFehler& e)
{
    // Trying again at every focus change would only repeat the message.
    speichern_ausgesetzt = true;
    schreibfehler_offen = true;
    throw DbFehler(QStringLiteral("Der Text konnte nicht gespeichert werden.\n\n")
                       + Speicherfehler_Grund(e.code(), e.text())
                       + QStringLiteral("\n\nIhr eingegebener Text bleibt im Textfenster erhalten. Gespeichert wird "
                                        "wieder, sobald Sie den Text weiter bearbeiten oder auf die rote "
                                        "Speicheranzeige klicken."),
                   e.code());
}

Textzeile TF_Text::Eingabe() const
{
    return {.rID = Aktuelle_Text_ID,
            .rTitel = NEditTitel->text(),
            .rText = NMemoText->toPlainText(),
            .rHinweis = NMemoHinweis->toPlainText(),
            .MC = Ed_Bild_Link->text()};
}

bool TF_Text::Felder_speichern(const QString& id)
{
    try {
        Textzeile e = Eingabe();
        e.rID = id;
        const bool vorhanden = Text_speichern(e);
        speichern_ausgesetzt = !vorhanden;
        schreibfehler_offen = false;
        return vorhanden;
    } catch (const DbFehler& e) {
        Schreibfehler_melden(e);
    }
}

QString TF_Text::Geloeschten_Text_neu_anlegen(bool verwerfen_bei_nein)
{
    return Als_neuen_Text_speichern(Text_fehlt
                                        + (verwerfen_bei_nein
                                               ? QStringLiteral("\n\nBei \"Nein\" werden Ihre Eingaben verworfen.")
                                               : QStringLiteral("\n\nBei \"Nein\" bleiben Ihre Eingaben ungespeichert "
                                                                "im Textfenster stehen.")),
                                    Eingabe());
}

void TF_Text::Datensatz__updaten_und_Oberflaeche_bearbeiten()
{
    // Runs from focus handlers and itself leads to a display: never nested.
    if (speichern_laeuft)
        return;
    struct Sperre {
        bool& b;
        explicit Sperre(bool& x) : b(x) { b = true; }
        ~Sperre() { b = false; }
    } sperre(speichern_laeuft);

    const QString id = Aktuelle_Text_ID;
    if (id.isEmpty()) {
        // No text of this database is shown yet (start, database switch):
        // whatever the fields hold belongs to no text here.
        zustand.text_geaendert = false;
        zustand.link_geaendert = false;
        Speicheranzeigen_faerben(Farbe_Gespeichert);
        return;
    }
    if (!zustand.text_geaendert && !zustand.link_geaendert) {
        // Nothing typed, nothing to write: so a database that cannot be
        // written holds up no save, program end, backup or switch.
        Aufrufstempel_schreiben(id);
        Speicheranzeigen_faerben(Farbe_Gespeichert);
        return;
    }
    if (!Felder_speichern(id)) {
        // The text was deleted meanwhile: the words stay, unsaved, unless the
        // user has them stored as a new text.
        if (!zustand.text_geaendert)
            return;
        const QString neu = Geloeschten_Text_neu_anlegen(false);
        if (neu.isEmpty())
            return;
        zustand.text_geaendert = false;
        zustand.link_geaendert = false;
        speichern_ausgesetzt = false;
        Alle_Texte_laden();
        Text_finden_ID(neu, Fehlmeldung::Melden);
        return;
    }
    zustand.link_geaendert = false;
    Abfrage* q = Form_DB_Init->QText;
    // A focus change while the list moves to another text saves here: the list
    // keeps the row it moved to, and the move goes on to show that text.
    const QString zeile = q->RecordCount() > 0 ? q->AsString(Textspalte::rID) : QString();
    q->Refresh();
    if (q->RecordCount() == 0)
        Alle_Texte_laden();
    if (zeile.isEmpty() || zeile == id || !q->Locate(Textspalte::rID, zeile))
        Text_finden_ID(id, Fehlmeldung::Still);
    Aufrufstempel_schreiben(id);
    Speicheranzeigen_faerben(Farbe_Gespeichert);
    zustand.text_geaendert = false;
}

void Speichern_wenn_geaendert()
{
    if (F_Text && F_Text->Text_geaendert() && !F_Text->Speichern_ausgesetzt())
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::UnDo_gemerkten_Inhalt_einlesen()
{
    const Textzeile undo = Undo_Inhalt();
    Feld_setzen(NEditTitel, undo.rTitel);
    Feld_setzen(NMemoText, undo.rText);
    Feld_setzen(NMemoHinweis, undo.rHinweis);
    Undo_Inhalt_merken();
    if (zustand.text_geaendert)
        Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Bt__ursprung_UndoClick()
{
    UnDo_gemerkten_Inhalt_einlesen();
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Pn_Gespeichert2Click() { Datensatz__updaten_und_Oberflaeche_bearbeiten(); }

void TF_Text::Ed_Bild_LinkChange() { zustand.link_geaendert = true; }

void TF_Text::Ed_Bild_LinkEditingDone() { Link_speichern(); }
