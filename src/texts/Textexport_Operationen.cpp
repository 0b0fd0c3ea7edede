/*
 * Copies texts out of the database as files and duplicates the shown text inside it. Both exports
 * take a time stamp, ask before marked texts leave as plain files, write into Pfad_Druck and offer
 * to open that folder. The list export first reads everything into memory and then writes file by
 * file. Duplicating saves the shown fields, inserts the copy, makes it the current row and writes
 * a backup file from that row, so its steps depend on their order.
 */
#include "texts/Textexport_Operationen.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "datastore/Textzeile_lesen.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Datum.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Import.h"
#include "texts/Text_speichern.h"
#include "texts/Texte_einfuegen.h"
#include "texts/logik/Textexport_Datei.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Searched for anywhere in a text's body; a mark in the title or hint has no effect.
const QString Marke_Verschluesseln = QStringLiteral("#!!#");

const QString Druckordner_Hinweis =
    QStringLiteral("\r\n\r\n\r\nSie können diese Texte nun auch ausdrucken.\r\n\r\nKleiner Hinweis:\r\nLöschen Sie "
                   "gelegentlich nicht mehr benötigte Dateien aus diesem Vezeichnis.\r\n\r\nMöchten Sie dieses "
                   "Verzeichnis nun öffnen?");

const QString Kopie_in_der_Datenbank =
    QStringLiteral("Der aktuell aufgerufene Text wurde in der Datenbank, versehen mit einem Zeitstempel, gesichert.\n"
                   "Zusätzlich werden die Zeichen \"{_\" vorangestellt, so dass die Kopie an das Ende der Liste "
                   "sortiert wird.\n\n");

// The folder is opened only on a yes; anfang is the sentence placed before the path.
void Druckordner_anbieten(const QString& anfang)
{
    if (Sicherheitsabfrage(anfang + Pfad_Druck + Druckordner_Hinweis))
        Desktop_oeffnen(Pfad_Druck);
}

// The current row of the title list with the title, body and hint of worte.
Textzeile Mit_Worten(const Textzeile& worte)
{
    // Dates, rID and the remaining fields come from the current row of QText, so the caller must
    // have placed the list on the right text.
    Textzeile z = Textzeile_lesen(*Form_DB_Init->QText);
    z.rTitel = worte.rTitel;
    z.rText = worte.rText;
    z.rHinweis = worte.rHinweis;
    return z;
}

// The listed texts with their categories and keywords, in three statements
// over a temporary id table instead of three per text; answers how many of
// them are marked for encryption.
int Exporttexte_lesen(const Abfrage& titel, QList<QPair<qint64, Exporttext>>& texte)
{
    // The ids come from the rows of the list, so the export covers what is listed and not the
    // whole table.
    QList<qint64> ids;
    ids.reserve(titel.RecordCount());
    for (int i = 0; i < titel.RecordCount(); ++i)
        ids << titel.Wert(i, Textspalte::rID).toLongLong();
    Verbindung& db = *Form_DB_Init->ZConn1;
    db.ID_Tabelle_fuellen("tExport_ID", ids);

    // Both maps are keyed by the text's rID and filled before the texts are read, so each text can
    // pick up its keywords in the second loop.
    QHash<qint64, QStringList> schlagworte;
    QHash<qint64, bool> mit_schlagworten;
    {
        // Sorting by text and then by name makes the first row of each text its alphabetically
        // first keyword, which the default check below relies on.
        Anweisung a(db, "SELECT tC.rFKText, tSchlagw.rID, tSchlagw.rSchlagw FROM tC JOIN tSchlagw ON "
                        "tSchlagw.rID = tC.rFKSchlagw WHERE tC.rFKText IN (SELECT id FROM temp.tExport_ID) "
                        "ORDER BY tC.rFKText, UPPER(tSchlagw.rSchlagw)");
        while (a.schritt()) {
            const qint64 id = a.ganzzahl(0);
            // The block is left out when the first keyword in the list is the default one.
            if (!mit_schlagworten.contains(id))
                mit_schlagworten.insert(id, a.ganzzahl(1) != 1);
            // Names are collected even when the block is left out. A text with keyword 7 sorted
            // before keyword 1 keeps the block and lists both; with keyword 1 first, the block is
            // dropped.
            schlagworte[id] << QString::fromUtf8(a.text(2), a.bytes(2));
        }
    }
    texte.reserve(ids.size());
    int markiert = 0;
    {
        // The LEFT JOIN keeps a text whose rFKRubrik matches no category; an inner join would
        // leave it out of the export. The statement promises no order, so each text travels with
        // its own id.
        Anweisung a(db, "SELECT tText.rID, rTitel, rText, rHinweis, rDatumerstellt, rDatumgeaendert, tRubrik.rRubrik "
                        "FROM tText LEFT JOIN tRubrik ON tRubrik.rID = tText.rFKRubrik "
                        "WHERE tText.rID IN (SELECT id FROM temp.tExport_ID)");
        const Textzeile_Leser leser(a);
        while (a.schritt()) {
            const qint64 id = a.ganzzahl(0);
            Exporttext e;
            e.zeile = leser.lesen(a);
            // Column 6, counted from 0, is tRubrik.rRubrik; this index must follow any change to
            // the SELECT list.
            e.rubrik = QString::fromUtf8(a.text(6), a.bytes(6));
            // A text without links has no entry and gets true with an empty keyword list.
            e.mit_schlagworten = mit_schlagworten.value(id, true);
            if (e.mit_schlagworten)
                e.schlagworte = schlagworte.value(id);
            if (e.zeile.rText.contains(Marke_Verschluesseln))
                ++markiert;
            texte << qMakePair(id, e);
        }
    }
    return markiert;
}

} // namespace

// Answers true at once for an unmarked text; a marked one depends on the user's answer.
bool Klartext_Kopie_erlaubt(const QString& text)
{
    if (!text.contains(Marke_Verschluesseln))
        return true;
    return Sicherheitsabfrage(QStringLiteral(
        "Dieser Text ist mit der Zeichenfolge  #!!#  markiert: Sie wollten ihn eigentlich nur verschlüsselt "
        "speichern.\r\nDie Kopie als Datei wäre NICHT verschlüsselt und für jeden lesbar.\r\n\r\n"
        "Möchten Sie ihn trotzdem unverschlüsselt als Datei speichern?"));
}

void Aktuellen_Text_exportieren(Exportquelle quelle)
{
    const QString stempel = Datum_formatieren("yymmdd_hhnn", uhr().jetzt());
    // From the text window, title, body and hint are taken as they stand in the fields, even if
    // not yet saved. Otherwise the stored row of the list is used.
    const Textzeile zeile =
        quelle == Exportquelle::Textfenster ? Mit_Worten(F_Text->Eingabe()) : Textzeile_lesen(*Form_DB_Init->QText);
    if (!Klartext_Kopie_erlaubt(zeile.rText))
        return;
    Form_Import->Reza_Text_in_den_Druckordner_legen(zeile, stempel);
    Druckordner_anbieten(" Ihr Text wurde im folgenden Verzeichnis gesichert:\r\n\r\n");
}

void Auswahl_exportieren()
{
    // Taken once before the questions, so all files of one export carry the same stamp however
    // long the user waits.
    const QString stempel = Datum_formatieren("yymmdd_hhnn", uhr().jetzt());
    // Refreshes the total that the next comparison uses.
    Alle_Texte_laden_ID();
    Abfrage* titel = Form_DB_Init->QText;
    // Asks only when the list is complete: 20 of 20 texts bring the question, 19 of 20 don't.
    if (titel->RecordCount() >= Form_DB_Init->Anzahl_Texte_gesamt()
        && !Sicherheitsabfrage(QStringLiteral(
            "Aktuell sind ALLE(!) Texte der gesamten Datenbank aufgelistet!\n\nWollen Sie wirklich ALLE Dateien "
            "exportieren?\nKein Problem, aber haben Sie bitte einen Moment Geduld. Bei einem großen Datenbestand "
            "kann dies ein klein wenig dauern.")))
        return;

    // The listed texts, their categories and keywords in three statements
    // over a temporary id table instead of three per text.
    QList<QPair<qint64, Exporttext>> texte;
    int markiert = 0;
    {
        // The inner block ends the busy display before the question about marked texts appears.
        const Arbeitsanzeige lesen;
        markiert = Exporttexte_lesen(*titel, texte);
    }
    // Without marked texts this is true and no question is asked. With 3 marked texts and a no it
    // is false, and the loop below passes over those 3.
    const bool markierte_auch =
        markiert == 0
        || Sicherheitsabfrage(
            "Unter den aufgelisteten Texten " + QString(markiert == 1 ? "ist " : "sind ") + QString::number(markiert)
            + QStringLiteral(" mit der Zeichenfolge  #!!#  markiert: Sie wollten sie eigentlich nur verschlüsselt "
                             "speichern.\r\nAls Datei wären sie NICHT verschlüsselt und für jeden lesbar.\r\n\r\n"
                             "Sollen diese Texte trotzdem unverschlüsselt exportiert werden?\r\n(Nein: Sie werden "
                             "übersprungen.)"));

    // One print time for the whole export, read after the questions are answered.
    const QString gedruckt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    {
        Arbeitsanzeige anzeige(QStringLiteral("Die Texte werden exportiert ..."), texte.size());
        qint64 geschrieben = 0;
        for (auto& [id, e] : texte) {
            // Advances before the skip test, so skipped texts count too: five texts report 0 to 4.
            anzeige.Stand(geschrieben++);
            if (!markierte_auch && e.zeile.rText.contains(Marke_Verschluesseln))
                continue;
            e.gedruckt = gedruckt;
            // A file that can't be written throws and ends the export; the files written before it
            // remain.
            Exportdatei_schreiben(Pfad_Druck, stempel, e, QString::number(id));
        }
    }
    // The list keeps its place: the shown text stays current.
    if (!Aktuelle_Text_ID.isEmpty())
        Text_finden_ID(Aktuelle_Text_ID, Fehlmeldung::Still);
    Druckordner_anbieten(QStringLiteral(" Ihr(e) Text(e) wurde(n) im folgenden Verzeichnis gesichert:\r\n\r\n"));
}

// Duplicates the shown text under a new title and ends on the original again, or on the copy if
// its backup file fails.
void Text_duplizieren()
{
    // Fields and rID are held as copies because the steps below move the list and change what the
    // window shows.
    const Textzeile original = F_Text->Eingabe();
    const QString id = original.rID;
    // The category is read from the list row now, while that row is still the original.
    const QString rubrik = Form_DB_Init->QText->AsString(Textspalte::rFKRubrik);
    // Refusing here leaves the database untouched, as nothing has been saved yet.
    if (!Klartext_Kopie_erlaubt(original.rText))
        return;
    // "Brief" becomes "{_Brief_" followed by 15 characters of date and time down to the second,
    // which sets the copy's title apart from the original's.
    const QString kopie = "{_" + original.rTitel + "_" + Datum_formatieren("yyyymmdd_hhnnss", uhr().jetzt());

    // Stores the fields in the original first, so original and copy hold the same words.
    Text_speichern(original);
    Texte_einfuegen({{.rTitel = kopie, .rText = original.rText, .rHinweis = original.rHinweis, .rFKRubrik = rubrik}});
    // The full list is loaded so that the copy is among the rows, whatever selection was listed
    // before.
    Alle_Texte_laden();
    Texte_neu_abfragen(Sort_Alphabet, Form_DB_Init->QText->AsInteger(Textspalte::rID), "0");
    // Makes the copy the current row, which Mit_Worten reads below for the backup.
    Text_finden_Titel(kopie);
    // Lets pending window events run before the file is written.
    QApplication::processEvents();

    try {
        // Under the copy's dates and rID, as the title list now shows it.
        Form_Import->Reza_Text_in_den_Sicherungsordner_legen(Mit_Worten(original));
    } catch (const Datei_nicht_geschrieben& f) {
        // The copy asked for stays in the database, shown; only its file is missing.
        dialoge().Fehler(Kopie_in_der_Datenbank
                         + QStringLiteral("Die Sicherung in den \"Sicherungs-Ordner\" von \"Zettora\" ist aber "
                                          "fehlgeschlagen. Die Datei\n\n")
                         + f.pfad + QStringLiteral("\n\nkonnte nicht geschrieben werden. ") + f.grund
                         + QStringLiteral("\n\nAngezeigt wird jetzt die Kopie."));
        // Leaves the copy on display, as the message says, and skips the way back to the original.
        return;
    }
    ShowMessage(Kopie_in_der_Datenbank
                + QStringLiteral("Weiterhin erfolgt eine Sicherung in den \"Sicherungs-Ordner\" von \"Zettora\":\n\n")
                + Pfad_Sicherung);
    // Goes back by the rID saved at the start; a miss is reported.
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
}
