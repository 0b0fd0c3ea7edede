// Fixture of the backup, switch and program-end tests: all windows, a program
// folder in a temporary folder with a real main and word database, scripted
// dialogs, a fixed clock and a desktop recorder.
#pragma once

#include "support/Schreibgrenze.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/Form_Assoz.h"
#include "platform/Abfrage.h"
#include "platform/Desktop.h"
#include "platform/Uhr.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Test_Text_ID.h"
#include "support/Testeinstellungen.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Autokeys.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

inline QByteArray Dateiinhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Sicherung_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        Programmzustand_zuruecksetzen(); // e.g. no handbook reminder from displays of earlier tests
        einstellungen.emplace([](Einstellungswerte& e) { e.Handbuch_aktuell = true; });
        pfade.emplace(ordner.pfad());
        QDir().mkdir(Pfad_Dt);
        // The keyword sheets, as the start routine makes their folder.
        QDir().mkdir(Pfad_Keywords);
        QFile assoz(Datei_Assoz);
        assoz.open(QIODevice::WriteOnly);
        assoz.write("Baum Wald Blatt\nMeer Welle\n");
        assoz.close();
        // The backup copies the association memo, loaded from that file as at start.
        Form_Assoz->Memo_laden();
        Schema_anlegen(Datei_Demo_DB);
        Schema_anlegen(Pfad_Dt + "ZttDaten.reza");
        Datenbank_oeffnen(Pfad_Dt + "ZttDaten.reza");
        F_Autokeys->Autokeys_DB_initialisieren();
        // The text window shows the first text, so its saves store what is there.
        text_id.emplace(QString());
        Datensatz_anzeigen(Anzeige::Voll);
        Desktop_Oeffner_setzen([this](const QString& ziel) {
            geoeffnet << ziel;
            return true;
        });
    }

    void TearDown() override
    {
        Form_DB_Init->ZConn1->Disconnect();
        Form_DB_Init->ZWords->Disconnect();
        Desktop_Oeffner_setzen({});
    }

    // Adds a text to the current database (it must be open).
    void Text_anlegen(const QString& titel, const QString& text)
    {
        Abfrage q(Form_DB_Init->ZConn1, "Testtext");
        q.setSQL("INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, T2, T3, "
                 "T4, T5, X1, X2, X3, X4, X5, Y1, Y2, Y3, Y4, Z1) VALUES (:t, :x, '', 1, '2026  01  01  10:00:00', "
                 "'2026  01  01  10:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        q.ParamByName("t", titel);
        q.ParamByName("x", text);
        q.ExecSQL();
    }

    // Titles of all texts of a database file, ordered by rID.
    static QStringList Titel_in(const QString& datei)
    {
        Verbindung v("Pruefung");
        v.setDatabase(datei);
        v.Connect();
        Abfrage q(&v, "Titel");
        q.setSQL("SELECT rTitel FROM tText ORDER BY rID");
        q.Open();
        QStringList titel;
        for (q.First(); !q.Eof(); q.Next())
            titel << q.AsString("rTitel");
        return titel;
    }

    // Puts a regular file where the backup folder belongs, so nothing can be
    // written below it (for root too).
    void Sicherungsordner_versperren() const
    {
        QFile f(QDir::cleanPath(Pfad_Sicherung));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Ordner");
    }

    QStringList Sicherungsdateien() const
    {
        return QDir(Pfad_Sicherung).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    Skript_Dialoge dialoge;
    Feste_Uhr uhr_fest;
    Testordner ordner;
    std::optional<Testpfade> pfade;
    std::optional<Testeinstellungen> einstellungen;
    std::optional<Test_Text_ID> text_id;
    QStringList geoeffnet;
};
