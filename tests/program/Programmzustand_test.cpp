#include "program/Programmzustand.h"

#include "datastore/Globale_Routinen.h"
#include "support/Testpfade.h"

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
    for (QString* s : {&Aktuelle_Text_ID, &Letzte_Text_ID, &Datum_letzte_Sicherung})
        *s = "7";
    for (int* i : {&Anzahl_Texte_gesamt, &Anzahl_Schlagworte, &Datum_heute, &Standardgroesse_Buttontexte,
                   &Standardgroesse_Texte, &Ini_Kennzahl})
        *i = 7;
    for (bool* b : {&Schlagwortliste_gefiltert, &Erster_Start, &Tooltips_an, &Ohne_Groessenbegrenzung,
                    &Handbuch_aktuell})
        *b = true;
    Ini_Liste = QStringList{"7"};

    Programmzustand_zuruecksetzen();

    for (const QString* p : pfade)
        EXPECT_TRUE(p->isEmpty()) << p->toStdString();
    EXPECT_EQ((QStringList{Aktuelle_Text_ID, Letzte_Text_ID, Datum_letzte_Sicherung}), (QStringList{"0", "0", "0"}));
    EXPECT_EQ((std::vector<int>{Anzahl_Texte_gesamt, Anzahl_Schlagworte, Datum_heute, Standardgroesse_Buttontexte,
                                Standardgroesse_Texte, Ini_Kennzahl}),
              (std::vector<int>{0, 0, 0, 13, 9, 0}));
    for (bool b : {Schlagwortliste_gefiltert, Erster_Start, Tooltips_an, Ohne_Groessenbegrenzung,
                   Handbuch_aktuell})
        EXPECT_FALSE(b);
    EXPECT_TRUE(Ini_Liste.isEmpty());
}
