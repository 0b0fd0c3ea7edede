// Fixture of the list tests: a small database opened through the data holder,
// the list window, a fixed clock and a recording set of operations.
#pragma once

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Uhr.h"
#include "program/Listen_Aufrufe_Programm.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "support/Gelistete_Titel.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"

#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// Records every operation; locating works on QText like the real one.
class Aufruf_Protokoll : public Listen_Aufrufe_Programm {
public:
    // One entry per recorded call, in call order, with the arguments in parentheses. Tests compare
    // these strings literally, so a changed spelling or separator here breaks their expectations.
    QStringList log;
    // Only the request is written down and no record is shown. A test that needs the text really
    // displayed calls the free function ::Datensatz_anzeigen instead.
    void Datensatz_anzeigen(Anzeige voll) override
    {
        log << QString("Datensatz_anzeigen(%1)").arg(QString(voll == Anzeige::Voll ? "Voll" : "Teilweise"));
    }
    // After logging, this really moves the current row of QText, because later steps read from
    // that row. The result tells whether the id was found. With Fehlmeldung::Melden a miss is
    // still only logged, and no message appears.
    bool Text_finden_ID(const QString& id, Fehlmeldung meldung) override
    {
        log << QString("Text_finden_ID(%1,%2)").arg(id, QString(meldung == Fehlmeldung::Melden ? "Melden" : "Still"));
        return Form_DB_Init->QText->Locate("rID", id);
    }
    // Passes on to the program's own implementation after logging, so the title list is really
    // loaded.
    void Alle_Texte_laden() override
    {
        log << "Alle_Texte_laden";
        Listen_Aufrufe_Programm::Alle_Texte_laden();
    }
    // No query runs and the result is 0 for every mode, so QText keeps the rows it had. The mode
    // appears in the log as its number, not its name.
    int Texte_neu_abfragen(Listenmodus m, int id, const QString& l) override
    {
        log << QString("Texte_neu_abfragen(%1,%2,%3)").arg(m).arg(id).arg(l);
        return 0;
    }
    void Textbuttons_ein() override { log << "Textbuttons_ein"; }
    void Link_speichern() override { log << "Link_speichern"; }
    // Leaves no entry, so a test that compares the whole log cannot see this call. The same holds
    // for Top_Info, Zeige_Pfad and Recall_Farben.
    void Speichern_wenn_geaendert() override {}
    void Schlagworte_laden() override { log << "Schlagworte_laden"; }
    void Schlagworte_laden_und_finden(const QString& n) override { log << "Schlagworte_laden_und_finden(" + n + ")"; }
    void Schlagwort_finden(const QString& n) override { log << "Schlagwort_finden(" + n + ")"; }
    void Texte_zum_Schlagwort(const QString& id) override { log << "Texte_zum_Schlagwort(" + id + ")"; }
    // The first arg call fills %1 to %4 with the strings, the second fills the remaining %5 to %7
    // with the words for the three enums. An entry reads for example
    // Schlagwort_zuordnen(2,Reise,3,Notiz,Schlagwortliste,Mit,Neu_zeigen). Each enum is tested
    // against one value; whatever differs from it gets the other word.
    void Schlagwort_zuordnen(const QString& id, const QString& sw, const QString& t, const QString& titel,
                             SW_Herkunft herkunft, Rueckfrage frage, Textschlagworte danach) override
    {
        log << QString("Schlagwort_zuordnen(%1,%2,%3,%4,%5,%6,%7)")
                   .arg(id, sw, t, titel)
                   .arg(QString(herkunft == SW_Herkunft::Gelbe_Liste ? "Gelbe_Liste" : "Schlagwortliste"),
                        QString(frage == Rueckfrage::Mit ? "Mit" : "Ohne"),
                        QString(danach == Textschlagworte::Neu_zeigen ? "Neu_zeigen" : "Lassen"));
    }
    void Schlagwort_loeschen(const QString& id, const QString& sw) override
    {
        log << "Schlagwort_loeschen(" + id + "," + sw + ")";
    }
    void Schlagwort_vom_Text_loesen(const QString& id, const QString& sw) override
    {
        log << "Schlagwort_vom_Text_loesen(" + id + "," + sw + ")";
    }
    void Schlagwort_von_allen_loesen() override { log << "Schlagwort_von_allen_loesen"; }
    void Schlagworte_Auswahl_laden() override { log << "Schlagworte_Auswahl_laden"; }
    void Schlagworte_des_Textes(const QString& id) override { log << "Schlagworte_des_Textes(" + id + ")"; }
    void Texte_zum_Schlagwort_ok() override { log << "Texte_zum_Schlagwort_ok"; }
    void Schlagworte_filtern(const QString& p) override { log << "Schlagworte_filtern(" + p + ")"; }
    void SW_Knopf_Zustand() override { log << "SW_Knopf_Zustand"; }
    void Schlagwort_neu(const QString& n) override { log << "Schlagwort_neu(" + n + ")"; }
    void Rubriken_filtern(const QString& p) override { log << "Rubriken_filtern(" + p + ")"; }
    void Rubrik_Knopf_Zustand() override { log << "Rubrik_Knopf_Zustand"; }
    void Rubrik_neu(const QString& n) override { log << "Rubrik_neu(" + n + ")"; }
    void Neueingabe_Maske_zeigen() override { log << "Neueingabe_Maske_zeigen"; }
    void Anzahl_Listen_Eintraege() override { log << "Anzahl_Listen_Eintraege"; }
    void Rubriken_laden() override { log << "Rubriken_laden"; }
    void Rubriken_laden_und_finden(const QString& n) override { log << "Rubriken_laden_und_finden(" + n + ")"; }
    void Rubrik_finden(const QString& n) override { log << "Rubrik_finden(" + n + ")"; }
    void Texte_zur_Rubrik() override { log << "Texte_zur_Rubrik"; }
    void Rubrik_zuordnen(const QString& id, const QString& r) override
    {
        log << "Rubrik_zuordnen(" + id + "," + r + ")";
    }
    void Rubrik_loeschen(const QString& id, const QString& r) override
    {
        log << "Rubrik_loeschen(" + id + "," + r + ")";
    }
    void Gruppe_zeigen(const QString& id) override { log << "Gruppe_zeigen(" + id + ")"; }
    void Texte_der_Gruppe() override { log << "Texte_der_Gruppe"; }
    void SchlagwortvonGruppeloesen_n() override { log << "SchlagwortvonGruppeloesen_n"; }
    void Text_loeschen(const QString& id) override { log << "Text_loeschen(" + id + ")"; }
    void TitelvonBuchstabensuchen_n() override { log << "TitelvonBuchstabensuchen_n"; }
    void Haupttext_Focus_geben() override { log << "Haupttext_Focus_geben"; }
    void Top_Info(Titelart) override {}
    void Zeige_Pfad(const QString&, const QString&) override {}
    // Logs the key as a decimal number, so F2 becomes FormKeyDown(16777265). The result is true
    // for F2 alone and false for every other key; no list is changed in either case.
    bool FormKeyDown(QKeyEvent* k) override
    {
        log << QString("FormKeyDown(%1)").arg(k->key());
        return k->key() == Qt::Key_F2;
    }
    // Logs the object name and does not open the menu, so no popup waits for input during a test.
    // The menu must exist, as its name is read from it.
    void Popup_oeffnen(QMenu* m) override { log << "Popup(" + m->objectName() + ")"; }
    void PGP_Texte_auflisten() override { log << "PGP_Texte_auflisten"; }
    void Text_merken() override { log << "Text_merken"; }
    void Auswahl_merken() override { log << "Auswahl_merken"; }
    void Gemerkte_zuruecksetzen() override { log << "Gemerkte_zuruecksetzen"; }
    void Haeufige_Suchworte_zeigen() override { log << "Haeufige_Suchworte_zeigen"; }
    void Arbeitsblatt_oeffnen_nn(const QString& id) override { log << "Arbeitsblatt_oeffnen_nn(" + id + ")"; }
    void Assoziative_Suche_aufrufen() override { log << "Assoziative_Suche_aufrufen"; }
    void Wortfragmentsuche(const QString& w) override { log << "Wortfragmentsuche(" + w + ")"; }
    void Recall_Farben() override {}
    void Text_markieren() override { log << "Text_markieren"; }
    void Markierung_loeschen() override { log << "Markierung_loeschen"; }
    void Recall_setzen() override { log << "Recall_setzen"; }
    void Recall_loeschen() override { log << "Recall_loeschen"; }
    void Text_nicht_mehr_merken() override { log << "Text_nicht_mehr_merken"; }
    void Aktuellen_Text_exportieren(Exportquelle q) override
    {
        log << QString("Aktuellen_Text_exportieren(%1)")
                   .arg(QString(q == Exportquelle::Textfenster ? "Textfenster" : "Gespeicherte_Zeile"));
    }
    void Auswahl_exportieren() override { log << "Auswahl_exportieren"; }
    void Text_duplizieren() override { log << "Text_duplizieren"; }
    void Tooltips_umschalten() override { log << "Tooltips_umschalten"; }
    void Mache_Shortcut_visible() override { log << "Mache_Shortcut_visible"; }
    void Programm_beenden() override { log << "Programm_beenden"; }
    void Recall_Liste_zu_Beginn_zeigen_n() override { log << "Recall_Liste_zu_Beginn_zeigen_n"; }
    void Font_Anzeige() override { log << "Font_Anzeige"; }
};

// GoogleTest builds a new object for each test, so folder, dialogs, clock and log start fresh. The
// program's globals do not belong to this object and are therefore reset in both SetUp and
// TearDown. A derived fixture that overrides SetUp must call this one before it opens a database
// or touches a window.
class ListenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        Programmzustand_zuruecksetzen();
        // The mouse rests outside every window: no hover handler runs unasked.
        QCursor::setPos(-5000, -5000);
        // Testpfade comes into being here and is not reset in TearDown, so it lasts until the
        // fixture itself is destroyed.
        pfade.emplace(ordner.pfad());
        QDir().mkpath(Pfad_Dt);
        // From here on, list operations reach the recorder. The returned pointer is kept because
        // TearDown has to put it back.
        vorher = Listen_Aufrufe_setzen(&protokoll);
    }
    // The recorder is a member and dies with the fixture, so the earlier operations go back in
    // before that; otherwise the program would keep a pointer to a destroyed object. The
    // connection closes here too, while the test folder with the database file still exists.
    void TearDown() override
    {
        Listen_Aufrufe_setzen(vorher);
        Form_DB_Init->ZConn1->Disconnect();
        Programmzustand_zuruecksetzen();
    }

    // Texts: title, change date, creation date, T2, T3, X1, X3, Z1, MC, body.
    struct Text {
        const char* titel;
        // Dates are text with the year first and fixed widths, as in "2024  01  02  10:00:00", so
        // sorting them as text sorts them by time. Keep the double blanks, or the order no longer
        // holds.
        const char* geaendert;
        const char* erstellt;
        // The recall list takes texts with T2 above 200, in ascending order; "0" keeps a text out
        // of it.
        const char* t2;
        // The list of important texts takes T3 above 100, so "2025010110" puts a text in and "0"
        // keeps it out.
        const char* t3;
        const char* x1;
        // The value "9" puts a text into the list of Sort_Gemerkt.
        const char* x3;
        // Sort_Haeufigkeit puts higher numbers first and settles ties by title.
        int z1;
        // Sort_Link lists a text only when this holds more than two characters.
        const char* mc;
        const char* body;
    };

    // The three texts of the title-list tests.
    static QList<Text> Drei_Texte()
    {
        // The values make the sort orders differ. By change date the list reads charlie, Bravo,
        // Alpha; by creation date Alpha, Bravo, charlie; by Z1 charlie (2), Alpha (1), Bravo (0).
        // Only Alpha has a T3 above 100. Changing one value can therefore alter the expected order
        // of several modes.
        return {
            {"Alpha", "2024  01  01  10:00:00", "2020  01  03  10:00:00", "0", "2025010110", "0", "0", 1, "", "a"},
            {"Bravo", "2024  01  02  10:00:00", "2020  01  02  10:00:00", "0", "0", "0", "0", 0, "", "b"},
            {"charlie", "2024  01  03  10:00:00", "2020  01  01  10:00:00", "0", "0", "0", "0", 2, "", "c"},
        };
    }

    // Writes the file through a connection of its own, closes that, and only then opens the file
    // the way the program does. An empty list gives a database without texts. Unlike
    // SuchTest::Texte it does not clear sqlite_sequence, so tests should not count on ids starting
    // at 1.
    void Datenbank(const QList<Text>& texte)
    {
        const QString pfad = ordner.datei("test.reza");
        Schema_anlegen(pfad);
        Verbindung v("fixture");
        v.setDatabase(pfad);
        v.Connect();
        // Removes any rows that came with the schema, so the list holds exactly the given texts.
        v.ExecuteDirect("DELETE FROM tText");
        // The first arg call fills %1 to %7, the next puts the number z1 into %8, the last fills
        // %9 and %10. QString reads %10 as marker ten, not as %1 followed by a zero, which is why
        // the body can stand second in the statement. Hint and rubric are the same for each text.
        for (const Text& t : texte)
            v.ExecuteDirect(QString("INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumgeaendert, "
                                    "rDatumerstellt, T2, T3, X1, X3, Z1, MC) VALUES ('%1', '%10', 'h', 1, '%2', '%3', "
                                    "'%4', '%5', '%6', '%7', %8, '%9')")
                                .arg(t.titel, t.geaendert, t.erstellt, t.t2, t.t3, t.x1, t.x3)
                                .arg(t.z1)
                                .arg(t.mc, t.body));
        v.Disconnect();
        Datenbank_oeffnen(pfad);
    }

    QStringList Titel() const { return Gelistete_Titel(); }

    // Declared before pfade, which is built from its path. Members are destroyed in reverse order,
    // so pfade goes first and the folder after it.
    Testordner ordner;
    std::optional<Testpfade> pfade;
    Skript_Dialoge dialoge;
    // Stands at 5 March 2026, 14:07:09, so values derived from the time can be compared exactly.
    Feste_Uhr uhr_fest{QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))};
    Aufruf_Protokoll protokoll;
    Listen_Aufrufe* vorher = nullptr;
};
