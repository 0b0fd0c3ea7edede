// The list window's start routine and the work folders it creates.
#include "lists/FGrd.h"

#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Erstellung.h"
#include "datastore/Datenbank_Fehlergrund.h"
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/Form_Assoz.h"
#include "lists/Handbuch_SHA1.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Ordner.h"
#include "platform/Uhr.h"
#include "platform/Verbindung.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <cstdlib>

namespace {

// A folder that is missing gets its readme, which makes the folder (errors are not reported).
void Ordner_mit_Hinweis_anlegen(const QString& ordner, const QStringList& hinweis)
{
    // An existing folder is left alone, even if its readme was deleted. The file name is appended
    // directly, so ordner has to end in a separator.
    if (!QFileInfo::exists(ordner))
        Zeilen_sicher_speichern(hinweis, ordner + "Readme.txt");
}

bool Ist_Demo_DB(const QString& pfad)
{
    // Both paths are made absolute first, so a relative and an absolute spelling of the same file
    // compare as equal. This also works when the file does not exist.
    return QFileInfo(pfad).absoluteFilePath() == QFileInfo(Datei_Demo_DB).absoluteFilePath();
}

// Opens pfad. One that cannot be opened is named with the
// reason; the user goes on with the demonstration database or ends the
// program. False when the program ends.
bool Startdatenbank_oeffnen(const QString& pfad)
{
    // Only DbFehler is handled here; other exceptions pass through to the caller.
    try {
        Datenbank_oeffnen(pfad);
        return true;
    } catch (const DbFehler& e) {
        const QString grund = Datenbank_Fehlergrund(pfad, e);
        // If the demonstration database itself fails there is nothing left to fall back on. This
        // branch also ends the recursion below.
        if (Ist_Demo_DB(pfad)) {
            ShowMessage("Die Demonstrations-Datenbank\n\n   " + pfad + "\n\nkonnte nicht geöffnet werden:\n" + grund
                        + "\n\n\"Zettora\" wird beendet.");
            // The return after it is still needed: false tells Erster_Start_n to stop, should this
            // call come back.
            aufrufe().Programm_sofort_beenden();
            return false;
        }
        if (!Sicherheitsabfrage("Die Datenbank\n\n   " + pfad + "\n\nkonnte nicht geöffnet werden:\n" + grund
                                + "\n\nMöchten Sie mit der Demonstrations-Datenbank \"bt.b\" weiterarbeiten?\n\n"
                                  "Ja:  \"Zettora\" öffnet \"bt.b\". Ihre Datenbank bleibt unverändert; Sie können "
                                  "sie später über  Menü: System -> Datenbankwechsel  wieder öffnen.\n"
                                  "Nein:  \"Zettora\" wird beendet.")) {
            aufrufe().Programm_sofort_beenden();
            return false;
        }
    }
    // Reached only after a "Ja", and outside the catch block, so the first error is already done
    // with. The recursion goes one level deep: the second call gets Datei_Demo_DB and, if that
    // fails too, ends in the Ist_Demo_DB branch.
    return Startdatenbank_oeffnen(Datei_Demo_DB);
}

} // namespace

const QStringList& Assoz_Standardzeilen()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. One line is one group of words separated by commas; a word such as "Urlaub" may stand
    // in several groups.
    static const QStringList zeilen = {
        "Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,",
        "Urlaub , Ferien ,Erholung ,Rast ,Picknick ",
        "Computer ,Rechner,PC ,Workstation,",
        "Orchester ,Band,Kapelle ,Ensemble,Gruppe,",
        "Urlaub,Italien,Spanien,Kroatien,Devisen,Lektüre,Wetterbericht,",
        "Finanzamt,Finanzbehörde,Steuer,Einkommen, Räuberhöhle,",
        "Haus,Gebäude ,Objekt,Bauwerk,Schuppen,Anwesen,",
        "Fichte ,Tanne ,Lärche ,Weide ,Eiche ,Birke ,",
        "Lukas,Pharisäer,Täufer,Prediger,Galiäa,",
        "Rabbi,Heilung,Dämon,Bruder,zwölf,Synagoge,",
        "Finanz ,Geld ,Euro ,Kredit ,",
    };
    return zeilen;
}

// Prepares the folders and files the program expects, and creates only what is missing, so it can
// run at each start without overwriting the user's own files.
void TFGrd::Initialisierung_Files_einlesen_01()
{
    Ordner_bereitstellen(Pfad_Keywords);
    Ordner_mit_Hinweis_anlegen(
        Pfad_Druck, {QStringLiteral(" In dieses Verzeichnis können Sie einzelne Datenbank-Inhalte als Text "
                                    "abspeichern\n und bei Bedarf dann auch ausdrucken \n\n --> Handbuch [F1]!!")});
    Ordner_mit_Hinweis_anlegen(
        Pfad_Daten_Links,
        {QStringLiteral(" In dieses Verzeichnis legen Sie bitte die Ordner und Dateien, die auch nach einem "
                        "eventuellen \"Umzug\"\n von Zettora noch ohne Link-Anpassung erreichbar sein sollen.\n\n "
                        "--> Handbuch [F1]!!"),
         "",
         QStringLiteral("Dies ist insbesondere dann besonders wertvoll, wenn Sie Ihre Daten \"kompakt\" auf "
                        "einem\nexternen Speichermedium (z.B.: \"USB-Stick\" halten wollen."),
         QStringLiteral("Erinnern Sie sich bitte in diesem Zusammenhang daran, wie einfach Sie durch einen "
                        "einfachen \"Doppelklick\" (oder [F4])\nz.B. gespeicherte Bilder oder Text- oder "
                        "Mp3-Files aufrufen können!!"),
         "",
         QStringLiteral("WICHTIG: Dies alles funktioniert NUR, wenn sich dieses Verzeichnis in dem Ordner "
                        "befindet, in dem sich auch das Programm-File befindet.\nNur dann können Sie mit Ihrem "
                        "Programm-Ordner auf jeden beliebigen anderen Rechner \"umziehen\","),
         QStringLiteral("oder das Programm von einem USB-Stick aus auf einem anderen Computer starten und die "
                        "Links, die in dieses Verzeichnis \"Zettora_Daten\" verweisen, funktionieren immer "
                        "noch!")});
    Ordner_mit_Hinweis_anlegen(
        Pfad_ImportExport,
        {QStringLiteral(" Dieses Verzeichnis dient dazu, Dateien zu \"sammeln\", die Sie \"auf einem Rutsch\" in "
                        "die Datenbank von \"Zettora\" einlesen wollen"),
         QStringLiteral(" \"Zettora\" stellt dazu ab der Version 5.x auf mehrfachen Wunsch von Anwendern die "
                        "entsprechende Möglichkeit zur Verfügung."),
         QStringLiteral(" Dazu ist dieses Verzeichnis vom Programm aus leicht erreichbar."),
         QStringLiteral(" Auf diese Weise ist ein \"Umzug\" Ihrer Daten zu \"Zettora\" deutlich einfacher. [sh. "
                        "dazu auch das Handbuch: \"F1\"]")});

    // An existing word file is kept and merely loaded into the form, which may not have been
    // created yet, hence the test. The standard lines are written only when the file is missing.
    if (QFileInfo::exists(Datei_Assoz)) {
        if (Form_Assoz)
            Form_Assoz->Memo_laden();
    } else {
        Zeilen_sicher_speichern(Assoz_Standardzeilen(), Datei_Assoz);
    }

    // The copy of "gpg.exe" of another platform is left out: gpg comes from the search path.

    aufrufe().Links_laden();
}

// Runs the start in a fixed order: folders and leftovers first, then the database, then whatever
// reads from it, and only then are the windows shown. Everything after Startdatenbank_oeffnen
// relies on an open connection, so new steps that query data belong below it.
void TFGrd::Erster_Start_n(const QString& datenbank)
{
    // Seeds std::rand with the current time so that its sequence differs between starts. The cast
    // keeps just the low bits of the milliseconds, which is enough for a seed.
    std::srand(unsigned(uhr().jetzt().toMSecsSinceEpoch()));
    aufrufe().Text_als_gespeichert_markieren();
    DBGridGruppe_B->hide();
    FGrd_Festgelegt();
    zustand.Startordner_Dateidialog = "/home/";
    Initialisierung_Files_einlesen_01();
    // What a backup broken off (the program killed) left in the backup folder.
    Kopiereste_entfernen(Pfad_Sicherung, Sicherungskopie_Name);

    QString start = datenbank;
    // Creates the user's database when its file is missing. After that, datenbank is opened if it
    // names an existing file; if it is missing or names a folder, the demonstration database is
    // used. When "ZttDaten.reza" already exists, datenbank is taken unchecked and a failure is
    // left to Startdatenbank_oeffnen.
    if (!QFileInfo::exists(Pfad_Dt + "ZttDaten.reza")) {
        const QPoint hinweis = Pn_Demo_DB->pos();
        Datenbank_erstellen("ZttDaten", Erfolgsmeldung::Keine);
        // Creating shows the new database's text, which parks the demonstration notice out of sight.
        Pn_Demo_DB->move(hinweis);
        // A database the user works with stays current.
        start = QFileInfo(datenbank).isFile() ? datenbank : Datei_Demo_DB;
    }
    // The program is ending, so the window is not shown and no query is sent.
    if (!Startdatenbank_oeffnen(start))
        return;
    aufrufe().Autokeys_DB_initialisieren();
    Erster_Start_setzen(false);
    // Stamps that read "0" already are left alone; the rows are found through the narrow index.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X1 = \"0\" WHERE rID IN (SELECT rID FROM tText WHERE "
                                        "Length(X1) < 15 AND X1 IS NOT \"0\")");

    aufrufe().Anzahlen_zeigen();
    Grid_und_Memo_Farben_reset();
    aufrufe().Font_Anzeige();
    aufrufe().Textfenster_Auswahl_heben();
    aufrufe().Tooltips_anwenden();
    aufrufe().Rubriken_laden();

    aufrufe().Startseite_ausblenden();

    // Starts from false and is set to true only by a match, so a missing handbook, one that gives
    // no digest, or one with an unknown digest all leave it false.
    Handbuch_aktuell_setzen(false);
    const QString handbuch = Programmordner + "REZA_Handbuch.pdf";
    if (QFileInfo::exists(handbuch)) {
        const QString digest = SHA1_Datei(handbuch);
        // One match with any known digest is enough. The comparison is case-sensitive, so the
        // entries of Handbuch_SHA1 need the same spelling that SHA1_Datei returns.
        for (const char* bekannt : Handbuch_SHA1)
            if (!digest.isEmpty() && digest == QLatin1String(bekannt))
                Handbuch_aktuell_setzen(true);
    }

    Fenster_zeigen(this);
    aufrufe().Textfenster_zeigen();
    // start() on a running timer would begin its interval again, so it is called only when the
    // timer stands still.
    if (!Timer_Aufruf_Zaehler_und_Historie->isActive())
        Timer_Aufruf_Zaehler_und_Historie->start();
    aufrufe().Recall_Fenster_heben();
    aufrufe().Recall_Liste_zu_Beginn_zeigen_n();
    FGrd_Resizen();
    repaint();

    // Goes back to the text used last. An empty id and "0" both mean that there is none, and the
    // search, with its message for a text not found, is skipped.
    if (!Letzte_Text_ID.isEmpty() && Letzte_Text_ID != "0")
        aufrufe().Text_finden_ID(Letzte_Text_ID, Fehlmeldung::Melden);
    // The name is read from the current row before the list is loaded again, so the same keyword
    // can be found afterwards.
    aufrufe().Schlagworte_laden_und_finden(Form_DB_Init->QSchlag->AsString("rSchlagw"));
    aufrufe().Aufrufzaehler_zuruecksetzen();
    aufrufe().Link_als_gespeichert_markieren();
    // Comes after the jump to the last text, so that this text is the one displayed. The start
    // asks for the full display, while the menu actions in Popups_fuellen ask for
    // Anzeige::Teilweise.
    aufrufe().Datensatz_anzeigen(Anzeige::Voll);
    Form_DB_Init->Schlagworte_zaehlen();
    Spaltenfarbe_einstellen();
}
