// Process-wide state shared by all windows (one place, the program's names).
// Folder paths end with Trenner ("/").
#pragma once

#include <QString>
#include <QStringList>

// Paths, set by Pfade_festlegen at start.
extern QString Programmdatei;
extern QString Programmordner;
extern QString Pfad_Dt;
extern QString Pfad_Sicherung;
extern QString Pfad_Keywords;
extern QString Pfad_Druck;
extern QString Pfad_Daten_Links;
extern QString Pfad_ImportExport;
extern QString Datei_Init_Linux;
extern QString Datei_Ini;
extern QString Datei_Demo_DB;
extern QString Datei_Assoz;
extern QString Datei_Wortdatenbank;
extern QString Trenner;

// The database file currently open in ZConn1.
extern QString Aktuelle_Datenbank;
// rID of the text shown in the text window, as a decimal string.
extern QString Aktuelle_Text_ID;
// Number of all texts; a title list with fewer rows is a selection.
extern int Anzahl_Texte_gesamt;
// Number of all keywords; a keyword list with this many rows is unfiltered.
extern int Anzahl_Schlagworte;
// 1 while the shown text has unsaved changes.
extern int Text_geaendert;
// 1 only between the first-start consent and the end of the list window's start.
extern int Erster_Start;
// 1 = tooltips on.
extern int Tooltips_an;
extern int Titelok_gesperrt;
extern int Rubrikspalte_aus;
extern int Link_geaendert;
extern int Session_PW_Anfragen;
// 0 = window size limits on.
extern int Ohne_Groessenbegrenzung;
// The text shown last (settings line 16).
extern QString Letzte_Text_ID;
// Full text displays in this run.
extern int Aufrufzaehler;
// 1 when the handbook file matches a known digest.
extern int Handbuch_aktuell;
// yymmdd of today, as an integer.
extern int Datum_heute;
// yymmdd of the last two-weekly backup (settings line 15).
extern QString Datum_letzte_Sicherung;
// 1 while the shown text's body holds an armored message.
extern int Text_ist_PGP;

// Control sizes (points) of button texts and other texts.
extern int Standardgroesse_Buttontexte;
extern int Standardgroesse_Texte;

// The settings file's lines.
extern QStringList Ini_Liste;

// Shared SQL fragments.
extern QString SQL_Insert_tC_Teil1;
extern QString SQL_Insert_tC_Teil2;
extern QString SQL_Join_tText_tC;
extern QString SQL_Join;
extern QString SQL_Group_by;

// Shared message texts.
extern QString Meldung_Handbuch_Kapitel;
extern QString Meldung_Tooltips_Hinweis;
extern QString Meldung_Modus_pruefen;
extern QString Frage_Session_PW;
extern QString Meldung_alle_angezeigt;

// Sets the SQL fragments and message texts to their program values.
void Gemeinsame_Texte_setzen();
