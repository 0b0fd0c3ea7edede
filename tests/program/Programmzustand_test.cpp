#include "program/Programmzustand.h"

#include "datastore/Globale_Routinen.h"
#include "support/Testpfade.h"
#include "texts/logik/Text_Zustand.h"

#include <gtest/gtest.h>

TEST(Programmzustand, ResetGivesEverySharedValueItsStartValue)
{
    const QString* const pfade[] = {&Programmdatei,      &Programmordner, &Pfad_Dt,          &Pfad_Sicherung,
                                    &Pfad_Keywords,      &Pfad_Druck,     &Pfad_Daten_Links, &Pfad_ImportExport,
                                    &Datei_Init_Linux,   &Datei_Ini,      &Datei_Demo_DB,    &Datei_Assoz,
                                    &Datei_Wortdatenbank};
    const Testpfade testpfade("/x/");
    for (const QString* p : pfade)
        ASSERT_TRUE(p->startsWith("/x/")) << p->toStdString();
    for (QString* s : {&Aktuelle_Text_ID, &Letzte_Text_ID, &Datum_letzte_Sicherung, &Cry_Modus_aktuell,
                       &Schluesseldatei_Kennung, &Gewaehltes_Wort, &Undo_Titel, &Undo_Text, &Undo_Hinweis})
        *s = "7";
    for (int* i :
         {&Anzahl_Texte_gesamt, &Anzahl_Schlagworte, &Session_PW_Anfragen, &Aufrufzaehler, &Datum_heute,
          &Standardgroesse_Buttontexte, &Standardgroesse_Texte, &Ini_Kennzahl, &Wortsuche_Position, &Recall_Zustand})
        *i = 7;
    for (bool* b : {&Schlagwortliste_gefiltert, &Text_geaendert, &Erster_Start, &Tooltips_an, &Link_geaendert,
                    &Ohne_Groessenbegrenzung, &Handbuch_aktuell, &Text_ist_PGP})
        *b = true;
    Ini_Liste = QStringList{"7"};

    Programmzustand_zuruecksetzen();

    for (const QString* p : pfade)
        EXPECT_TRUE(p->isEmpty()) << p->toStdString();
    EXPECT_EQ((QStringList{Aktuelle_Text_ID, Letzte_Text_ID, Datum_letzte_Sicherung, Cry_Modus_aktuell,
                           Schluesseldatei_Kennung, Gewaehltes_Wort, Undo_Titel, Undo_Text, Undo_Hinweis}),
              (QStringList{"0", "0", "0", "", "*", "", "", "", ""}));
    EXPECT_EQ((std::vector<int>{Anzahl_Texte_gesamt, Anzahl_Schlagworte, Session_PW_Anfragen, Aufrufzaehler,
                                Datum_heute, Standardgroesse_Buttontexte, Standardgroesse_Texte, Ini_Kennzahl,
                                Wortsuche_Position, Recall_Zustand}),
              (std::vector<int>{0, 0, 0, 0, 0, 13, 9, 0, 1, 0}));
    for (bool b : {Schlagwortliste_gefiltert, Text_geaendert, Erster_Start, Tooltips_an, Link_geaendert,
                   Ohne_Groessenbegrenzung, Handbuch_aktuell, Text_ist_PGP})
        EXPECT_FALSE(b);
    EXPECT_TRUE(Ini_Liste.isEmpty());
}
