// The text window's fixture with a word database, a print and a backup
// folder, as the program has them after its start.
#pragma once

#include "Textfenster_Fixture.h"
#include "texts/F_Autokeys.h"

#include <QDir>

class WortdatenbankTest : public TextfensterTest {
protected:
    void SetUp() override
    {
        TextfensterTest::SetUp();
        QDir().mkdir(Pfad_Druck);
        QDir().mkdir(Pfad_Sicherung);
        F_Autokeys->Autokeys_DB_initialisieren();
    }

    void TearDown() override
    {
        Form_DB_Init->ZWords->Disconnect();
        TextfensterTest::TearDown();
    }

    QString wort_wert(const QString& sql)
    {
        Abfrage q(Form_DB_Init->ZWords, "pruef");
        q.setSQL(sql);
        q.Open();
        return q.FieldByName(q.Felder().value(0)).toString();
    }

    static QStringList dateien(const QString& ordner) { return QDir(ordner).entryList(QDir::Files, QDir::Name); }
};
