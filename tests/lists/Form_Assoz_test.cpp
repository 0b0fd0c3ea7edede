// The associative search window over a small database: the searches and
// their marks, statistics and messages, the memo and its file, the keys.
#include "Listen_Fixture.h"

#include "lists/Form_Assoz.h"
#include "platform/Anweisung.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "support/Schreibgrenze.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

// Records each transient message with its colour and time while it is shown.
class Meldungs_Uhr final : public Uhr {
public:
    // Installs itself as the clock on construction, so a local object is enough; the destructor
    // puts the earlier clock back at the end of the scope, even when an ASSERT leaves the test
    // early.
    Meldungs_Uhr() { Uhr_setzen(this); }
    ~Meldungs_Uhr() override { Uhr_setzen(vorher); }
    QStringList meldungen;
    QDateTime jetzt() const override { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); }
    // Constant ticks: a duration measured as the difference of two calls is 0.
    qint64 ticks() const override { return 0; }
    // Returns at once instead of sleeping, so the tests don't spend the display time. Each entry
    // has the form text|colour|milliseconds, for example "Die linke Liste ist leer!|" + colour +
    // "|1000".
    void warten(int ms) override
    {
        // Other waits (the fallback's flash) show no message.
        const auto tafeln = Form_Assoz->findChildren<QLabel*>("Pn_Ztt_Ass_Meldung");
        // findChildren lists siblings in the order they were added, so last() takes the newest
        // label should an older one still exist.
        if (!tafeln.isEmpty())
            meldungen << QString("%1|%2|%3")
                             .arg(tafeln.last()->text())
                             .arg(tafeln.last()->palette().color(QPalette::Window).name())
                             .arg(ms);
    }

private:
    // A default member initialiser runs before the constructor body, so this still captures the
    // previous clock. Assigned after Uhr_setzen(this) it would point to this object, and the
    // destructor would restore a dead clock.
    Uhr* const vorher = &uhr();
};

// Gives the "#rrggbb" text that QColor::name() yields, the same form that warten() records, so
// expectations can be joined as strings.
QString Farbname(quint32 bbggrr) { return Farbe(bbggrr).name(); }

// Drives the window through its real widgets, looked up by object name, and reads results back
// from labels, palettes, the database and the memo's file. Tests fill the lists directly, choose
// the active one with Zeigen() and then click or press a key.
class AssozTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        // The expected hits depend on which words these rows share: "Garten" occurs in Haus and
        // Villa, "Haus" in the same two, "Biss" in Biss and, ignoring case, in bisschen, "Rom" in
        // Reise alone. Changing a row means checking the result tables of the tests.
        Datenbank({
            {"Haus", "", "", "0", "0", "0", "0", 0, "", "mit Garten und Miete"},
            {"Villa", "", "", "0", "0", "0", "0", 0, "", "Haus mit Garten"},
            {"Biss", "", "", "0", "0", "0", "0", 0, "", "ein Biss"},
            {"bisschen", "", "", "0", "0", "0", "0", 0, "", "etwas"},
            {"Reise", "", "", "0", "0", "0", "0", 0, "", "nach Rom"},
            {"Leer", "", "", "0", "0", "0", "0", 0, "", "nichts"},
        });
        f = Form_Assoz;
        memo = Komponente<QPlainTextEdit>(f, "Memo_Assoz_Worteingabe");
        links = Komponente<QListWidget>(f, "Assoz_Liste_li");
        rechts = Komponente<QListWidget>(f, "Assoz_Liste_re");
        memo->setPlainText("Haus,Garten,");
        links->clear();
        rechts->clear();
        // Each test starts with the left list active.
        Zeigen(links);
        // Cleared last, so that the calls caused by the setup don't appear in a test's log.
        protokoll.log.clear();
    }
    void TearDown() override
    {
        f->hide();
        ListenTest::TearDown();
    }
    // The window's real controls.
    QPushButton* knopf(const char* name) const { return Komponente<QPushButton>(f, name); }
    QLabel* wert(const char* name) const { return Komponente<QLabel>(f, name); }
    QWidget* teil(const char* name) const { return Komponente<QWidget>(f, name); }
    QColor Hintergrund(const char* name) const { return teil(name)->palette().color(QPalette::Window); }
    // The mouse enters a list: it becomes the active one.
    void Zeigen(QListWidget* l)
    {
        // The event is built by hand, so no real pointer has to move. sendEvent delivers it
        // synchronously: the list is already active when Zeigen() returns.
        QEnterEvent rein(QPointF(5, 5), QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(l, &rein);
    }
    // A combination of both lists through its key (it works while its button is disabled),
    // the OR of the active list through its button.
    void Verknuepfen(Assoz_Verknuepfung op, QWidget* in)
    {
        // Here the parameter in is not used: the button acts on whichever list Zeigen() made
        // active. For the other operations in is the widget that receives the key.
        if (op == Assoz_aktive_Liste)
            knopf("Bt_Liste_alle_oder")->click();
        else
            QTest::keyClick(in,
                            op == Assoz_ODER  ? Qt::Key_O
                            : op == Assoz_UND ? Qt::Key_U
                                              : Qt::Key_N,
                            Qt::ControlModifier);
    }
    // Replaces the entries by the words wrapped in bars, the form the window itself gives them
    // when a memo line is clicked. The first word becomes the highlighted one; with an empty word
    // list there is no row to highlight.
    void Liste(QListWidget* l, const QStringList& woerter)
    {
        l->clear();
        for (const QString& w : woerter)
            l->addItem("|" + w + "|");
        l->setCurrentRow(0);
    }
    // Counts texts carrying a 'z' in at least one of the four mark columns; a text marked in
    // several columns counts once.
    int Markiert()
    {
        Anweisung a(*Form_DB_Init->ZConn1,
                    "SELECT COUNT(*) FROM tText WHERE Y1 = 'z' OR Y2 = 'z' OR Y3 = 'z' OR Y4 = 'z'");
        // COUNT(*) without GROUP BY yields exactly one row, so a single step is enough.
        a.schritt();
        return int(a.ganzzahl(0));
    }
    // Read without text mode, so line ends are compared exactly as stored. A file that can't be
    // opened gives "<fehlt>", which differs from an empty file.
    QString Datei() const
    {
        QFile d(Datei_Assoz);
        return d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : QString("<fehlt>");
    }
    // The line number counts from 0. The text cursor is placed first and then just the release is
    // sent, so cursor and mouse position both point at the wanted line.
    void Memo_Zeile_anklicken(int zeile)
    {
        QPlainTextEdit* m = memo;
        m->setTextCursor(QTextCursor(m->document()->findBlockByNumber(zeile)));
        // cursorRect() is in viewport coordinates, and a text edit takes its mouse events through
        // the viewport; position and receiver therefore both refer to it and not to the memo.
        const QPointF p = m->cursorRect().center();
        QMouseEvent los(QEvent::MouseButtonRelease, p, m->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(m->viewport(), &los);
    }
    QStringList Eintraege(QListWidget* l) const
    {
        QStringList aus;
        for (int i = 0; i < l->count(); ++i)
            aus << l->item(i)->text();
        return aus;
    }

    // Looked up again in SetUp() for each test; the fixture hides the window but does not delete
    // these widgets.
    TForm_Assoz* f = nullptr;
    QPlainTextEdit* memo = nullptr;
    QListWidget *links = nullptr, *rechts = nullptr;
};

// The whole database in display order, ignoring case ("bisschen" before "Haus"). It also stands
// for the fallback, which lists all texts when a search finds nothing.
const QStringList Alle = {"Biss", "bisschen", "Haus", "Leer", "Reise", "Villa"};

} // namespace

TEST_F(AssozTest, SearchesListTheirHitsCountTheirWordsAndLeaveMarksOnlyWhenCombined)
{
    // Einzeln searches the highlighted word, Oder goes through Verknuepfen(), and Kette presses
    // the button that narrows the result word by word.
    enum Art { Einzeln, Oder, Kette };
    // Words within a list are joined by OR before two lists are combined. "left AND right": Haus
    // hits {Haus, Villa}, Miete or Garten hits {Haus, Villa}, so both remain. "left NOT right":
    // Biss hits {Biss, bisschen}, and bisschen is taken away, leaving Biss.
    const struct {
        const char* name;
        QStringList links, rechts;
        // 0 makes the left list active, 1 the right one.
        int aktiv;
        Art art;
        Assoz_Verknuepfung op;
        QStringList titel;
        // The words really searched, not the words listed. "word" has two entries but searches the
        // highlighted one: 1. "chain without hit" has three, but after Haus the word Rom leaves no
        // text, so the chain stops at 2 and Miete is not counted.
        int suchworte;
        // The OR family leaves its marks in the database, even when the combination finds nothing;
        // single word and chain leave none.
        bool markiert;
    } faelle[] = {
        {"word", {"Garten", "Biss"}, {}, 0, Einzeln, Assoz_aktive_Liste, {"Haus", "Villa"}, 1, false},
        {"word in a hint", {}, {"Rom"}, 1, Einzeln, Assoz_aktive_Liste, {"Reise"}, 1, false},
        {"OR left", {"Miete", "Reise"}, {"Biss"}, 0, Oder, Assoz_aktive_Liste, {"Haus", "Reise"}, 2, true},
        {"OR right", {"Miete"}, {"Rom", "Biss"}, 1, Oder, Assoz_aktive_Liste, {"Biss", "bisschen", "Reise"}, 2, true},
        {"left OR right", {"Miete", "etwas"}, {"Rom"}, 0, Oder, Assoz_ODER, {"bisschen", "Haus", "Reise"}, 3, true},
        {"left AND right", {"Haus"}, {"Miete", "Garten"}, 1, Oder, Assoz_UND, {"Haus", "Villa"}, 3, true},
        {"left NOT right", {"Biss"}, {"bisschen"}, 0, Oder, Assoz_NICHT, {"Biss"}, 2, true},
        {"AND without common text", {"Biss"}, {"Rom"}, 0, Oder, Assoz_UND, Alle, 2, true},
        {"chain", {"Haus", "Garten", "Miete"}, {}, 0, Kette, Assoz_aktive_Liste, {"Haus"}, 3, false},
        {"chain of the right list", {}, {"garten", "haus"}, 1, Kette, Assoz_aktive_Liste, {"Haus", "Villa"}, 2, false},
        {"chain without hit", {"Haus", "Rom", "Miete"}, {}, 0, Kette, Assoz_aktive_Liste, Alle, 2, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        Liste(links, c.links);
        Liste(rechts, c.rechts);
        QListWidget* aktiv = c.aktiv == 1 ? rechts : links;
        Zeigen(aktiv);
        // The label belongs to the main window and would otherwise carry the warning of one case
        // into the next.
        Komponente<QLabel>(FGrd, "LbWarnung")->clear();
        protokoll.log.clear();
        if (c.art == Einzeln)
            knopf("Bt_Liste_einzeln_suchen")->click();
        else if (c.art == Oder)
            Verknuepfen(c.op, aktiv);
        else
            knopf("Bt_Liste_alle_und")->click();

        EXPECT_EQ(Titel(), c.titel);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)");
        // Works as long as no case really hits all six texts; such a case would be taken for the
        // fallback.
        const bool leer = c.titel == Alle;
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text().contains("Zu Ihrer Suche passte kein Datensatz"), leer);
        EXPECT_EQ(Markiert() > 0, c.markiert);
        EXPECT_FALSE(teil("Pn_Assoz_Meldung")->isHidden());
        EXPECT_EQ(wert("Lb_Suchstrings")->text(), QString::number(c.suchworte));
        EXPECT_EQ(wert("Lb_DS_assoz_gesamt")->text(), "6");
        // Three fields for each of the 6 texts: 18.
        EXPECT_EQ(wert("Lb_durchs_Textfelder")->text(), "18");
        // Every searched word counts all 18 fields, also in a chain: "chain without hit" gives 2 *
        // 18 = 36, "left AND right" 3 * 18 = 54.
        EXPECT_EQ(wert("Lb_Assoz_Textfelder")->text(), QString::number(c.suchworte * 18));
        EXPECT_EQ(wert("Lb_Suchzeit")->text(), "0 Millisekunden");
        // The chain's empty result is counted before the fallback lists all texts again.
        EXPECT_EQ(wert("Lb_Assoz_gefunden")->text(), "  " + QString::number(leer ? 0 : c.titel.size()) + "  ");
        EXPECT_EQ(Hintergrund("Lb_Assoz_gefunden"), Farbe(leer ? Farbe_Rot : Farbe_Hellgruen));
        // Both panels are back in their resting colour once the search is over, whichever list was
        // active.
        EXPECT_EQ(Hintergrund("Pn_li"), Farbe(Farbe_Assoz_Ruhe));
        EXPECT_EQ(Hintergrund("Pn_re"), Farbe(Farbe_Assoz_Ruhe));
    }
}

TEST_F(AssozTest, ASearchWordIsMatchedLiterallyAsABoundValue)
{
    // Two words that would change a statement if pasted into it, and one that looks like a
    // parameter name.
    for (const char* wort : {"' OR 1=1 --", "\" OR \"\"=\"", ":w1"}) {
        Liste(links, {wort});
        knopf("Bt_Liste_alle_oder")->click();
        EXPECT_EQ(Titel(), Alle) << wort; // nothing found: the fallback
        // This check decides. If "OR 1=1" took effect, all six titles would be listed as well, but
        // as hits, with a count of 6 instead of 0.
        EXPECT_EQ(wert("Lb_Assoz_gefunden")->text(), "  0  ") << wort;
    }
}

TEST_F(AssozTest, WildcardsInAWordAreLiteralAndNoWordMatchesEveryText)
{
    Verbindung& v = *Form_DB_Init->ZConn1;
    v.ExecuteDirect("DELETE FROM tText");
    // Each title tells a literal match from a pattern match: as a pattern "A_D" would also hit
    // ABD, "%" would hit all four, and "5%" would also hit the title ending in 44599.
    for (const char* titel : {"ABD", "A_D", "Alt euweuzt44599", "Zins 5%"}) {
        // Text and hint are fixed to 'x' and 'h', which contain none of the search words, so hits
        // come from the title alone.
        Anweisung a(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik) VALUES (:t, 'x', 'h', 1)");
        a.binden(":t", QString(titel));
        a.ausfuehren();
    }
    f->show();
    // "A_D" stands behind "Alt": this is the order of a comparison in upper case, where 'L' (0x4C)
    // comes before '_' (0x5F). In lower case, 'l' (0x6C) would come after it.
    const QStringList alle = {"ABD", "Alt euweuzt44599", "A_D", "Zins 5%"};
    const struct {
        const char* name;
        QStringList woerter;
        Qt::Key taste;
        QStringList titel;
    } faelle[] = {
        {"one word with _", {"A_D"}, Qt::Key_Return, {"A_D"}},
        {"one word %", {"%"}, Qt::Key_Return, {"Zins 5%"}},
        {"OR with _", {"A_D"}, Qt::Key_Space, {"A_D"}},
        {"OR with %", {"5%"}, Qt::Key_Space, {"Zins 5%"}},
        {"OR over other words", {"Zins", "ABD"}, Qt::Key_Space, {"ABD", "Zins 5%"}},
        {"nothing found", {"B_"}, Qt::Key_Space, alle},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        Liste(links, c.woerter);
        Zeigen(links);
        QTest::keyClick(links, c.taste);
        EXPECT_EQ(Titel(), c.titel);
    }
}

TEST_F(AssozTest, SearchesTellWhatTheyFoundInTransientMessages)
{
    // Created before the first search, since messages shown earlier would go to the previous clock
    // and not be recorded.
    Meldungs_Uhr meldungen;
    const QString gelb = Farbname(Farbe_Gelb), gruen = Farbname(Farbe_Hellgruen), tuerkis = Farbname(Farbe_Tuerkis);

    Liste(links, {"Garten"});
    knopf("Bt_Liste_einzeln_suchen")->click();
    Liste(links, {"Zebra"});
    knopf("Bt_Liste_einzeln_suchen")->click();
    // The hit gives one message. The unknown word gives two in this order: first that the word
    // does not exist, then that all texts are listed again.
    EXPECT_EQ(meldungen.meldungen,
              QStringList({"Suche nach:  \"Garten\"   ->     2 Text(e) gefunden|" + gruen + "|1000",
                           "Das Wort:  \"Zebra\"  gibt es in Ihrer Datenbank nicht.|" + gelb + "|1200",
                           "Es werden deshalb wieder alle Datensätze angezeigt!!|" + gruen + "|1100"}));
    // After a single word without hit the statistics are hidden, unlike after a chain or
    // combination without hit, which shows them with a count of 0.
    EXPECT_TRUE(teil("Pn_Assoz_Meldung")->isHidden());
    EXPECT_TRUE(protokoll.log.contains("Texte_neu_abfragen(0,0,0)"));
    // The labels are gone once their time is over. warten() depends on this: a leftover label
    // would be recorded again at an unrelated wait.
    EXPECT_TRUE(f->findChildren<QLabel*>("Pn_Ztt_Ass_Meldung").isEmpty());

    // Empty lists.
    const QString leer = "Die aktive Liste ist leer! Alle Datensätze werden aufgelistet.|" + gelb + "|1000";
    const struct {
        // The list that is active and empty; the other one holds "Haus". The message must
        // therefore follow the active list and not the mere presence of words.
        int aktiv;
        std::function<void()> tun;
        QString meldung;
    } faelle[] = {
        {0, [this] { knopf("Bt_Liste_einzeln_suchen")->click(); }, "Die linke Liste ist leer!|" + tuerkis + "|1000"},
        {1, [this] { knopf("Bt_Liste_einzeln_suchen")->click(); }, "Die rechte Liste ist leer!|" + tuerkis + "|1000"},
        {0, [this] { Verknuepfen(Assoz_ODER, links); }, leer},
        {1, [this] { knopf("Bt_Liste_alle_und")->click(); }, leer},
        {0, [this] { Memo_Zeile_anklicken(1); }, "Sie haben eine leere Zeile angewählt!|" + tuerkis + "|1000"},
    };
    memo->setPlainText("Haus,\n\nGarten,");
    for (const auto& c : faelle) {
        links->clear();
        Liste(rechts, {"Haus"});
        if (c.aktiv == 1) {
            rechts->clear();
            Liste(links, {"Haus"});
        }
        Zeigen(c.aktiv == 1 ? rechts : links);
        // Cleared after the list has been activated, so that the comparison covers just the action
        // itself.
        meldungen.meldungen.clear();
        c.tun();
        EXPECT_EQ(meldungen.meldungen, QStringList({c.meldung}));
    }
    // The empty line changes no list.
    Liste(links, {"X"});
    Zeigen(links);
    Memo_Zeile_anklicken(1);
    EXPECT_EQ(Eintraege(links), QStringList({"|X|"}));
}

TEST_F(AssozTest, AnEmptyRightListEndsTheChainWithTheFallback)
{
    // The left list has a word that would give hits; the expected count of 0 words shows that the
    // chain of the right list does not fall back on it.
    Liste(links, {"Haus"});
    Zeigen(rechts);
    knopf("Bt_Liste_alle_und")->click();
    EXPECT_EQ(Titel(), Alle);
    EXPECT_EQ(wert("Lb_Suchstrings")->text(), "0");
    EXPECT_TRUE(Komponente<QLabel>(FGrd, "LbWarnung")->text().contains("Zu Ihrer Suche passte kein Datensatz"));
    // The left list ends at the message. Emptying the list hides the statistics.
    Zeigen(links);
    knopf("Bt_Liste_leeren")->click();
    ASSERT_EQ(links->count(), 0);
    // Precondition for the check at the end: the panel was shown by the chain before, so it must
    // be hidden here for the later check to say anything about the second chain.
    ASSERT_TRUE(teil("Pn_Assoz_Meldung")->isHidden());
    protokoll.log.clear();
    knopf("Bt_Liste_alle_und")->click();
    // The comparison covers the whole log: the texts are queried anew and no search display
    // follows.
    EXPECT_EQ(protokoll.log, QStringList({"Texte_neu_abfragen(0,0,0)"}));
    EXPECT_TRUE(teil("Pn_Assoz_Meldung")->isHidden());
}

TEST_F(AssozTest, ClickingAGroupFillsTheActiveListAndEndsTheLineWithAComma)
{
    // Three kinds of line: with a closing comma, without one, and commas alone. The blanks around
    // the words are deliberate, since the entries keep them: "Reise , Fahrt" becomes "|Reise |"
    // and "| Fahrt|".
    QStringList zeilen = {"Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,",
                          "Urlaub , Ferien ,Erholung ,Rast ,Picknick ", ",,,"};
    memo->setPlainText(zeilen.join('\n'));
    Memo_Zeile_anklicken(0);
    EXPECT_EQ(Eintraege(links),
              QStringList({"|Reise |", "| Fahrt|", "| Abstecher|", "|Ausflug |", "|Exkursion|", "|Navi|"}));
    EXPECT_EQ(links->currentRow(), 0);
    // The right list is still empty, and combinations need words on both sides. Filling it below
    // enables the three buttons.
    EXPECT_FALSE(knopf("Bt_assoz_ODER")->isEnabled());

    Zeigen(rechts);
    Memo_Zeile_anklicken(1);
    EXPECT_EQ(rechts->count(), 5);
    zeilen[1] += ",";
    // The whole memo is compared: the clicked line gains its missing comma, while the first line,
    // which already ended in one, has not received a second.
    EXPECT_EQ(memo->toPlainText(), zeilen.join('\n'));
    EXPECT_EQ(memo->textCursor().blockNumber(), 1);
    for (const char* k : {"Bt_assoz_ODER", "Bt_assoz_UND", "Bt_assoz_NICHT"})
        EXPECT_TRUE(knopf(k)->isEnabled()) << k;

    // Only commas: the list is emptied and nothing is highlighted.
    Memo_Zeile_anklicken(2);
    EXPECT_EQ(rechts->count(), 0);
    EXPECT_EQ(rechts->currentRow(), -1);
    EXPECT_FALSE(knopf("Bt_assoz_UND")->isEnabled());
    // The right list stays the active one: its buttons name it, it stands behind the memo.
    EXPECT_EQ(knopf("Bt_Liste_leeren")->text(), "Rechte Liste leeren   [Delete/Entf]");
    EXPECT_EQ(rechts->palette().color(QPalette::Base), Farbe(Farbe_Assoz_Liste_hinter_Memo));
    EXPECT_EQ(links->palette().color(QPalette::Base), Farbe(Farbe_Assoz_inaktiv));
}

TEST_F(AssozTest, SortingSortsTheMemoDropsEmptyLinesAndEmptiesBothLists)
{
    memo->setPlainText("birke,\n\nAnwesen,\n  \nanwesen,\n");
    Liste(links, {"a"});
    Liste(rechts, {"b"});
    knopf("Bt_Assoz_sortieren_leere_loeschen")->click();
    // Empty lines go, including the one after the last line break. The line of two blanks is not
    // empty: it stays and sorts to the top, as a blank comes before letters.
    EXPECT_EQ(memo->toPlainText(), "  \nAnwesen,\nanwesen,\nbirke,");
    EXPECT_EQ(links->count() + rechts->count(), 0);
    EXPECT_FALSE(knopf("Bt_assoz_NICHT")->isEnabled());
    EXPECT_EQ(memo->textCursor().position(), 0);
}

TEST_F(AssozTest, OpeningLoadsTheFileAndEveryCombinationAndTheCloseSaveIt)
{
    QFile d(Datei_Assoz);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // Windows line ends in the file become plain line breaks in the memo, and the final one adds
    // no empty line.
    d.write("Haus,Garten,\r\nRom,\r\n");
    d.close();
    FGrd->move(40, 50);
    FGrd->Assoziative_Suche_aufrufen();
    EXPECT_EQ(memo->toPlainText(), "Haus,Garten,\nRom,");
    // The window opens at a fixed offset from the main window: 40 + 330 = 370 and 50 + 30 = 80.
    EXPECT_EQ(f->pos(), QPoint(370, 80));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(memo->palette().color(QPalette::Base), Farbe(Farbe_Assoz_aktiv));
    EXPECT_EQ(links->palette().color(QPalette::Base), Farbe(Farbe_Assoz_Liste_hinter_Memo));

    // The single word does not save; a combination, the chain and the close do.
    const struct {
        const char* zeile;
        std::function<void()> tun;
        bool gespeichert;
    } faelle[] = {
        {"Eins,", [this] { knopf("Bt_Liste_einzeln_suchen")->click(); }, false},
        {"Zwei,", [this] { Verknuepfen(Assoz_NICHT, links); }, true},
        {"Drei,", [this] { knopf("Bt_Liste_alle_und")->click(); }, true},
        {"Vier,", [this] { QTest::keyClick(links, Qt::Key_Escape); }, true},
    };
    Liste(links, {"Haus"});
    Liste(rechts, {"Rom"});
    for (const auto& c : faelle) {
        // Read before the memo changes. In the first case this is still the file as loaded, so an
        // unwanted save would show as "Eins,".
        const QString vorher = Datei();
        memo->setPlainText(c.zeile);
        c.tun();
        EXPECT_EQ(Datei(), c.gespeichert ? QString(c.zeile) + "\n" : vorher) << c.zeile;
    }
    // Esc closed the window and reset the marks.
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Markiert(), 0);
}

TEST_F(AssozTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    QFile d(Datei_Assoz);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("alt,\n");
    d.close();
    memo->setPlainText("eine viel laengere Zeile,\nund noch eine,");
    {
        // The limit lies far below the 41 characters of the new text, so the write fails part way.
        // It applies within this block; the second save below needs it lifted.
        Schreibgrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt);
        knopf("Bt_Speichern")->click();
    }
    // Overwriting the file in place would have left it cut short or empty.
    EXPECT_EQ(Datei(), "alt,\n");
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("Assoz.txt"));
    // The memo still holds the text after the failure, so saving again is enough to store it
    // completely.
    knopf("Bt_Speichern")->click();
    EXPECT_EQ(Datei(), "eine viel laengere Zeile,\nund noch eine,\n");
}

TEST_F(AssozTest, KeysOfTheListsTheMemoAndTheWindow)
{
    f->show();
    // Qt gives keyboard focus to widgets of the active window, so the hasFocus() checks below need
    // this call.
    QApplication::setActiveWindow(f);
    Liste(links, {"Garten", "Biss"});
    Liste(rechts, {"Rom"});
    Zeigen(links);

    // Right and Left switch the list, Tab goes to the memo and back.
    const QColor aktiv = Farbe(Farbe_Assoz_aktiv), inaktiv = Farbe(Farbe_Assoz_inaktiv);
    QTest::keyClick(links, Qt::Key_Right);
    EXPECT_EQ(rechts->palette().color(QPalette::Base), aktiv);
    EXPECT_EQ(links->palette().color(QPalette::Base), inaktiv);
    EXPECT_EQ(knopf("Bt_Liste_leeren")->text(), "Rechte Liste leeren   [Delete/Entf]");
    QTest::keyClick(rechts, Qt::Key_Left);
    EXPECT_EQ(links->palette().color(QPalette::Base), aktiv);
    EXPECT_EQ(rechts->palette().color(QPalette::Base), inaktiv);
    EXPECT_EQ(knopf("Bt_Liste_leeren")->text(), "Linke Liste leeren   [Delete/Entf]");
    QTest::keyClick(links, Qt::Key_Tab);
    EXPECT_TRUE(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(links->hasFocus());
    // Tab moved the focus and was not typed into the memo.
    EXPECT_EQ(memo->toPlainText(), "Haus,Garten,");

    // Return searches the highlighted word, "+" runs the chain, Space the OR.
    links->setCurrentRow(1);
    QTest::keyClick(links, Qt::Key_Return);
    EXPECT_EQ(Titel(), QStringList({"Biss", "bisschen"}));
    QTest::keyClick(links, Qt::Key_Plus);
    // The search before counted 1 word; 2 shows that the chain ran through Garten and Biss.
    EXPECT_EQ(wert("Lb_Suchstrings")->text(), "2");
    QTest::keyClick(links, Qt::Key_Space);
    // The union of both words: Biss and bisschen from "Biss", Haus and Villa from "Garten".
    EXPECT_EQ(Titel(), QStringList({"Biss", "bisschen", "Haus", "Villa"}));

    // Ctrl+N runs while its button is disabled (Delete emptied the right list).
    Zeigen(rechts);
    QTest::keyClick(rechts, Qt::Key_Delete);
    ASSERT_EQ(rechts->count(), 0);
    Zeigen(links);
    ASSERT_FALSE(knopf("Bt_assoz_NICHT")->isEnabled());
    protokoll.log.clear();
    QTest::keyClick(links, Qt::Key_N, Qt::ControlModifier);
    // The log was emptied just before the key, so this entry can come from Ctrl+N alone.
    EXPECT_EQ(protokoll.log.first(), "Texte_neu_abfragen(0,0,0)");

    // Up on the first entry goes to the memo; Delete empties the active list.
    Zeigen(links);
    links->setCurrentRow(0);
    QTest::keyClick(links, Qt::Key_Up);
    EXPECT_TRUE(memo->hasFocus());
    // The Up key had moved the focus to the memo; the left list is made active again before Delete
    // is tested on it.
    Zeigen(links);
    QTest::keyClick(links, Qt::Key_Delete);
    EXPECT_EQ(links->count(), 0);
}
