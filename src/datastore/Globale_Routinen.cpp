#include "datastore/Globale_Routinen.h"

QString Programmdatei, Programmordner, Pfad_Dt, Pfad_Sicherung, Pfad_Keywords, Pfad_Druck, Pfad_Daten_Links,
    Pfad_ImportExport, Datei_Init_Linux, Datei_Ini, Datei_Demo_DB, Datei_Assoz, Datei_Wortdatenbank;
QString Trenner = QStringLiteral("/");

QString Aktuelle_Datenbank;
QString Aktuelle_Text_ID = QStringLiteral("0");
int Anzahl_Texte_gesamt = 0;
int Anzahl_Schlagworte = 0;
int Text_geaendert = 0;
int Erster_Start = 0;
int Tooltips_an = 0;
int Titelok_gesperrt = 0;
int Rubrikspalte_aus = 0;
int Link_geaendert = 0;
int Session_PW_Anfragen = 0;
int Ohne_Groessenbegrenzung = 0;
QString Letzte_Text_ID = QStringLiteral("0");
int Aufrufzaehler = 0;
int Handbuch_aktuell = 0;
int Datum_heute = 0;
QString Datum_letzte_Sicherung = QStringLiteral("0");
int Text_ist_PGP = 0;
int Standardgroesse_Buttontexte = 13;
int Standardgroesse_Texte = 9;

QStringList Ini_Liste;

QString SQL_Insert_tC_Teil1, SQL_Insert_tC_Teil2, SQL_Join_tText_tC, SQL_Join, SQL_Group_by;
QString Meldung_Handbuch_Kapitel, Meldung_Tooltips_Hinweis, Meldung_Modus_pruefen, Frage_Session_PW,
    Meldung_alle_angezeigt;

void Gemeinsame_Texte_setzen()
{
    SQL_Insert_tC_Teil1 = QStringLiteral("INSERT INTO tC ");
    SQL_Insert_tC_Teil2 = QStringLiteral("(\"rFKText\",\"rFKSchlagw\")");
    SQL_Join_tText_tC = QStringLiteral(" tText.rID=tC.rFKText");
    SQL_Join = QStringLiteral("Join ");
    SQL_Group_by = QStringLiteral(" Group by ");
    Trenner = QStringLiteral("/");
    Meldung_Handbuch_Kapitel = QStringLiteral(
        "Bitte lesen Sie sich das zughörige Kapitel im beiliegenden \"Handbuch\" durch.\n"
        "Rufen Sie dazu ganz einfach das Handbuch mit der Funktionstaste [F1] auf.\n\nHandbuch-Kapitel: ");
    Meldung_Tooltips_Hinweis = QStringLiteral(
        "Wichtige Tooltips!!! [F5]  [re.Maustaste]oder[TAB]: Popup-Menü öffnet sich   "
        "[mittl. MT]oder[Leertaste]:Alle Einträge zeigen");
    Meldung_Modus_pruefen = QStringLiteral(
        "\n\nStellen Sie sicher, dass der korrekte\nVer/Ent-Schlüsselungs-Modus voreingestellt ist!!");
    Frage_Session_PW = QStringLiteral(
        "Es ist ein Session-Passwort hinterlegt.\n\nSoll dieses Session-Passwort für den weiteren Prozess "
        "verwendet werden?");
    Meldung_alle_angezeigt =
        QStringLiteral("Es sind noch alle Datensätze angezeigt!\nBitte treffen Sie erst eine Auswahl!");
}

// The constant texts hold their values from the start.
static const bool texte_gesetzt = (Gemeinsame_Texte_setzen(), true);
