// The text window's fixture with helpers for keywords, links, groups and
// categories: rows made by SQL, and the state read back as short strings.
#pragma once

#include "Textfenster_Fixture.h"

#include "datastore/Listen_laden.h"

class SchlagwortTest : public TextfensterTest {
protected:
    void SetUp() override
    {
        TextfensterTest::SetUp();
        Schlagworte_laden();
        Rubriken_laden();
    }

    QString einfuegen(const QString& sql, const QString& wert = QString())
    {
        Abfrage q(Form_DB_Init->ZConn1, "anlegen");
        q.setSQL(sql);
        if (!wert.isNull())
            q.ParamByName("w", wert);
        q.ExecSQL();
        return wert_von("SELECT last_insert_rowid()");
    }
    QString schlagwort(const QString& name) { return einfuegen("INSERT INTO tSchlagw (rSchlagw) VALUES (:w)", name); }
    QString rubrik(const QString& name) { return einfuegen("INSERT INTO tRubrik (rRubrik) VALUES (:w)", name); }
    void verknuepfen(const QString& text, const QString& sw)
    {
        einfuegen("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (" + text + ", " + sw + ")");
    }
    void gruppe(const QString& kopf, const QString& mitglied)
    {
        einfuegen("INSERT INTO tE (rEFKSW1, rEFKSW2) VALUES (" + kopf + ", " + mitglied + ")");
    }

    QString wert_von(const QString& sql) { return wert(sql); }
    // The keyword ids of a text, ascending, one entry per link ("1,5").
    QString links(const QString& text)
    {
        return wert("SELECT IFNULL(group_concat(s, ','), '') FROM (SELECT rFKSchlagw AS s FROM tC WHERE rFKText = "
                    + text + " ORDER BY s)");
    }
    // The group rows as "head>member", ordered.
    QString gruppen()
    {
        return wert("SELECT IFNULL(group_concat(g, ' '), '') FROM (SELECT rEFKSW1 || '>' || rEFKSW2 AS g FROM tE "
                    "ORDER BY rEFKSW1, rEFKSW2)");
    }
    // The titles of the title list, in order.
    QStringList titel()
    {
        QStringList aus;
        Abfrage* q = Form_DB_Init->QText;
        for (int i = 0; i < q->RecordCount(); ++i)
            aus << q->Wert(i, "rTitel").toString();
        return aus;
    }
    // Moves a list to the row with that name.
    void waehlen(Abfrage* q, const QString& feld, const QString& name)
    {
        ASSERT_TRUE(q->Locate(feld, name)) << name.toStdString();
    }
};
