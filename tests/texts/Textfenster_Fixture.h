// A text window over a small database in a temporary folder, with a fixed
// clock, scripted dialogs and all the other windows it touches.
#pragma once

#include "crypto/Form_cry_Maske.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Komponente.h"
#include "platform/Uhr.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "support/Arbeitsanzeige_Beobachter.h"
#include "support/Feste_Uhr.h"
#include "support/Klick.h"
#include "support/Skript_Dialoge.h"
#include "support/Test_Text_ID.h"
#include "support/Testeinstellungen.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

// The text window as the active one. The offscreen platform keeps a hidden
// window as its focus window, so showing that window again does not make it
// active by itself.
inline void Textfenster_aktivieren()
{
    F_Text->show();
    F_Text->activateWindow();
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == F_Text; }, 200))
        QApplication::setActiveWindow(F_Text);
    ASSERT_EQ(QApplication::activeWindow(), F_Text);
}

class TextfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        startwerte();
        liste = FGrd;
        krypto = Form_cry_Maske;
        krypto->hide();
        Form_Arbbla->hide();
        Form_Arbbla->Arbeitsblatt_leeren();

        const QString pfad = ordner.datei("t.reza");
        Schema_anlegen(pfad);
        Datenbank_oeffnen(pfad);
        // rID 2..4 after the default text (rID 1).
        text_anlegen("Alpha", "Erster Text", "h1", "http://a.example");
        text_anlegen("Beta", "Zweiter Text", "h2", "");
        text_anlegen("Gamma", "Dritter Text", "h3", "");
        Alle_Texte_laden();
        text_id.emplace(QString());
        zeige("2");

        sqlite3_trace_v2(Form_DB_Init->ZConn1->handle(), SQLITE_TRACE_STMT, &TextfensterTest::mitschreiben, this);
    }

    void TearDown() override
    {
        sqlite3_trace_v2(Form_DB_Init->ZConn1->handle(), 0, nullptr, nullptr);
        Form_Arbbla->hide();
        Form_Arbbla->Arbeitsblatt_leeren();
        Form_DB_Init->ZConn1->Disconnect();
        Programmzustand_zuruecksetzen();
    }

    // The shared state this fixture starts from: the start values, the files
    // of its folder, no handbook reminder and no text shown.
    void startwerte()
    {
        einstellungen.reset();
        text_id.reset();
        Programmzustand_zuruecksetzen();
        pfade.emplace(ordner.pfad());
        einstellungen.emplace([](Einstellungswerte& e) { e.Handbuch_aktuell = true; });
        text_id.emplace(QString());
    }

    static int mitschreiben(unsigned, void* ctx, void* p, void*)
    {
        auto* self = static_cast<TextfensterTest*>(ctx);
        self->anweisungen << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        self->cursor.notieren(self->anweisungen.last());
        return 0;
    }

    // The statements that stored title and body.
    QStringList textupdates() const { return anweisungen.filter("rTitel= :aTitel"); }

    void text_anlegen(const QString& titel, const QString& text, const QString& hinweis, const QString& link)
    {
        Abfrage q(Form_DB_Init->ZConn1, "anlegen");
        q.setSQL("INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T2, T3, "
                 "X1, X3, Z1, MC) VALUES (:t, :x, :h, 1, '2020  01  01  10:00:00', '2020  01  02  10:00:00', '0', '0', "
                 "'0', '0', 3, :l)");
        q.ParamByName("t", titel);
        q.ParamByName("x", text);
        q.ParamByName("h", hinweis);
        q.ParamByName("l", link);
        q.ExecSQL();
    }

    // Moves the title list to the text and runs the display hook, as the list window does.
    void zeige(const QString& id)
    {
        ASSERT_TRUE(Form_DB_Init->QText->Locate("rID", id));
        Datensatz_anzeigen(Anzeige::Teilweise);
    }

    // Shows the text and opens the worksheet on it from the text window's menu.
    void arbeitsblatt_oeffnen(const QString& id)
    {
        zeige(id);
        Komponente<QAction>(F_Text, "MN_Arbeitsblatt")->trigger();
        ASSERT_EQ(Form_Arbbla->Offene_Text_ID(), id);
    }

    // The title list shows only these texts, as after a search.
    void auswahl(const QStringList& ids)
    {
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID IN (" + ids.join(",") + ") ORDER BY UPPER(rTitel)");
        q->Open();
        Datensatz_anzeigen(Anzeige::Teilweise);
    }

    QString wert(const QString& sql)
    {
        Abfrage q(Form_DB_Init->ZConn1, "pruef");
        q.setSQL(sql);
        q.Open();
        return q.FieldByName(q.Felder().value(0)).toString();
    }
    QString spalte(const QString& feld, const QString& id)
    {
        return wert("SELECT " + feld + " FROM tText WHERE rID = " + id);
    }

    QColor farbe(QWidget* w) const { return w->palette().color(QPalette::Window); }
    QColor gespeichert_liste() const { return farbe(Komponente<Tafel>(liste, "Pn_Gespeichert")); }

    Feste_Uhr uhr_fest;
    Skript_Dialoge dialoge;
    Testordner ordner;
    std::optional<Testpfade> pfade;
    std::optional<Testeinstellungen> einstellungen;
    std::optional<Test_Text_ID> text_id;
    TFGrd* liste = nullptr;
    QWidget* krypto = nullptr;
    QStringList anweisungen;
    // The cursor shown at each of them.
    Cursor_Protokoll cursor;
};
