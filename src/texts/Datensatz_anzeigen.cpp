#include "texts/Datensatz_anzeigen.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Aufrufstatistik.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile_lesen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Form_Vorschau.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Transaktion.h"
#include "platform/Verbindung.h"
#include "texts/F_Text.h"
#include "texts/Feld_setzen.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Markierungen.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/Textfenster_Nachbarn.h"

#include <QApplication>
#include <QSignalBlocker>
#include <optional>

namespace {

Abfrage* titel() { return Form_DB_Init->QText; }

} // namespace

// Nothing typed is lost when the window is refilled: a pending edit is
// stored to the text it belongs to before another text (or a full refill)
// replaces the fields, and a pending link edit before the link field is
// refilled. The title list is read again afterwards, on the same row, so that
// it holds the stored values. False when the edit could not be stored: the
// fields must stay as they are.
bool TF_Text::Ausstehendes_sichern(const QString& neue_id, Anzeige voll)
{
    if (Aktuelle_Text_ID.isEmpty())
        return true;
    if ((voll == Anzeige::Voll || neue_id != Aktuelle_Text_ID) && Text_geaendert()) {
        // The failure was reported already: until the next edit or a save
        // asked for, the words stay without another try and another message.
        if (Schreibfehler_offen())
            return false;
        // A failed write ends the display, so the words stay; a deleted text
        // is offered as a new one before the words are replaced.
        if (Felder_speichern(Aktuelle_Text_ID))
            Aufrufstempel_schreiben(Aktuelle_Text_ID);
        else
            Geloeschten_Text_neu_anlegen(true);
    } else if (Link_geaendert()) {
        Abfrage q(Form_DB_Init->ZConn1, "Link_speichern");
        q.setSQL("UPDATE tText SET MC = :aLink WHERE rID = :aID");
        q.ParamByName("aLink", Ed_Bild_Link->text());
        q.ParamByName("aID", Aktuelle_Text_ID);
        q.ExecSQL();
    } else {
        return true;
    }
    Link_als_gespeichert_markieren();
    Abfrage* q = titel();
    q->DisableControls();
    q->Refresh();
    if (!neue_id.isEmpty())
        q->Locate(Textspalte::rID, neue_id);
    q->EnableControls();
    return true;
}

namespace {

void Auswahlleiste_zeigen()
{
    FGrd->Auswahlleiste_zeigen(titel()->RecordCount() < Form_DB_Init->Anzahl_Texte_gesamt());
}

} // namespace

// Title, body and hint read-only or editable; the red notice of the warning
// line shows exactly while they are read-only.
void TF_Text::Nur_lesen_setzen(bool nur_lesen)
{
    static const QString hinweis = QStringLiteral("Dieser Datensatz ist im \"Read-Only-Modus\"!");
    NEditTitel->setReadOnly(nur_lesen);
    NMemoText->setReadOnly(nur_lesen);
    NMemoHinweis->setReadOnly(nur_lesen);
    if (nur_lesen)
        Warnzeile(hinweis, Warnart::Warnung);
    else
        Warnzeile_zuruecknehmen(hinweis);
}

void Datensatz_anzeigen(Anzeige voll) { F_Text->Datensatz_zeigen(voll); }

// A display shows whole or not at all: what it needs is read first, in one
// reading of the database, and only then are the fields filled and the shown
// text's id set with them. A display that cannot read leaves the text shown
// before, with its id, and the list goes back to it.
void TF_Text::Datensatz_zeigen(Anzeige voll)
{
    const QString id = titel()->AsString(Textspalte::rID);
    if (!Ausstehendes_sichern(id, voll)) {
        // The list goes back to the text whose words stay in the window.
        titel()->Locate(Textspalte::rID, Aktuelle_Text_ID);
        return;
    }
    if (id.isEmpty()) {
        Keinen_Text_zeigen();
        return;
    }
    if (id != Aktuelle_Text_ID)
        voll = Anzeige::Voll;

    Verbindung& db = *Form_DB_Init->ZConn1;
    std::optional<Angezeigte_Daten> daten;
    try {
        if (voll == Anzeige::Voll)
            Default_SW_abgleichen(id);
        Lesetransaktion lesen(db);
        Listenfilter_pruefen();
        Form_Vorschau->hide();
        Alle_Texte_laden_ID();
        if (voll == Anzeige::Voll)
            daten = Anzeige_lesen(id);
        lesen.commit();
    } catch (...) {
        if (id != Aktuelle_Text_ID && !Aktuelle_Text_ID.isEmpty())
            titel()->Locate(Textspalte::rID, Aktuelle_Text_ID);
        throw;
    }
    Auswahlleiste_zeigen();

    if (daten)
        Text_zeigen(*daten);

    Ed_Bild_Link->setReadOnly(false);
    Ed_Bild_Link->setText(titel()->AsString(Textspalte::MC));
    Link_als_gespeichert_markieren();
    if (Ed_Bild_Link->text().size() > 2)
        Link_Hinweis_zeigen();

    PGP_Text_pruefen();

    const QString arbla = Arbeitsblatt_Text_ID();
    Nur_lesen_setzen(Text_ist_PGP() || (!arbla.isEmpty() && arbla == Aktuelle_Text_ID));

    Datensatz_angezeigt_melden();

    Anzahlen_zeigen();
    Textbuttons_ein();
    Listenfarben_zuruecksetzen();
}

// An empty list: the empty-result handling lists all texts; a database
// without texts leaves the window showing none, and it takes no typing.
void TF_Text::Keinen_Text_zeigen()
{
    Alle_Texte_laden_ID();
    if (Form_DB_Init->Anzahl_Texte_gesamt() > 0) {
        Leere_Auswahl_abfangen();
        return;
    }
    Angezeigten_Text_vergessen();
    NEditTitel->setReadOnly(true);
    NMemoText->setReadOnly(true);
    NMemoHinweis->setReadOnly(true);
    Ed_Bild_Link->setReadOnly(true);
    Anzahlen_zeigen();
}

// What a full display shows of the database: the row with its body, the
// keywords and the category. Lists the text's keywords and all categories.
TF_Text::Angezeigte_Daten TF_Text::Anzeige_lesen(const QString& id)
{
    Angezeigte_Daten daten{Textzeile_lesen(*titel()), {}, {}};
    Schlagworte_des_Textes(id);
    Rubrik_des_Textes_laden();
    Abfrage* rubrik = Form_DB_Init->QRubrik;
    daten.rubrik = rubrik->AsString("rRubrik");
    rubrik->Close();
    rubrik->setSQL("Select * from tRubrik ORDER BY rRubrik");
    rubrik->Open();
    Rubrik_finden(daten.rubrik);
    daten.ohne_rubrik = rubrik->AsString("rID") == "1";
    return daten;
}

void TF_Text::Text_zeigen(const Angezeigte_Daten& daten)
{
    const Textzeile& zeile = daten.zeile;

    Feld_setzen(NEditTitel, zeile.rTitel);
    Feld_setzen(NMemoText, zeile.rText);
    Feld_setzen(NMemoHinweis, zeile.rHinweis);
    // The id changes together with the fields, before anything else runs.
    Angezeigte_Text_ID_setzen({}, zeile.rID);

    Wortsuche_von_vorn();
    Aufrufstatistik_einschalten();
    Lb_akt_Aufrufe->setText(QString::number(Anzeige_zaehlen()));

    Bt__ursprung_Undo->setEnabled(false);
    Undo_Inhalt_merken();
    if (Text_geaendert())
        Bt__ursprung_Undo->setEnabled(true);

    Speicheranzeigen_faerben(Farbe_Gespeichert);
    Text_als_gespeichert_markieren();

    if (Aktuelle_Datenbank == Datei_Demo_DB && Aufrufzaehler() < 2)
        FGrd->Demo_Hinweis_zeigen();
    else
        Demo_Hinweis_ausblenden();

    Markerfeld_setzen(zeile.T3);

    Ed_Rubrik->setText(daten.rubrik);
    Hintergrund_setzen(Ed_Rubrik, daten.ohne_rubrik ? Farbe_Rot : Farbe_Gelb);

    Pn_Dat_erstellt->setText(zeile.rDatumerstellt);
    Pn_Dat_geaendert->setText(zeile.rDatumgeaendert);

    LB_X2_Haeufigkeit->setText(zeile.Z1);
    Hintergrund_setzen(LB_X2_Haeufigkeit, Farbe_Aufrufzahl);
    FGrd->Bedienelemente_Hinweis_ausblenden();
    SW_fehlt_anzeigen();

    // What follows may show a message or let the event loop run: the text
    // is shown whole by now.
    const int recall = Recall_Zustand_ermitteln();
    if (recall == 2) {
        Hintergrund_setzen(NMemoText, Farbe_Blassrosa);
        QApplication::processEvents();
        Warnzeile(" Hier besteht ein fälliger Recall:  " + Recall_Datum() + " !", Warnart::Warnung);
        Recall_Farben();
    } else if (recall == 1) {
        Warnzeile(" Hier ist ein Recall vermerkt ab " + Recall_Datum(), Warnart::Hinweis);
    }

    if (Aufrufzaehler() > 1)
        Form_Recall_exist->hide();

    if (!Handbuch_aktuell && (Aufrufzaehler() == 5 || Aufrufzaehler() % 21 == 0))
        ShowMessage(" Ihr beiliegendes \"Zettora-Handbuch\" ist nicht mehr aktuell.\n"
                    "Bitte laden Sie sich gelegentlich die aktuelle Version herunter.");
    if (Aufrufzaehler() == 80) {
        Tooltips_setzen(true);
        programm_aufrufe().Tooltips_anwenden();
    }
}

void TF_Text::Angezeigten_Text_vergessen()
{
    Angezeigte_Text_ID_setzen({}, QString());
    Felder_leeren();
}

void TF_Text::Felder_leeren()
{
    Text_als_gespeichert_markieren();
    Link_als_gespeichert_markieren();
    Undo_Inhalt_vergessen();
    {
        // Emptying the fields is no edit.
        const QSignalBlocker t(NEditTitel), x(NMemoText), h(NMemoHinweis), l(Ed_Bild_Link);
        NEditTitel->clear();
        NMemoText->clear();
        NMemoHinweis->clear();
        Ed_Bild_Link->clear();
    }
    Bt__ursprung_Undo->setEnabled(false);
    Speicheranzeigen_faerben(Farbe_Gespeichert);
}

void Link_Hinweis_zeigen()
{
    if (F_Text)
        F_Text->Link_Hinweis_einblenden();
}

void TF_Text::Link_Hinweis_einblenden()
{
    if (Aufrufzaehler() <= 1)
        return;
    const bool link = Ed_Bild_Link->text().size() > 2;
    Lb_Link_zugewiesen->setText(link ? "Diesem Titel ist ein Link zugewiesen"
                                     : "Zu diesem Titel ist noch kein Link eingetragen");
    Bt_Link_oeffnen->setEnabled(link);
    Pn_Bild_Link->show();
    Pn_Bild_Link->raise();
}

void Link_speichern()
{
    if (F_Text)
        F_Text->Link_sichern();
}

void TF_Text::Link_sichern()
{
    if (!Link_geaendert())
        return;
    // Always the shown text, wherever the title list's cursor stands. The flag
    // is cleared first (the display that follows must not store it again) and
    // set again when storing fails.
    Link_als_gespeichert_markieren();
    try {
        Spalte_setzen(Textspalte::MC, Eingabe().MC, Aktuelle_Text_ID);
    } catch (...) {
        Link_als_geaendert_markieren();
        throw;
    }
}

bool Ist_PGP_Text(const QString& text) { return text.contains("-----BEGIN PGP MESSAGE-----"); }
