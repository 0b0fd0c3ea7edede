// The open database's name, read-only, and the shared SQL fragments and
// message texts; no state of its own. Folder paths end with Trenner.
#pragma once

#include "datastore/Pfade.h"

#include <QString>
#include <QStringList>

inline const QString Trenner = QStringLiteral("/");

// The database file currently open in ZConn1; only Datenbank_oeffnen
// (Datenbank.cpp) writes it, after a successful open.
extern const QString& Aktuelle_Datenbank;
// Empties the paths (as before Pfade_festlegen); Aktuelle_Datenbank stays,
// it belongs to the open.
void Globale_Zustand_zuruecksetzen();

// Shared SQL fragments.
inline const QString SQL_Insert_tC_Teil1 = QStringLiteral("INSERT INTO tC ");
inline const QString SQL_Insert_tC_Teil2 = QStringLiteral("(\"rFKText\",\"rFKSchlagw\")");
// The INSERT of a text-keyword link.
inline const QString SQL_Insert_tC = SQL_Insert_tC_Teil1 + SQL_Insert_tC_Teil2;
inline const QString SQL_Join_tText_tC = QStringLiteral(" tText.rID=tC.rFKText");
inline const QString SQL_Join = QStringLiteral("Join ");
inline const QString SQL_Group_by = QStringLiteral(" Group by ");

// Shared message texts.
inline const QString Meldung_Handbuch_Kapitel =
    QStringLiteral("Bitte lesen Sie sich das zughörige Kapitel im beiliegenden \"Handbuch\" durch.\n"
                   "Rufen Sie dazu ganz einfach das Handbuch mit der Funktionstaste [F1] auf.\n\nHandbuch-Kapitel: ");
inline const QString Meldung_Tooltips_Hinweis =
    QStringLiteral("Wichtige Tooltips!!! [F5]  [re.Maustaste]oder[TAB]: Popup-Menü öffnet sich   "
                   "[mittl. MT]oder[Leertaste]:Alle Einträge zeigen");
inline const QString Meldung_Modus_pruefen =
    QStringLiteral("\n\nStellen Sie sicher, dass der korrekte\nVer/Ent-Schlüsselungs-Modus voreingestellt ist!!");
inline const QString Frage_Session_PW =
    QStringLiteral("Es ist ein Session-Passwort hinterlegt.\n\nSoll dieses Session-Passwort für den weiteren Prozess "
                   "verwendet werden?");
inline const QString Meldung_alle_angezeigt =
    QStringLiteral("Es sind noch alle Datensätze angezeigt!\nBitte treffen Sie erst eine Auswahl!");
