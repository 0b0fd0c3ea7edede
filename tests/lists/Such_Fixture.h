// Fixture of the search tests: texts with title, body and hint, keywords
// linked to them, opened through the data holder.
#pragma once

#include "Listen_Fixture.h"

#include "platform/Anweisung.h"
#include "platform/Komponente.h"

#include <QLabel>
#include <QSet>

// Adds a database with known ids and helpers that read the result of a search. Tests call Texte
// first, since the other helpers need the open connection or QText.
class SuchTest : public ListenTest {
protected:
    struct Eintrag {
        const char* titel;
        const char* text;
        const char* hinweis;
        // Names may repeat among texts; each name is stored once and linked to every text that
        // lists it.
        QStringList schlagworte;
    };

    // The texts get the ids 1, 2, ... in order; the keywords ids from 2 on.
    void Texte(const QList<Eintrag>& texte)
    {
        const QString pfad = ordner.datei("suche.reza");
        Schema_anlegen(pfad);
        Verbindung v("fixture");
        v.setDatabase(pfad);
        v.Connect();
        // With sqlite_sequence emptied, numbering starts again: texts at 1, keywords at 2, because
        // the keyword with id 1 stays.
        v.ExecuteDirect("DELETE FROM tText; DELETE FROM tSchlagw WHERE rID > 1; DELETE FROM sqlite_sequence");
        // Counters, marks and dates are equal for all texts, so only title, body, hint and
        // keywords can make a search tell them apart.
        Anweisung text(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, "
                          "T2, T3, T4, T5, X1, X2, X3, X4, X5, Y1, Y2, Y3, Y4, Z1) VALUES (?, ?, ?, 1, '2020  01  01  "
                          "10:00:00', '2020  01  01  10:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        QStringList namen;
        for (const Eintrag& e : texte) {
            text.binden(1, QString::fromUtf8(e.titel));
            text.binden(2, QString::fromUtf8(e.text));
            text.binden(3, QString::fromUtf8(e.hinweis));
            text.ausfuehren();
            // The statement is used again for the next text and must be reset before new values
            // can be bound.
            text.zuruecksetzen();
            // Collects each name once, in order of first appearance, which fixes the keyword ids.
            for (const QString& s : e.schlagworte)
                if (!namen.contains(s))
                    namen << s;
        }
        for (const QString& s : namen) {
            Anweisung sw(v, "INSERT INTO tSchlagw (rSchlagw) VALUES (?)");
            sw.binden(1, s);
            sw.ausfuehren();
        }
        // The id of a text is its place in the list plus one. The keyword's id is looked up by
        // name within the INSERT itself.
        for (int i = 0; i < texte.size(); ++i)
            for (const QString& s : texte[i].schlagworte)
                v.ExecuteDirect(QString("INSERT INTO tC (rFKText, rFKSchlagw) SELECT %1, rID FROM tSchlagw WHERE "
                                        "rSchlagw = '%2'")
                                    .arg(i + 1)
                                    .arg(s));
        v.Disconnect();
        Datenbank_oeffnen(pfad);
        // Drops what was logged during the opening, so a test sees only its own calls.
        protokoll.log.clear();
    }

    // Returns an empty string when no keyword has this name.
    QString Schlagwort_ID(const QString& name)
    {
        Anweisung a(*Form_DB_Init->ZConn1, "SELECT rID FROM tSchlagw WHERE rSchlagw = ?");
        a.binden(1, name);
        return a.schritt() ? QString::number(a.ganzzahl(0)) : QString();
    }

    // The ids of the texts now listed, as a set.
    QSet<int> Liste() const
    {
        // Reads the rows by number. As a set the result says nothing about their order.
        QSet<int> ids;
        Abfrage* q = Form_DB_Init->QText;
        for (int i = 0; i < q->RecordCount(); ++i)
            ids << q->Wert(i, "rID").toInt();
        return ids;
    }

    // The ids whose column holds "9".
    QSet<int> Markiert(const char* spalte) const
    {
        // Asks the database directly, so the answer does not depend on what QText lists. The
        // column name becomes part of the SQL because a name cannot be bound.
        QSet<int> ids;
        Anweisung a(*Form_DB_Init->ZConn1, QString("SELECT rID FROM tText WHERE %1 = '9'").arg(spalte));
        while (a.schritt())
            ids << int(a.ganzzahl(0));
        return ids;
    }

    // Lists the texts of the ids as a selection.
    void Auswahl(const QList<int>& ids)
    {
        // Replaces the query of QText without going through the list operations, so nothing is
        // logged. Rows come in order of rID whatever the order of the ids.
        QStringList teile;
        for (int id : ids)
            teile << QString::number(id);
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID IN (" + teile.join(",") + ") ORDER BY rID");
        q->Open();
    }

    // isHidden asks only about the panel itself, so the answer is right even while the list window
    // is not shown.
    bool Warnung_gezeigt() const
    {
        return !Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden()
               && Komponente<QLabel>(FGrd, "LbWarnung")->text().contains("passte kein Datensatz");
    }
};

inline QSet<int> Ids(std::initializer_list<int> l) { return QSet<int>(l); }
