// The list window's menus, popups, fold-out strips and overlay panels.
#include "Listen_Fixture.h"

#include "datastore/Datenbank.h"
#include "datastore/Einstellungswerte.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/DatenGrid.h"
#include "platform/Desktop.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "platform/Tafel.h"
#include "texts/F_Text.h"
#include "texts/Form_Alles_Loeschen.h"
#include "texts/Links_Form.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Gives each test a database of two texts, the list window on screen and an empty call log. The
// tests trigger entries, clicks or events and then compare the log, the dialogs shown or the state
// of the controls.
class MenueTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank({
            {"Alpha", "2024  01  01  10:00:00", "2020  01  04  10:00:00", "0", "0", "7", "0", 3, "", "a"},
            {"Bravo", "2024  01  02  10:00:00", "2020  01  03  10:00:00", "0", "0", "8", "0", 5, "", "b"},
        });
        FGrd->show();
        // Cleared last, so that calls logged while the database was opened and the window shown
        // don't count towards a test.
        protokoll.log.clear();
    }
    void TearDown() override
    {
        FGrd->hide();
        // Takes out an opener that a test has installed. The one in the handbook test holds a
        // reference to a local list that is gone by the time this runs.
        Desktop_Oeffner_setzen({});
        ListenTest::TearDown();
    }
    // Finds a menu entry by object name. A missing one is recorded as a failure and returned as
    // null, because an ASSERT can't be used in a function that returns a value. The table tests
    // check for null so that their remaining rows still run.
    static QAction* Punkt(const char* name)
    {
        auto* a = FGrd->findChild<QAction*>(QLatin1String(name));
        if (!a)
            ADD_FAILURE() << "no entry " << name;
        return a;
    }
    // Delivers the event at once, without the event queue. Enter needs a QEnterEvent because
    // handlers may read its position; (2, 2) lies inside the widget, which matters for the corner
    // panels, as they ignore an Enter from outside their area.
    static void Ereignis(QObject* o, QEvent::Type typ)
    {
        if (typ == QEvent::Enter) {
            QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(o, &e);
        } else {
            QEvent e(typ);
            QApplication::sendEvent(o, &e);
        }
    }
    static void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
    // Reads one column straight from the database with a query of its own, so the result doesn't
    // depend on what the lists show. Ordered by title, the first value belongs to Alpha and the
    // second to Bravo.
    QStringList Spalte(const char* spalte) const
    {
        QStringList aus;
        Abfrage q(Form_DB_Init->ZConn1, "pruef");
        q.setSQL(QString("SELECT %1 FROM tText ORDER BY rTitel").arg(spalte));
        q.Open();
        for (int i = 0; i < q.RecordCount(); ++i)
            aus << q.Wert(i, spalte).toString();
        return aus;
    }
};

TEST_F(MenueTest, EntriesCarryTheirCaptionsExactly)
{
    const struct {
        const char* name;
        const char* text;
    } faelle[] = {
        {"Mn_Extras", "|  Extras  |"},
        {"MN_Haupt_Crypt1", "|  Crypt  |"},
        {"Mn_Schluesselworte1", "differenzierte Wortsuche / Schlüsselworte  (Key-Words)"},
        {"Mn_Links1", "Ihre individuelle \"Link-Liste\" aufrufen   [Strg+L]"},
        {"Mn___F19", "F7   Focus auf Haupttextfel"},
        {"Mn___F22", "F10   Hauptmenü  (evtl. via Titelliste)"},
        {"Mn_Shortcuts", "Shortcuts     [Alt+y]"},
        {"MI__DatBk1", "Datenbank-Wechsel / Programmpfade "},
        {"MI_ReadMe1", "ReadMe (Handbuch)                       [F1]"},
        {"MI_ueberZettora1", "über \"Zettora\""},
        {"MI_Programmende1", "Programm beenden  "},
        {"Mn_Aufrufzaehler_rueck", "Reset Aufrufzähler"},
        {"Mn_Schrift_Listenfeld", "... des Fensters \"Datensätze\""},
        {"MN_zh_g", "groß   [Ctrl]+[g]"},
        {"MenCry_CryList1", "Alle verschlüsselten Texte suchen und auflisten  [Strg/Ctrl+F9]"},
        {"MenCry_Cry_geplant1", "Alle zur Verschlüsselung vorgesehenen(!) Texte auflisten"},
        {"MN_Quick_cry", "\"Quick-Crypt\" mit Session-Passwort          [Strg/Ctrl+F8]"},
        {"MN_Sort_alle", "Alle Titel alphabetisch sortiert auflisten   [mittl. Maustaste][Leertaste]"},
        {"MN_Arbeitsblatt_oeffnen", "Arbeitsblatt öffnen    [F12] [bö"},
        {"MN_gem__Titel_aufrufen", "Ihre \"gemerkten Titel\" aufrufen                                         "
                                   "                                       [F9]"},
        {"MN_Alle_Titel_Zeigen", "Alle Listeninhalte zeigen     [mittl.Maustaste]oder[Leertaste]]"},
        {"MN_SWort_dem_akt_Text_zuordnen",
         "Schlagwort dem aktuell aufgerufenem Titel zuordnen           [+]  oder [sz"},
        {"MN_Rubr_zuordnen", "Rubrik dem aktuell aufgerufenen Titel zuordnen  [+] oder[rz"},
        {"MenuItem80", "Liste schließen"},
        {"MN_Titel_zu_SW", "Diesen Text in das Arbeitsblatt legen"},
    };
    // The whole caption is compared, runs of spaces and the shortcut text included, so even a
    // change of spacing fails here.
    for (const auto& f : faelle) {
        if (QAction* a = Punkt(f.name)) {
            EXPECT_EQ(a->text(), QString::fromUtf8(f.text)) << f.name;
        }
    }
}

TEST_F(MenueTest, KeywordPopupKeepsItsOrderWithTheEntriesOfTheKeywordFields)
{
    QStringList namen;
    // Separators have no name to compare and appear as \"-\", so the joined string fixes the
    // grouping as well as the order.
    for (QAction* a : Komponente<QMenu>(FGrd, "PoM_Schlagw")->actions())
        namen << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(namen.join(' '),
              "MN_SWort_dem_akt_Text_zuordnen MN_SWort_dem_akt_Text_loesen MN_SWort_zu_ALLEN_hinzufuegen "
              "MN_SWort_von_ALLEN_loesen - MN_ALLE_SWorte_anzeigen - MN_Texte_zu_SWort_zeigen "
              "Mn_akt_Selektion_mit_Schlagwort MN_Titel_zu_akt_SW_Selektion Mn_erweiterte_SWort_Suche - "
              "MN_SW_neu_eingeben Mn_Schlagw_umbenennen MN_Schlagwort_loeschen - Mn_2_SWorte_zu_1_SWort_verbinden "
              "MN_SWortgruppe_erstellen MN_SWortliste_Speichern");
}

TEST_F(MenueTest, EachEntryRunsItsOperation)
{
    // Taken before the loop, since entries triggered later may change which text is current.
    const QString alpha = Form_DB_Init->QText->AsString("rId");
    // Each expected string is the beginning of a log entry. One that ends in an open bracket
    // leaves the argument free, while one with its arguments written out fixes them too.
    const struct {
        const char* name;
        QStringList erwartet;
    } faelle[] = {
        {"MI_TTips1", {"Tooltips_umschalten"}},
        {"Mn___F17", {"Tooltips_umschalten"}},
        {"MN_Assoz_Extra1", {"Assoziative_Suche_aufrufen"}},
        {"Mn_akt_sel_Txt_abspeichern1", {"Aktuellen_Text_exportieren(Gespeicherte_Zeile)"}},
        {"MN_Text_drucken", {"Aktuellen_Text_exportieren(Textfenster)"}},
        {"Mn_Alle_sel_abspeichern1", {"Auswahl_exportieren"}},
        {"MN_Text_Sicherheitskopie", {"Text_duplizieren"}},
        {"Mn___F14", {"Texte_neu_abfragen(3,0,0)"}},
        {"Mn___F15", {"Texte_neu_abfragen(4,0,0)"}},
        {"Mn___F21", {"Texte_neu_abfragen(11,0,0)"}},
        {"Mn___F23", {"Texte_neu_abfragen(0,0,0)"}},
        {"Mn___F18", {"Neueingabe_Maske_zeigen"}},
        {"MN_AltH", {"Haupttext_Focus_geben"}},
        {"Mn___AltY", {"Mache_Shortcut_visible"}},
        {"Mn_Shortcuts", {"Mache_Shortcut_visible"}},
        {"Mn___F24", {"Arbeitsblatt_oeffnen_nn(" + alpha + ")"}},
        {"MN_Titel_zu_SW", {"Arbeitsblatt_oeffnen_nn("}},
        {"MI_Programmende1", {"Programm_beenden"}},
        {"MenCry_CryList1", {"PGP_Texte_auflisten", "Datensatz_anzeigen(Teilweise)"}},
        {"MN_Alph2", {"Texte_neu_abfragen(0,0,0)", "Text_finden_ID(" + alpha + ",Melden)"}},
        {"MN_Aufrufhaeufigkeit", {"Texte_neu_abfragen(6,0,0)"}},
        {"MN_Zeit_letzter_Aufruf", {"Texte_neu_abfragen(7,0,0)"}},
        {"MN_Sel_Gemerkte_Titel_nur1", {"Text_merken"}},
        {"MN_Sel_Gemerkte_Titel", {"Auswahl_merken"}},
        {"MN_aktuellen_Titel_aus_gemerkten_Titeln_loeschen", {"Text_nicht_mehr_merken"}},
        {"MN_Liste_GemTitel__loeschen", {"Gemerkte_zuruecksetzen"}},
        {"Mn_Mit_Recall_versehen", {"Recall_setzen"}},
        {"MN___Recall_entfernen", {"Recall_loeschen"}},
        {"MN___Als_Wichtig_Kennzeichnen", {"Text_markieren"}},
        {"MN___Als_wichtig_entfernen", {"Markierung_loeschen"}},
        {"MN_Alle_Titel_Zeigen", {"Alle_Texte_laden"}},
        {"Mn_txt_loeschen", {"Text_loeschen("}},
        {"MN_ALLE_SWorte_anzeigen", {"Schlagworte_laden_und_finden()"}},
        {"MN_Texte_zu_SWort_zeigen", {"Texte_zum_Schlagwort(", "Datensatz_anzeigen(Teilweise)"}},
        {"MN_SWort_dem_akt_Text_zuordnen", {"Schlagwort_zuordnen("}},
        {"MN_Text_zu_Rubr_Such", {"Texte_zur_Rubrik", "Datensatz_anzeigen(Teilweise)"}},
        {"MenuItem78", {"Texte_der_Gruppe", "Datensatz_anzeigen(Teilweise)"}},
        {"Mn_gelbes_SW_loesen", {"SchlagwortvonGruppeloesen_n"}},
        {"MN_Text_Aufrufen", {"Alle_Texte_laden", "Text_finden_ID(", "Datensatz_anzeigen(Teilweise)"}},
        {"MN_Default", {"Font_Anzeige"}},
    };
    for (const auto& f : faelle) {
        protokoll.log.clear();
        QAction* a = Punkt(f.name);
        if (!a)
            continue;
        a->trigger();
        int i = 0;
        // Looks for the expected calls in their order and lets others stand between them. i moves
        // on only when the call it waits for turns up: with PGP_Texte_auflisten and
        // Datensatz_anzeigen expected, the reverse order in the log would stop at 1 instead of 2.
        for (const QString& eintrag : protokoll.log)
            if (i < f.erwartet.size() && eintrag.startsWith(f.erwartet[i]))
                ++i;
        EXPECT_EQ(i, f.erwartet.size()) << f.name << ": " << protokoll.log.join(" | ").toStdString();
    }
    // Holds for the whole table: none of the entries may have raised an error dialog.
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
}

TEST_F(MenueTest, EntriesThatShowAWindowShowIt)
{
    // Fixes the text window's place, because the delete window is expected 50 to the right of it
    // and 40 below, at (150, 100).
    F_Text->move(100, 60);
    const struct {
        const char* name;
        QWidget* fenster;
    } faelle[] = {{"Mn_Links1", Links_Form}, {"Mn___F16", Links_Form}, {"Mn_Loeschfunktion1", Form_Alles_Loeschen}};
    for (const auto& f : faelle) {
        // Hidden first, so that being visible afterwards comes from the entry. Links_Form is
        // opened by two rows and would otherwise still be open for the second.
        f.fenster->hide();
        Punkt(f.name)->trigger();
        EXPECT_TRUE(f.fenster->isVisible()) << f.name;
    }
    EXPECT_EQ(Form_Alles_Loeschen->pos(), QPoint(150, 100));

    Form_Haeufige_Suchworte->hide();
    Komponente<QPushButton>(FGrd, "Bt_Diff_Wortsuche_Menue")->click();
    EXPECT_TRUE(Form_Haeufige_Suchworte->isVisible());
    Form_Haeufige_Suchworte->hide();
    Punkt("Mn_Schluesselworte1")->trigger();
    EXPECT_TRUE(Form_Haeufige_Suchworte->isVisible());
    Form_Haeufige_Suchworte->hide();
}

TEST_F(MenueTest, ResetsWriteWithoutQuestion)
{
    Punkt("Mn_Historie_rueck")->trigger();
    // The history reset clears X1 and must leave the call counts in Z1 at the 3 and 5 from SetUp.
    EXPECT_EQ(Spalte("X1"), QStringList({"0", "0"}));
    EXPECT_EQ(Spalte("Z1"), QStringList({"3", "5"}));
    Punkt("Mn_Aufrufzaehler_rueck")->trigger();
    EXPECT_EQ(Spalte("Z1"), QStringList({"0", "0"}));
    EXPECT_EQ(Spalte("X2"), QStringList({"0", "0"}));
    EXPECT_TRUE(protokoll.log.isEmpty()) << "the lists stay as they are";
    // Z1 is already 0 here, so this step shows only that this entry reloads the lists, which the
    // two before it don't.
    Punkt("MN_Haeufigkeit_auf_0")->trigger();
    EXPECT_EQ(protokoll.log, QStringList({"Alle_Texte_laden"}));
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST_F(MenueTest, GeneratorPathIsShownBeforeEveryStartAndAFailedStartIsReported)
{
    const Testpfade pfade(ordner.pfad());
    const QString programm = Programmordner + "Vardex";
    // There is no program file in the test folder yet, so the path message is followed by one
    // error that names the path.
    Punkt("MN_KeyGenerator")->trigger();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"\"Zettora\" erwartet das Programm-File hier:\n\r" + programm}));
    ASSERT_EQ(dialoge.fehler().size(), 1);
    EXPECT_TRUE(dialoge.fehler()[0].contains(programm));

    QFile f(programm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    // Closed before the start: the content has to be on disk, and Linux refuses to run a file that
    // is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Drops the messages of the failed start, so that the count below is for the second one alone.
    dialoge.protokoll.clear();
    Punkt("MN_KeyGenerator")->trigger();
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.fehler().isEmpty());
}

TEST_F(MenueTest, HandbookOpensThroughTheDesktopHandler)
{
    QStringList geoeffnet;
    // Returning true reports the file as opened. Nothing is really opened, so the folder /prg/
    // doesn't have to exist.
    Desktop_Oeffner_setzen([&](const QString& z) {
        geoeffnet << z;
        return true;
    });
    const Testpfade pfade("/prg/");
    Punkt("MI_ReadMe1")->trigger();
    Punkt("Mn___F13")->trigger();
    EXPECT_EQ(geoeffnet, QStringList({"/prg/REZA_Handbuch.pdf", "/prg/REZA_Handbuch.pdf"}));
}

TEST_F(MenueTest, TextsMarkedForEncryptionAreCountedOrAllTextsComeBack)
{
    // Logs the query like its base class but returns a number the test can set, which is how the
    // entry learns how many texts were found.
    struct Zaehlend : Aufruf_Protokoll {
        int n = 0;
        int Texte_neu_abfragen(Listenmodus m, int id, const QString& l) override
        {
            Aufruf_Protokoll::Texte_neu_abfragen(m, id, l);
            return n;
        }
    } zaehlend;
    Listen_Aufrufe_setzen(&zaehlend);
    Punkt("MenCry_Cry_geplant1")->trigger();
    zaehlend.n = 2;
    Punkt("MenCry_Cry_geplant1")->trigger();
    // Put back before the checks, because a failing ASSERT leaves the test at once and the local
    // object would stay installed after its end.
    Listen_Aufrufe_setzen(&protokoll);
    EXPECT_EQ(zaehlend.log, QStringList({"Texte_neu_abfragen(10,0,0)", "Texte_neu_abfragen(10,0,0)"}));
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("Es wurden keine Texte gefunden"));
    EXPECT_TRUE(dialoge.meldungen()[1].startsWith("Sie haben 2 Text(e)\r\n"));
}

TEST_F(MenueTest, FocusItemsColourTheirList)
{
    const struct {
        const char* name;
        QWidget* liste;
    } faelle[] = {{"MN_AltT", Komponente<DatenGrid>(FGrd, "DBGridTitel")},
                  {"MN_AltS", Komponente<DatenGrid>(FGrd, "DBGridSchlagwort")},
                  {"MN_AltR", Komponente<DatenGrid>(FGrd, "DBGridRubrik")}};
    // Each list is looked at right after its own entry, so the test says nothing about the colours
    // of the lists before it.
    for (const auto& f : faelle) {
        Punkt(f.name)->trigger();
        EXPECT_EQ(f.liste->palette().color(QPalette::Base), Farbe(Farbe_Menue_Fokus)) << f.name;
        EXPECT_EQ(f.liste->palette().color(QPalette::Text), Farbe(Farbe_Menue_Fokus_Schrift)) << f.name;
    }
}

TEST_F(MenueTest, StripsFoldOutOneAtATimeAndOpenTheirPanels)
{
    Tafel* recall = Komponente<Tafel>(FGrd, "Pn_Recall_erstellen_Klapp");
    Tafel* gemerkt = Komponente<Tafel>(FGrd, "Pn_gemerkteTitel_zeigen");
    Ereignis(recall, QEvent::Enter);
    EXPECT_EQ(recall->width(), 200);
    EXPECT_EQ(recall->text(), "Meine Recalls");
    Ereignis(recall, QEvent::Leave);
    // recall is measured only after the pointer has entered the second strip. By then it must be
    // folded, whether leaving it or entering the other one did that.
    Ereignis(gemerkt, QEvent::Enter);
    EXPECT_EQ(recall->width(), 10);
    EXPECT_EQ(recall->text(), "");
    EXPECT_EQ(gemerkt->width(), 200);
    EXPECT_EQ(gemerkt->text(), "\"gemerkte Liste\"");
    FGrd->Alles_einklappen();
    EXPECT_EQ(gemerkt->width(), 10);

    // The same help panel opens in two places: at x = 225 from the strip and at x = 90 from the
    // menu entry below.
    Klick(gemerkt);
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Hilfe_gemerkte_Liste")->isVisible());
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Hilfe_gemerkte_Liste")->pos(), QPoint(225, 75));
    QTest::keyClicks(Komponente<QPlainTextEdit>(FGrd, "MM_Hilfe_gemerkte_Liste"), "Notiz");
    EXPECT_TRUE(Komponente<QPlainTextEdit>(FGrd, "MM_Hilfe_gemerkte_Liste")->toPlainText().contains("Notiz"))
        << "the help memo is editable";
    Punkt("Mn_gem_Liste_Hilfe")->trigger();
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Hilfe_gemerkte_Liste")->pos(), QPoint(90, 75));
    // Adding the selection is logged as Auswahl_merken and must leave the panel open.
    Komponente<QPushButton>(FGrd, "Bt_ges_selekt_hinzufuegen")->click();
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Hilfe_gemerkte_Liste")->isVisible()) << "only its close button hides it";
    Komponente<QPushButton>(FGrd, "Bt_gem_Liste_Ende")->click();
    EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_Hilfe_gemerkte_Liste")->isVisible());

    Klick(recall);
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn___Recall_Wahl")->isVisible());
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn___Recall_Wahl")->pos(), QPoint(50, 30));
    Komponente<QPushButton>(FGrd, "Bt_Recall__aufrufen")->click();
    Klick(Komponente<Tafel>(FGrd, "Pn__Arbeitsblatt_oeffnen"));
    // The log has been growing since SetUp, so the filter keeps just the calls that begin with one
    // of these words. Their order is the order of the clicks above.
    EXPECT_EQ(protokoll.log.filter(QRegularExpression("^(Auswahl|Texte|Recall|Arbeits)")),
              QStringList({"Auswahl_merken", "Texte_neu_abfragen(4,0,0)", "Recall_Liste_zu_Beginn_zeigen_n",
                           "Arbeitsblatt_oeffnen_nn(" + Form_DB_Init->QText->AsString("rId") + ")"}));
}

TEST_F(MenueTest, PanelHalfOfASortPairAndCornerPanelsAct)
{
    // The panel and the button of a sort pair are separate widgets, and a click on either has to
    // run the same query.
    Klick(Komponente<QWidget>(FGrd, "Pn_SortAlter__Titel_F2"));
    Klick(Komponente<QPushButton>(FGrd, "Bt_SortAlter_Titel_F2"));
    Ereignis(Komponente<QWidget>(FGrd, "Pn_Schlagwort_Anwahl_MOuse_control"), QEvent::Enter);
    // A second Enter without a Leave in between opens the popup again; repeats are not suppressed.
    Ereignis(Komponente<QWidget>(FGrd, "Pn_Schlagwort_Anwahl_MOuse_control"), QEvent::Enter);
    Ereignis(Komponente<QWidget>(FGrd, "Pn_Rubrik_Anwahl_MOuse_control"), QEvent::Enter);
    EXPECT_EQ(protokoll.log, QStringList({"Texte_neu_abfragen(2,0,0)", "Texte_neu_abfragen(2,0,0)",
                                          "Popup(PoM_Schlagw)", "Popup(PoM_Schlagw)", "Popup(PoM_Rubrik)"}));
}

TEST_F(MenueTest, CornerPanelsCoverNoRowAndOpenTheirPopupOnlyUnderThePointer)
{
    for (QWidget* ecke : {Komponente<QWidget>(FGrd, "Pn_Text_Anwahl_MOuse_control"),
                          Komponente<QWidget>(FGrd, "Pn_Schlagwort_Anwahl_MOuse_control"),
                          Komponente<QWidget>(FGrd, "Pn_Rubrik_Anwahl_MOuse_control")}) {
        auto* liste = static_cast<DatenGrid*>(ecke->parentWidget());
        // The viewport and the corner panel are both children of the grid, so their geometries
        // share one coordinate system and can be compared directly.
        EXPECT_FALSE(liste->viewport()->geometry().intersects(ecke->geometry()))
            << ecke->objectName().toStdString() << " covers the rows at " << liste->viewport()->geometry().y();
    }
    // The pointer entering from the panel's edge onto the list beside it.
    QWidget* ecke = Komponente<QWidget>(FGrd, "Pn_Text_Anwahl_MOuse_control");
    // The point lies 5 pixels beyond the right edge of the panel. An Enter with such a position
    // must not open the popup, while the one at (2, 2) after it must.
    QEnterEvent daneben(QPointF(ecke->width() + 5, 5), QPointF(), QPointF());
    QApplication::sendEvent(ecke, &daneben);
    EXPECT_TRUE(protokoll.log.isEmpty()) << protokoll.log.join(' ').toStdString();
    Ereignis(ecke, QEvent::Enter);
    EXPECT_EQ(protokoll.log, QStringList({"Popup(PoM_Titel)"}));
}

TEST_F(MenueTest, AboutPanelGoesWhenThePointerEntersTheWindowOrLeavesIt)
{
    // A point of the list window's own surface, between its controls.
    QPoint frei(-1, -1);
    // Tries every second pixel until childAt returns the client area itself, meaning that no other
    // control lies there. Both loops stop at the first hit, and x stays -1 if there is none.
    for (int y = 30; y < FGrd->height() && frei.x() < 0; y += 2)
        for (int x = 0; x < FGrd->width() && frei.x() < 0; x += 2)
            if (FGrd->childAt(x, y) == Komponente<QWidget>(FGrd, "Klient"))
                frei = QPoint(x, y);
    ASSERT_GE(frei.x(), 0);
    // Each of the four events hides the panel, but only the pointer entering the list window also
    // saves the link.
    const struct {
        QObject* ziel;
        QEvent::Type typ;
        bool link_gespeichert;
    } faelle[] = {{FGrd, QEvent::Enter, true},
                  {F_Text, QEvent::Enter, false},
                  {Komponente<QPlainTextEdit>(FGrd, "MemAboutZtt"), QEvent::Leave, false},
                  {Komponente<QWidget>(FGrd, "Pn_About_Zettora"), QEvent::FocusOut, false}};
    for (const auto& f : faelle) {
        protokoll.log.clear();
        // Opened again for every row, because the event of the row before has hidden it.
        Punkt("MI_ueberZettora1")->trigger();
        ASSERT_TRUE(Komponente<QWidget>(FGrd, "Pn_About_Zettora")->isVisible());
        EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_About_Zettora")->pos(), QPoint(5, 5));
        if (f.typ == QEvent::FocusOut) {
            QFocusEvent e(QEvent::FocusOut);
            QApplication::sendEvent(f.ziel, &e);
        } else if (f.ziel == FGrd) {
            // Sent with the free point found above instead of through Ereignis, since the position
            // decides: entering over the panel leaves it open, as the next test shows.
            QEnterEvent e(frei, frei, FGrd->mapToGlobal(frei));
            QApplication::sendEvent(FGrd, &e);
        } else {
            Ereignis(f.ziel, f.typ);
        }
        EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_About_Zettora")->isVisible()) << f.ziel->objectName().toStdString();
        EXPECT_EQ(protokoll.log.contains("Link_speichern"), f.link_gespeichert);
    }
}

TEST_F(MenueTest, AboutPanelChosenWithTheMouseStaysWhenItsMenuCloses)
{
    F_Text->hide(); // not under the menu
    QAction* punkt = Punkt("MI_ueberZettora1");
    // The menu is reached as the parent of its action. The cast gives null if the parent is
    // something else, and the ASSERT then ends the test.
    auto* menue = qobject_cast<QMenu*>(punkt->parent());
    ASSERT_TRUE(menue);
    menue->popup(FGrd->mapToGlobal(QPoint(20, 24)));
    // A click sent before the menu is on screen could miss the entry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    const QPoint ort = menue->actionGeometry(punkt).center();
    QCursor::setPos(menue->mapToGlobal(ort));
    QTest::mouseClick(menue, Qt::LeftButton, {}, ort);
    // The menu may close only once events are processed, so the test waits for it before it sends
    // the Enter.
    ASSERT_TRUE(QTest::qWaitFor([menue] { return !menue->isVisible(); }));
    // The window is entered again where the menu was: over the panel.
    const QPoint unter_dem_menue = FGrd->mapFromGlobal(menue->mapToGlobal(ort));
    QEnterEvent e(unter_dem_menue, unter_dem_menue, FGrd->mapToGlobal(unter_dem_menue));
    QApplication::sendEvent(FGrd, &e);
    // Lets calls that were queued run first, so that a delayed hiding of the panel would be
    // noticed.
    QApplication::processEvents();
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_About_Zettora")->isVisible());
    // The window outlives the test, so the panel is closed for those that follow.
    Komponente<QWidget>(FGrd, "Pn_About_Zettora")->hide();
}

TEST_F(MenueTest, SizeEditsTakeDigitsOnlyAndAnEmptyEditChangesNothing)
{
    QLineEdit* knopf = Komponente<QLineEdit>(FGrd, "Ed_Neue_Button_Groesse");
    QLineEdit* texte = Komponente<QLineEdit>(FGrd, "Ed_Neue_Texte_Groesse");
    knopf->clear();
    // The letter and the minus sign are dropped one by one, which leaves 14. Backspace still has
    // to work and takes it to 1.
    QTest::keyClicks(knopf, "1a-4");
    EXPECT_EQ(knopf->text(), "14");
    QTest::keyClick(knopf, Qt::Key_Backspace);
    EXPECT_EQ(knopf->text(), "1");

    const QFont vorher = Komponente<QPushButton>(FGrd, "Bt_Default_uebernehmen")->font();
    texte->clear();
    // One field holds 1 and the other is empty: that gives one error, and the font must stay as it
    // was, so the valid half is not applied alone.
    Komponente<QPushButton>(FGrd, "Bt_Neue_Groessen_uebernehmen")->click();
    ASSERT_EQ(dialoge.fehler().size(), 1);
    EXPECT_EQ(Komponente<QPushButton>(FGrd, "Bt_Default_uebernehmen")->font(), vorher);

    // Sets both fields to a value of their own first, so that the defaults read below must come
    // from the button.
    knopf->setText("3");
    texte->setText("3");
    Komponente<QPushButton>(FGrd, "Bt_Default_uebernehmen")->click();
    EXPECT_EQ(knopf->text(), QString::number(Standardgroesse_Buttontexte));
    EXPECT_EQ(texte->text(), QString::number(Standardgroesse_Texte));

    Punkt("Mn__Bedienelemente")->trigger();
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Bedienelemente_rot")->isVisible());
    Komponente<QPushButton>(FGrd, "Bt_Textgroesse_Ende")->click();
    EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_Bedienelemente_rot")->isVisible());
}

} // namespace
