/*
 * Checks that Programmzustand_zuruecksetzen brings the program's shared values back to their start
 * values, whatever they held before. The test first moves the values away from their start, then
 * resets, then compares. The first step carries the proof: a value still standing at its start
 * would pass without ever being reset.
 */
#include "program/Programmzustand.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank_Erstellung.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Test_Text_ID.h"
#include "support/Testeinstellungen.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"

#include <gtest/gtest.h>

TEST(Programmzustand, ResetGivesEverySharedValueItsStartValue)
{
    // Pointers and no copies, so one array serves twice: before the reset each path must lie in
    // the test folder, after it each must be empty.
    const QString* const pfade[] = {&Programmdatei,      &Programmordner, &Pfad_Dt,          &Pfad_Sicherung,
                                    &Pfad_Keywords,      &Pfad_Druck,     &Pfad_Daten_Links, &Pfad_ImportExport,
                                    &Datei_Init_Linux,   &Datei_Ini,      &Datei_Demo_DB,    &Datei_Assoz,
                                    &Datei_Wortdatenbank};
    Fenster_erzeugen();
    Skript_Dialoge dialoge;
    Testordner ordner;
    const Testpfade testpfade(ordner.pfad());
    for (const QString* p : pfade)
        ASSERT_TRUE(p->startsWith(ordner.pfad())) << p->toStdString();
    // The counts and the keyword filter through the data holder's reloads.
    Datenbank_erstellen("Neu", Erfolgsmeldung::Keine);
    Form_DB_Init->Schlagwortteil_geladen(true);
    TForm_DB_Init* db = Form_DB_Init;
    // The new database already brings one text and two keywords, so both counts differ from the 0
    // expected later.
    ASSERT_EQ((std::vector<int>{db->Anzahl_Texte_gesamt(), db->Anzahl_Schlagworte()}), (std::vector<int>{1, 2}));
    ASSERT_TRUE(db->Schlagwortliste_gefiltert());
    const Test_Text_ID gezeigt("7");
    // 7 is none of the start values compared below (0, 9, 13 and "0"), so a value the reset leaves
    // out is noticed.
    const Testeinstellungen geaendert([](Einstellungswerte& e) {
        for (QString* s : {&e.Letzte_Text_ID, &e.Datum_letzte_Sicherung})
            *s = "7";
        for (int* i : {&e.Datum_heute, &e.Standardgroesse_Buttontexte, &e.Standardgroesse_Texte, &e.Ini_Kennzahl})
            *i = 7;
        for (bool* b : {&e.Erster_Start, &e.Tooltips_an, &e.Ohne_Groessenbegrenzung, &e.Handbuch_aktuell,
                        &e.Ini_Schreibfehler_gemeldet})
            *b = true;
        e.Ini_Liste = QStringList{"7"};
    });

    Programmzustand_zuruecksetzen();

    for (const QString* p : pfade)
        EXPECT_TRUE(p->isEmpty()) << p->toStdString();
    // These three are kept as text and start at "0", while the paths start empty.
    EXPECT_EQ((QStringList{Aktuelle_Text_ID, Letzte_Text_ID, Datum_letzte_Sicherung}), (QStringList{"0", "0", "0"}));
    EXPECT_EQ((std::vector<int>{db->Anzahl_Texte_gesamt(), db->Anzahl_Schlagworte(), Datum_heute,
                                Standardgroesse_Buttontexte, Standardgroesse_Texte, Ini_Kennzahl}),
              (std::vector<int>{0, 0, 0, 13, 9, 0}));
    for (bool b : {db->Schlagwortliste_gefiltert(), Erster_Start, Tooltips_an, Ohne_Groessenbegrenzung,
                   Handbuch_aktuell, Ini_Schreibfehler_gemeldet})
        EXPECT_FALSE(b);
    EXPECT_TRUE(Ini_Liste.isEmpty());
    // The program's files lie in the test folder here, so the connection is closed before ordner
    // goes out of scope.
    db->ZConn1->Disconnect();
}
