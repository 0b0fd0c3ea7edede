// Links between texts and keywords, and the default-keyword rule: a text
// without any other keyword carries keyword 1.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "platform/Anweisung.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Schlagworte.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QPlainTextEdit>

namespace {

// Dereferences the connection, so the database form and its connection must exist before a
// function here is called.
Verbindung& db() { return *Form_DB_Init->ZConn1; }

// Removes all link rows of the pair, duplicates included; a pair that is not linked changes
// nothing. The default keyword is not restored here, that is left to the callers.
void loesen(const QString& text_id, const QString& schlagwort_id)
{
    Anweisung a(db(), "DELETE FROM `tC` WHERE  tC.rFKSchlagw= :FKSl  AND tC.rFKText= :FKtx  ");
    a.binden(":FKSl", schlagwort_id.toLongLong());
    a.binden(":FKtx", text_id.toLongLong());
    a.ausfuehren();
}

QList<qint64> gelistete_texte() { return Zeilen_IDs(*Form_DB_Init->QText); }

} // namespace

void Schlagworte_des_Textes(const QString& text_id)
{
    // Default_SW_sichern, SW_fehlt_anzeigen and Schlagwort_vom_Text_loesen judge by the rows
    // loaded here, so this must run for the right text before they do.
    Abfrage* q = Form_DB_Init->QSchlagok;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tSchlagw");
    q->SQL_Add(SQL_Join + "tC    ON tC.rFKSchlagw=tSchlagw.rID ");
    q->SQL_Add(" where tC.rFKText= :KTextID ");
    q->SQL_Add(" ORDER BY UPPER(rSchlagw) ");
    q->ParamByName("KTextID", text_id);
    q->Open();
}

void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& name, const QString& text_id,
                         const QString& titel, SW_Herkunft herkunft, Rueckfrage frage, Textschlagworte danach)
{
    if (schlagwort_id.isEmpty() || Form_DB_Init->QSchlag->RecordCount() == 0)
        return;
    // Stays false when keyword 1 was refused or the question declined; the duplicates are then
    // removed by the separate statement below.
    bool entdoppelt = false;
    // Keyword 1 stands for "no other keyword", so it is not assigned by hand. The steps after this
    // branch still run.
    if (schlagwort_id == "1") {
        ShowMessage(QString::fromUtf8(Meldung_Default_SW_hinzufuegen));
    } else {
        const QString kopf =
            herkunft == SW_Herkunft::Gelbe_Liste ? "Das Schlagwort dieser \"gelben Liste\":" : "Das Schlagwort:";
        // With Rueckfrage::Ohne the left side decides and no question appears. A link that already
        // exists is then passed over without a message, too.
        const bool ja = frage == Rueckfrage::Ohne
                        || Sicherheitsabfrage(
                            kopf + "\n\"" + name + "\"\nwird dem aktuell aufgerufenen Text:\n\"" + titel
                            + "\"\nzugeordnet. --> OK?"
                              "\n\nAlternativ wählen Sie aus der Schlagwort-Liste einfach per Tastatur ein "
                              "gewünschtes Schlagwort oder geben ein neues Schlagwort ein.\nMit der "
                              "Tastenkombination [+]->[Return] weisen Sie dieses Schlagwort diesem neuen Text zu.");
        if (ja) {
            // Insert, the text's default link removed, duplicates removed: one transaction.
            const bool neu = Verknuepfung_anlegen(db(), text_id.toLongLong(), schlagwort_id.toLongLong());
            entdoppelt = true;
            if (!neu && frage == Rueckfrage::Mit)
                ShowMessage("Diese Schlagwortverknüpfung gibt es schon!");
            // Loads the keywords of the shown text, not of text_id, because Default_SW_sichern
            // counts these rows and writes its link to Aktuelle_Text_ID.
            Schlagworte_des_Textes(Aktuelle_Text_ID);
            Default_SW_sichern();
        }
    }
    if (!entdoppelt)
        db().ExecuteDirect(SQL_Verknuepfungen_entdoppeln);
    if (danach == Textschlagworte::Neu_zeigen)
        SW_Liste_Text_zeigen(text_id);
}

bool Verknuepfung_existiert(const QString& text_id, const QString& schlagwort_id)
{
    return Verknuepfung_zaehlen(db(), text_id.toLongLong(), schlagwort_id.toLongLong()) > 0;
}

void Schlagwort_loesen(const QString& text_id, const QString& schlagwort_id)
{
    loesen(text_id, schlagwort_id);
    // Always the shown text, whatever text was unlinked.
    Schlagworte_des_Textes(Aktuelle_Text_ID);
    // Works because the keywords were reloaded after the deletion. If the shown text had keyword 7
    // alone, the list is now empty and a link to keyword 1 is added; with the old rows the count
    // would still be 1 and nothing would happen.
    Default_SW_sichern();
}

void Schlagwort_loesen_2(const QString& text_id, const QString& schlagwort_id)
{
    // Unlike Schlagwort_loesen this leaves out the default rule, so the text can end up without
    // any keyword unless the caller adds one.
    loesen(text_id, schlagwort_id);
    Schlagworte_des_Textes(Aktuelle_Text_ID);
}

void Schlagwort_vom_Text_loesen(const QString& schlagwort_id, const QString& name)
{
    // Keyword 1 can go only while the text has another one: with a single row in QSchlagok the
    // request is refused, with two the question is asked.
    if (schlagwort_id == "1" && Form_DB_Init->QSchlagok->RecordCount() <= 1) {
        ShowMessage("Das Default-Schlagwort kann nicht gelöscht werden!");
    } else if (Sicherheitsabfrage("Soll das Schlagwort: \n\"" + name
                                  + "\"\nvom aktuell aufgerufenen Text gelöst werden? \n\n"
                                    "  (Das Schlagwort selbst bleibt aber natürlich erhalten!)")) {
        Schlagwort_loesen(Aktuelle_Text_ID, schlagwort_id);
    }
    Schlagworte_des_Textes(Aktuelle_Text_ID);
    SW_fehlt_anzeigen();
    // The title list is rebuilt from the current row of QSchlag, even after a refusal or a
    // declined question, so callers must expect the list to change.
    Texte_zum_Schlagwort(Form_DB_Init->QSchlag->AsString("rId"));
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void Default_SW_sichern()
{
    // Valid only while QSchlagok holds the keywords of Aktuelle_Text_ID; rows of another text
    // would lead to a wrong decision.
    if (Form_DB_Init->QSchlagok->RecordCount() == 0)
        Default_SW_zuordnen(Aktuelle_Text_ID);
}

void Default_SW_abgleichen(const QString& text_id)
{
    bool zahl = false;
    const qint64 id = text_id.toLongLong(&zahl);
    // An empty or non-numeric id clears zahl and ends here, as does a database file that cannot be
    // written.
    if (!zahl || !db().Datei_beschreibbar())
        return;
    // Lives until the function returns and so spans the write below. It must stay a named object,
    // as a temporary would be gone at once.
    const Kurze_Wartezeit kurz(db());
    try {
        Default_Verknuepfung_abgleichen(db(), id);
    } catch (const DbFehler&) {
        // A full disk, a lock or write protection: the link waits for a display that can write it.
    }
}

void Default_SW_zuordnen(const QString& text_id)
{
    // Inserts without looking for an existing link, so callers have to make sure there is none;
    // Default_SW_sichern does so by its count.
    Anweisung a(db(), SQL_Insert_tC + " VALUES ( :Ti , :Sw)");
    a.binden(":Ti", text_id.toLongLong());
    a.binden(":Sw", qint64(1));
    a.ausfuehren();
}

void SW_fehlt_anzeigen() { FGrd->SW_fehlt_zeigen(Form_DB_Init->QSchlagok->AsString("rID") == "1"); }

void SW_Liste_Text_zeigen(const QString& text_id)
{
    Schlagworte_des_Textes(text_id);
    Alle_Texte_laden_ID();
    SW_fehlt_anzeigen();
}

void Schlagwort_zu_allen_hinzufuegen(const QString& schlagwort_id)
{
    // The id is passed in, but the question below quotes the name from the current row of QSchlag,
    // so callers should pass the id of that row.
    if (schlagwort_id == "1") {
        ShowMessage(QString::fromUtf8(Meldung_Default_SW_hinzufuegen));
        return;
    }
    TForm_DB_Init* d = Form_DB_Init;
    const QString gemerkt = d->QText->AsString(Textspalte::rID);
    if (Sicherheitsabfrage("Das Schlagwort:\n\"" + d->QSchlag->AsString("rSchlagw")
                           + "\"\nwird jedem Texteintrag der aktuell aufgerufenen Textliste hinzugeordnet.\n\n"
                             "Ihre aktuelle Selektion umfasst "
                           + QString::number(d->QText->RecordCount()) + " Texte\n\nSind Sie damit einverstanden?")) {
        // One set-based statement for all listed texts, in one transaction.
        const Arbeitsanzeige anzeige;
        Schlagwort_an_Texte(db(), schlagwort_id.toLongLong(), gelistete_texte());
        d->QText->First();
        // The shown text may be among those just linked, so its keywords are read again before the
        // default rule is checked.
        Schlagworte_des_Textes(Aktuelle_Text_ID);
        Default_SW_sichern();
    }
    Text_finden_ID(gemerkt, Fehlmeldung::Still);
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void Schlagwort_von_allen_loesen()
{
    TForm_DB_Init* d = Form_DB_Init;
    const QString schlagwort_id = d->QSchlag->AsString("rId");
    if (!Sicherheitsabfrage("Das Schlagwort:\n\"" + d->QSchlag->AsString("rSchlagw")
                            + "\"\nwird von allen aktuell selektierten Texten gelöst,\r\nfalls dieses Schlagwort einem "
                              "Text zugeordnet ist.\r\n\r\nIhre aktuelle Selektion umfasst "
                            + QString::number(d->QText->RecordCount()) + " Texte.\n\nSind Sie da ganz sicher?"))
        return;
    const QString gemerkt = d->QText->AsString(Textspalte::rID);
    const Arbeitsanzeige anzeige;
    // The ids come from the list as it stands now. The list is not requeried by this function, so
    // the texts remain selected although the keyword is gone.
    Schlagwort_von_Texten_loesen(db(), schlagwort_id.toLongLong(), gelistete_texte());
    Text_finden_ID(gemerkt, Fehlmeldung::Still);
    Schlagworte_des_Textes(gemerkt);
    Datensatz_anzeigen(Anzeige::Teilweise);
}
