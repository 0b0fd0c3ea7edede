// Times the title-list engine and the data layer against bare SQLite.
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Programmstart.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Listenmodus.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The engine's calls without the text window.
class Ohne_Textfenster : public Listen_Aufrufe {
public:
    void Datensatz_anzeigen(int) override {}
    int Text_finden_ID(const QString& id, int) override { return Form_DB_Init->QText->Locate("rID", id) ? 1 : 0; }
    void Zeige_Pfad(const QString&, const QString&) override {}
};

const char* const Woerter[] = {"Reise", "Haus", "Garten", "Rechnung", "Notiz", "Projekt", "Idee", "Termin",
                               "Buch", "Musik", "Computer", "Steuer", "Familie", "Arbeit", "Rezept", "Urlaub",
                               "Auto", "Wetter", "Brief", "Liste", "Gedanke", "Plan", "Kunde", "Bericht"};

QString Satz(QRandomGenerator& z, int woerter)
{
    QString s;
    for (int i = 0; i < woerter; ++i) {
        if (i)
            s += ' ';
        s += QString::fromUtf8(Woerter[z.bounded(int(std::size(Woerter)))]);
        if (z.bounded(7) == 0)
            s += QString::number(z.bounded(1000));
    }
    return s;
}

qint64 Koerper_bytes = 0;

void Erzeugen(const QString& pfad, int anzahl)
{
    Schema_anlegen(pfad);
    Verbindung v("Erzeugen");
    v.setDatabase(pfad);
    v.Connect();
    v.ExecuteDirect("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
    Transaktion t(v);
    QRandomGenerator z(4711);
    Anweisung rubrik(v, "INSERT INTO tRubrik (rRubrik) VALUES (?)");
    for (int i = 0; i < 18; ++i) {
        rubrik.binden(1, QString("Rubrik %1").arg(i));
        rubrik.ausfuehren();
        rubrik.zuruecksetzen();
    }
    const int schlagworte = 2000;
    Anweisung schlagwort(v, "INSERT INTO tSchlagw (rSchlagw) VALUES (?)");
    for (int i = 0; i < schlagworte; ++i) {
        schlagwort.binden(1, QString("%1 %2").arg(QString::fromUtf8(Woerter[i % std::size(Woerter)])).arg(i));
        schlagwort.ausfuehren();
        schlagwort.zuruecksetzen();
    }
    Anweisung st(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, "
                    "T2, T3, T4, T5, X1, X2, X3, X4, X5, X6, Y1, Y2, Y3, Y4, MC, Z1) VALUES (?,?,?,?,?,?,'0',?,?,"
                    "'0','0',?,'0',?,0,0,0,'0','0','0','0',?,?)");
    Anweisung link(v, "INSERT INTO tC (rFKText, rFKSchlagw) VALUES (?,?)");
    auto datum = [&](int tage) {
        return QDateTime(QDate(2015, 1, 1).addDays(tage), QTime(z.bounded(24), z.bounded(60), z.bounded(60)))
            .toString("yyyy  MM  dd  hh:mm:ss");
    };
    for (int i = 1; i <= anzahl; ++i) {
        QString body;
        while (body.size() < 2000)
            body += Satz(z, 12) + ".\n";
        if (i % 100 == 0)
            body += "-----BEGIN PGP MESSAGE-----\n";
        if (i % 100 == 50)
            body += " #!!# ";
        const int erstellt = z.bounded(3000);
        const QByteArray werte[] = {
            Satz(z, 2 + z.bounded(5)).toUtf8(),
            body.toUtf8(),
            Satz(z, 3).toUtf8(),
            QByteArray::number(1 + z.bounded(20)),
            datum(erstellt).toUtf8(),
            datum(erstellt + z.bounded(500)).toUtf8(),
            (i % 20 == 0 ? QString("2026%1").arg(z.bounded(1000, 1231)) : QString("0")).toUtf8(),
            (i % 20 == 7 ? QString("2025%1").arg(z.bounded(100000, 999999)) : QString("0")).toUtf8(),
            (i % 3 == 0 ? datum(3000 + z.bounded(300)).replace("  ", "").insert(8, "  ") : QString("0")).toUtf8(),
            (i % 50 == 0 ? "9" : "0"),
            (i % 10 == 0 ? QString("https://example.org/%1").arg(i) : QString()).toUtf8(),
        };
        Koerper_bytes += werte[1].size();
        for (int k = 0; k < 11; ++k)
            st.binden(k + 1, werte[k].constData(), int(werte[k].size()));
        st.binden(12, qint64(z.bounded(40)));
        st.ausfuehren();
        st.zuruecksetzen();
        for (int k = 0; k < 3; ++k) {
            link.binden(1, qint64(i));
            link.binden(2, qint64(3 + z.bounded(schlagworte)));
            link.ausfuehren();
            link.zuruecksetzen();
        }
    }
    t.commit();
}

double Median_ms(int laeufe, const std::function<void()>& f)
{
    std::vector<double> t;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer u;
        u.start();
        f();
        t.push_back(u.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Steps through a statement and reads every column, as a caller would.
qint64 Roh(sqlite3* db, const QString& sql, qint64 bind = -1)
{
    Anweisung st(db, sql.toUtf8());
    if (bind >= 0)
        st.binden(1, bind);
    qint64 n = 0, summe = 0;
    while (st.schritt()) {
        ++n;
        for (int i = 0; i < st.Spaltenzahl(); ++i)
            summe += st.bytes(i) + (st.text(i) ? 1 : 0);
    }
    return n + (summe & 1);
}

// Runs statements bare, one prepared statement after the other.
void Roh_ausfuehren(sqlite3* db, const QByteArray& sql) { Anweisung::alle_ausfuehren(db, sql); }

const char* const Schmal = "rID, rTitel, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, T2, T3, T4, T5, "
                           "X1, X2, Y1, Y2, X3, X4, X5, Y3, Y4, X6, MC, Z1";

long Rss_kb()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:"))
            return z.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Zeile {
    QString was;
    double wir, roh;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int anzahl = argc > 1 ? std::max(100, atoi(argv[1])) : 100000;
    const int laeufe = anzahl > 20000 ? 3 : 5;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("bench.reza");
    QElapsedTimer u;
    u.start();
    Erzeugen(pfad, anzahl);
    std::printf("generated %d texts (%.1f MB of bodies) in %.1f s\n", anzahl, Koerper_bytes / 1e6,
                u.elapsed() / 1000.0);

    Pfad_Dt = ordner.path() + "/";
    Fenster_erzeugen();
    Ohne_Textfenster aufr;
    Listen_Aufrufe_setzen(&aufr);

    const long rss_vorher = Rss_kb();
    Datenbank_oeffnen(pfad);
    const long rss_nachher = Rss_kb();

    sqlite3* roh = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &roh);
    const QString alle = QString("SELECT %1 FROM tText ").arg(Schmal);

    QList<Zeile> tabelle;
    // Opening compacts the whole file (VACUUM): one run each at large sizes.
    const int laeufe_oeffnen = anzahl > 20000 ? 1 : laeufe;
    tabelle << Zeile{"open database (Datenbank_oeffnen)",
                     Median_ms(laeufe_oeffnen, [&] { Datenbank_oeffnen(pfad); }),
                     Median_ms(laeufe_oeffnen, [&] {
                         // The same statements as the open, run bare.
                         Roh_ausfuehren(roh, "VACUUM");
                         try {
                             Roh_ausfuehren(roh, "ALTER TABLE tText ADD COLUMN X1 VARCHAR(100)");
                         } catch (const DbFehler&) {
                             // the column exists; the open ignores this too
                         }
                         Roh_ausfuehren(roh,
                                        "UPDATE tText SET T5=\"0\" WHERE tText.T5 is Null; "
                                        "UPDATE tText SET T5=\"0\" WHERE tText.T5 = \"\"; "
                                        "UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 , X4 = 0 , X5 = 0; "
                                        "UPDATE tText SET MC = \"\" WHERE Length(tText.MC) < 3; "
                                        "UPDATE tText SET X2=\"0\" WHERE tText.X2 is Null; "
                                        "UPDATE tText SET Z1=\"0\" WHERE tText.Z1 is Null");
                         for (const char* s : {"X1", "X2", "X3", "X4", "X5", "Y1", "Y2", "Y3", "Y4", "T1", "T2", "T3",
                                               "T4", "T5"})
                             Roh_ausfuehren(roh,
                                            QString("UPDATE tText SET %1 = \"0\" WHERE %1 is Null").arg(s).toUtf8());
                         for (int i = 0; i < 3; ++i)
                             Roh(roh, alle + "ORDER BY UPPER(RTitel)");
                         Roh(roh, "SELECT * FROM tSchlagw ORDER BY rSchlagw");
                         Roh(roh, "SELECT * FROM tRubrik ORDER BY rRubrik");
                         Roh(roh, "SELECT * FROM tE");
                     })};
    tabelle << Zeile{"list all texts (Alle_Texte_laden)", Median_ms(laeufe, [] { Alle_Texte_laden(); }),
                     Median_ms(laeufe, [&] { Roh(roh, alle + "ORDER BY UPPER(RTitel)"); })};
    for (Listenmodus modus : {Sort_Alphabet, Sort_Aenderung, Sort_Erstellung, Sort_Wichtig, Sort_Recall,
                              Sort_Haeufigkeit, Sort_Historie, Sort_Link, Sort_PGP, Sort_Cry_geplant, Sort_Gemerkt}) {
        const double wir = Median_ms(laeufe, [&] { Texte_neu_abfragen(modus, 0, "0"); });
        const double r = Median_ms(laeufe, [&] {
            Roh(roh, "SELECT COUNT(*) FROM tText"); // the count of all texts the engine makes
            Roh(roh, alle + Sortierung_SQL(modus));
        });
        tabelle << Zeile{QString("mode %1 (Texte_neu_abfragen)").arg(modus), wir, r};
    }

    // A selection of 10,000 texts re-sorted by change date.
    const int sel = std::min(10000, anzahl / 2);
    const QString sel_sql = QString("SELECT * FROM tText WHERE rID <= %1 ORDER BY UPPER(RTitel)").arg(sel);
    QString liste;
    const double wir_sel = Median_ms(laeufe, [&] {
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL(sel_sql);
        q->Open();
        liste = Auswahl_ID_Liste();
        Texte_neu_abfragen(Sort_Aenderung, sel / 2, liste);
    });
    // Bare, the ids go through a temporary table as well.
    const QList<qint64> sel_ids = ID_Liste_lesen(liste);
    Anweisung(roh, "CREATE TEMP TABLE ids (id INTEGER PRIMARY KEY)").ausfuehren();
    const double roh_sel = Median_ms(laeufe, [&] {
        Roh(roh, QString("SELECT %1 FROM tText WHERE rID <= %2 ORDER BY UPPER(RTitel)").arg(Schmal).arg(sel));
        Roh(roh, "SELECT COUNT(*) FROM tText");
        Transaktion t(roh);
        Anweisung(roh, "DELETE FROM temp.ids").ausfuehren();
        Anweisung einfuegen(roh, "INSERT OR IGNORE INTO temp.ids (id) VALUES (?)");
        for (qint64 id : sel_ids) {
            einfuegen.binden(1, id);
            einfuegen.ausfuehren();
            einfuegen.zuruecksetzen();
        }
        t.commit();
        Roh(roh, alle + " Where tText.rId in ( SELECT id FROM temp.ids ) ORDER BY rDatumgeaendert DESC");
    });
    tabelle << Zeile{QString("re-sort selection of %1").arg(sel), wir_sel, roh_sel};

    // Locating a text and reading its full row.
    Alle_Texte_laden();
    QRandomGenerator z(7);
    std::vector<qint64> ids;
    for (int i = 0; i < 200; ++i)
        ids.push_back(1 + z.bounded(anzahl));
    qint64 summe = 0;
    const double wir_find = Median_ms(laeufe, [&] {
        for (qint64 id : ids) {
            Form_DB_Init->QText->Locate("rID", QString::number(id));
            summe += Form_DB_Init->QText->AsString("rText").size();
        }
    }) / ids.size();
    const double roh_find = Median_ms(laeufe, [&] {
        for (qint64 id : ids)
            summe += Roh(roh, "SELECT * FROM tText WHERE rID = ?", id);
    }) / ids.size();
    tabelle << Zeile{"locate a text + its full row", wir_find, roh_find};

    std::printf("\n%-40s %12s %12s %7s\n", "operation", "zettora ms", "bare ms", "ratio");
    for (const Zeile& t : tabelle)
        std::printf("%-40s %12.2f %12.2f %7.2f\n", t.was.toUtf8().constData(), t.wir, t.roh,
                    t.roh > 0 ? t.wir / t.roh : 0.0);
    std::printf("\nresident memory: %.1f MB before opening, %.1f MB after opening (bodies: %.1f MB)\n",
                rss_vorher / 1024.0, rss_nachher / 1024.0, Koerper_bytes / 1e6);
    sqlite3_close(roh);
    Listen_Aufrufe_setzen(nullptr);
    return summe < 0;
}
