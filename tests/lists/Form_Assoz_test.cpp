// The associative search window over a small database: the searches and
// their marks, statistics and messages, the memo and its file, the keys.
#include "Listen_Fixture.h"

#include "lists/Form_Assoz.h"
#include "platform/Anweisung.h"
#include "platform/Farben.h"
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
    Meldungs_Uhr() { Uhr_setzen(this); }
    ~Meldungs_Uhr() override { Uhr_setzen(vorher); }
    QStringList meldungen;
    QDateTime jetzt() const override { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); }
    qint64 ticks() const override { return 0; }
    void warten(int ms) override
    {
        // Other waits (the fallback's flash) show no message.
        const auto tafeln = Form_Assoz->findChildren<QLabel*>("Pn_Ztt_Ass_Meldung");
        if (!tafeln.isEmpty())
            meldungen << QString("%1|%2|%3")
                             .arg(tafeln.last()->text())
                             .arg(tafeln.last()->palette().color(QPalette::Window).name())
                             .arg(ms);
    }

private:
    Uhr* const vorher = &uhr();
};

QString Farbname(quint32 bbggrr) { return Farbe(bbggrr).name(); }

class AssozTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank({
            {"Haus", "", "", "0", "0", "0", "0", 0, "", "mit Garten und Miete"},
            {"Villa", "", "", "0", "0", "0", "0", 0, "", "Haus mit Garten"},
            {"Biss", "", "", "0", "0", "0", "0", 0, "", "ein Biss"},
            {"bisschen", "", "", "0", "0", "0", "0", 0, "", "etwas"},
            {"Reise", "", "", "0", "0", "0", "0", 0, "", "nach Rom"},
            {"Leer", "", "", "0", "0", "0", "0", 0, "", "nichts"},
        });
        Datei_Assoz = ordner.datei("Assoz.txt");
        f = Form_Assoz;
        f->Memo_Assoz_Worteingabe->setPlainText("Haus,Garten,");
        f->Assoz_Liste_li->clear();
        f->Assoz_Liste_re->clear();
        f->Liste_li_Focus();
        protokoll.log.clear();
    }
    void TearDown() override
    {
        f->hide();
        ListenTest::TearDown();
    }
    void Liste(QListWidget* l, const QStringList& woerter)
    {
        l->clear();
        for (const QString& w : woerter)
            l->addItem("|" + w + "|");
        l->setCurrentRow(0);
    }
    int Markiert()
    {
        Anweisung a(*Form_DB_Init->ZConn1,
                    "SELECT COUNT(*) FROM tText WHERE Y1 = 'z' OR Y2 = 'z' OR Y3 = 'z' OR Y4 = 'z'");
        a.schritt();
        return int(a.ganzzahl(0));
    }
    QString Datei() const
    {
        QFile d(Datei_Assoz);
        return d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : QString("<fehlt>");
    }
    void Memo_Zeile_anklicken(int zeile)
    {
        QPlainTextEdit* m = f->Memo_Assoz_Worteingabe;
        m->setTextCursor(QTextCursor(m->document()->findBlockByNumber(zeile)));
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

    TForm_Assoz* f = nullptr;
};

const QStringList Alle = {"Biss", "bisschen", "Haus", "Leer", "Reise", "Villa"};

} // namespace

TEST_F(AssozTest, SearchesListTheirHitsCountTheirWordsAndLeaveMarksOnlyWhenCombined)
{
    enum Art { Einzeln, Oder, Kette };
    const struct {
        const char* name;
        QStringList links, rechts;
        int aktiv;
        Art art;
        Assoz_Verknuepfung op;
        QStringList titel;
        int suchworte;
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
        Liste(f->Assoz_Liste_li, c.links);
        Liste(f->Assoz_Liste_re, c.rechts);
        c.aktiv == 1 ? f->Liste_re_Focus() : f->Liste_li_Focus();
        FGrd->LbWarnung->clear();
        protokoll.log.clear();
        if (c.art == Einzeln)
            f->Einzelnes_der_Liste_suchen();
        else if (c.art == Oder)
            f->Assoz_Resultat_zeigen_oder(c.op);
        else
            f->Assoz_Resultat_zeigen_und();

        EXPECT_EQ(Titel(), c.titel);
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(0)");
        const bool leer = c.titel == Alle;
        EXPECT_EQ(FGrd->LbWarnung->text().contains("Zu Ihrer Suche passte kein Datensatz"), leer);
        EXPECT_EQ(Markiert() > 0, c.markiert);
        EXPECT_FALSE(f->Pn_Assoz_Meldung->isHidden());
        EXPECT_EQ(f->Lb_Suchstrings->text(), QString::number(c.suchworte));
        EXPECT_EQ(f->Lb_DS_assoz_gesamt->text(), "6");
        EXPECT_EQ(f->Lb_durchs_Textfelder->text(), "18");
        EXPECT_EQ(f->Lb_Assoz_Textfelder->text(), QString::number(c.suchworte * 18));
        EXPECT_EQ(f->Lb_Suchzeit->text(), "0 Millisekunden");
        // The chain's empty result is counted before the fallback lists all texts again.
        EXPECT_EQ(f->Lb_Assoz_gefunden->text(), "  " + QString::number(leer ? 0 : c.titel.size()) + "  ");
        EXPECT_EQ(f->Lb_Assoz_gefunden->palette().color(QPalette::Window), Farbe(leer ? Farbe_Rot : Farbe_Hellgruen));
        EXPECT_EQ(f->Pn_li->palette().color(QPalette::Window), Farbe(Farbe_Assoz_Ruhe));
        EXPECT_EQ(f->Pn_re->palette().color(QPalette::Window), Farbe(Farbe_Assoz_Ruhe));
    }
}

TEST_F(AssozTest, ASearchWordIsMatchedLiterallyAsABoundValue)
{
    for (const char* wort : {"' OR 1=1 --", "\" OR \"\"=\"", ":w1"}) {
        Liste(f->Assoz_Liste_li, {wort});
        f->Assoz_Resultat_zeigen_oder(Assoz_aktive_Liste);
        EXPECT_EQ(Titel(), Alle) << wort; // nothing found: the fallback
        EXPECT_EQ(f->Lb_Assoz_gefunden->text(), "  0  ") << wort;
    }
}

TEST_F(AssozTest, WildcardsInAWordAreLiteralAndNoWordMatchesEveryText)
{
    Verbindung& v = *Form_DB_Init->ZConn1;
    v.ExecuteDirect("DELETE FROM tText");
    for (const char* titel : {"ABD", "A_D", "Alt euweuzt44599", "Zins 5%"}) {
        Anweisung a(v, "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik) VALUES (:t, 'x', 'h', 1)");
        a.binden(":t", QString(titel));
        a.ausfuehren();
    }
    f->show();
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
        Liste(f->Assoz_Liste_li, c.woerter);
        f->Liste_li_Focus();
        QTest::keyClick(f->Assoz_Liste_li, c.taste);
        EXPECT_EQ(Titel(), c.titel);
    }
}

TEST_F(AssozTest, SearchesTellWhatTheyFoundInTransientMessages)
{
    Meldungs_Uhr meldungen;
    const QString gelb = Farbname(Farbe_Gelb), gruen = Farbname(Farbe_Hellgruen), tuerkis = Farbname(Farbe_Tuerkis);

    Liste(f->Assoz_Liste_li, {"Garten"});
    f->Einzelnes_der_Liste_suchen();
    Liste(f->Assoz_Liste_li, {"Zebra"});
    f->Einzelnes_der_Liste_suchen();
    EXPECT_EQ(meldungen.meldungen,
              QStringList({"Suche nach:  \"Garten\"   ->     2 Text(e) gefunden|" + gruen + "|1000",
                           "Das Wort:  \"Zebra\"  gibt es in Ihrer Datenbank nicht.|" + gelb + "|1200",
                           "Es werden deshalb wieder alle Datensätze angezeigt!!|" + gruen + "|1100"}));
    EXPECT_TRUE(f->Pn_Assoz_Meldung->isHidden());
    EXPECT_TRUE(protokoll.log.contains("Texte_neu_abfragen(0,0,0)"));
    EXPECT_TRUE(f->findChildren<QLabel*>("Pn_Ztt_Ass_Meldung").isEmpty());

    // Empty lists.
    const QString leer = "Die aktive Liste ist leer! Alle Datensätze werden aufgelistet.|" + gelb + "|1000";
    const struct {
        int aktiv;
        std::function<void()> tun;
        QString meldung;
    } faelle[] = {
        {0, [this] { f->Einzelnes_der_Liste_suchen(); }, "Die linke Liste ist leer!|" + tuerkis + "|1000"},
        {1, [this] { f->Einzelnes_der_Liste_suchen(); }, "Die rechte Liste ist leer!|" + tuerkis + "|1000"},
        {0, [this] { f->Assoz_Resultat_zeigen_oder(Assoz_ODER); }, leer},
        {1, [this] { f->Assoz_Resultat_zeigen_und(); }, leer},
        {0, [this] { Memo_Zeile_anklicken(1); }, "Sie haben eine leere Zeile angewählt!|" + tuerkis + "|1000"},
    };
    f->Memo_Assoz_Worteingabe->setPlainText("Haus,\n\nGarten,");
    for (const auto& c : faelle) {
        f->Assoz_Liste_li->clear();
        Liste(f->Assoz_Liste_re, {"Haus"});
        if (c.aktiv == 1) {
            f->Assoz_Liste_re->clear();
            Liste(f->Assoz_Liste_li, {"Haus"});
        }
        c.aktiv == 1 ? f->Liste_re_Focus() : f->Liste_li_Focus();
        meldungen.meldungen.clear();
        c.tun();
        EXPECT_EQ(meldungen.meldungen, QStringList({c.meldung}));
    }
    // The empty line changes no list.
    Liste(f->Assoz_Liste_li, {"X"});
    f->Liste_li_Focus();
    Memo_Zeile_anklicken(1);
    EXPECT_EQ(Eintraege(f->Assoz_Liste_li), QStringList({"|X|"}));
}

TEST_F(AssozTest, AnEmptyRightListEndsTheChainWithTheFallback)
{
    Liste(f->Assoz_Liste_li, {"Haus"});
    f->Liste_re_Focus();
    f->Assoz_Resultat_zeigen_und();
    EXPECT_EQ(Titel(), Alle);
    EXPECT_EQ(f->Lb_Suchstrings->text(), "0");
    EXPECT_TRUE(FGrd->LbWarnung->text().contains("Zu Ihrer Suche passte kein Datensatz"));
    // The left list ends at the message.
    protokoll.log.clear();
    f->Assoz_Liste_li->clear();
    f->Pn_Assoz_Meldung->hide();
    f->Liste_li_Focus();
    f->Assoz_Resultat_zeigen_und();
    EXPECT_EQ(protokoll.log, QStringList({"Texte_neu_abfragen(0,0,0)"}));
    EXPECT_TRUE(f->Pn_Assoz_Meldung->isHidden());
}

TEST_F(AssozTest, ClickingAGroupFillsTheActiveListAndEndsTheLineWithAComma)
{
    QStringList zeilen = {"Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,",
                          "Urlaub , Ferien ,Erholung ,Rast ,Picknick ", ",,,"};
    f->Memo_Assoz_Worteingabe->setPlainText(zeilen.join('\n'));
    Memo_Zeile_anklicken(0);
    EXPECT_EQ(Eintraege(f->Assoz_Liste_li),
              QStringList({"|Reise |", "| Fahrt|", "| Abstecher|", "|Ausflug |", "|Exkursion|", "|Navi|"}));
    EXPECT_EQ(f->Assoz_Liste_li->currentRow(), 0);
    EXPECT_FALSE(f->Bt_assoz_ODER->isEnabled());

    f->Liste_re_Focus();
    Memo_Zeile_anklicken(1);
    EXPECT_EQ(f->Assoz_Liste_re->count(), 5);
    zeilen[1] += ",";
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->toPlainText(), zeilen.join('\n'));
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->textCursor().blockNumber(), 1);
    for (QPushButton* k : {f->Bt_assoz_ODER, f->Bt_assoz_UND, f->Bt_assoz_NICHT})
        EXPECT_TRUE(k->isEnabled());

    // Only commas: the list is emptied and nothing is highlighted.
    Memo_Zeile_anklicken(2);
    EXPECT_EQ(f->Assoz_Liste_re->count(), 0);
    EXPECT_EQ(f->Assoz_Liste_re->currentRow(), -1);
    EXPECT_FALSE(f->Bt_assoz_UND->isEnabled());
    EXPECT_EQ(f->Aktive_Assoz_Liste, 1);
}

TEST_F(AssozTest, SortingSortsTheMemoDropsEmptyLinesAndEmptiesBothLists)
{
    f->Memo_Assoz_Worteingabe->setPlainText("birke,\n\nAnwesen,\n  \nanwesen,\n");
    Liste(f->Assoz_Liste_li, {"a"});
    Liste(f->Assoz_Liste_re, {"b"});
    f->Bt_Assoz_sortieren_leere_loeschen->click();
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->toPlainText(), "  \nAnwesen,\nanwesen,\nbirke,");
    EXPECT_EQ(f->Assoz_Liste_li->count() + f->Assoz_Liste_re->count(), 0);
    EXPECT_FALSE(f->Bt_assoz_NICHT->isEnabled());
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->textCursor().position(), 0);
}

TEST_F(AssozTest, OpeningLoadsTheFileAndEveryCombinationAndTheCloseSaveIt)
{
    QFile d(Datei_Assoz);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("Haus,Garten,\r\nRom,\r\n");
    d.close();
    FGrd->move(40, 50);
    FGrd->Assoziative_Suche_aufrufen();
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->toPlainText(), "Haus,Garten,\nRom,");
    EXPECT_EQ(f->pos(), QPoint(370, 80));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->palette().color(QPalette::Base), Farbe(Farbe_Assoz_aktiv));
    EXPECT_EQ(f->Assoz_Liste_li->palette().color(QPalette::Base), Farbe(Farbe_Assoz_Liste_hinter_Memo));

    // The single word does not save; a combination, the chain and the close do.
    const struct {
        const char* zeile;
        std::function<void()> tun;
        bool gespeichert;
    } faelle[] = {
        {"Eins,", [this] { f->Einzelnes_der_Liste_suchen(); }, false},
        {"Zwei,", [this] { f->Assoz_Resultat_zeigen_oder(Assoz_NICHT); }, true},
        {"Drei,", [this] { f->Assoz_Resultat_zeigen_und(); }, true},
        {"Vier,", [this] { QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Escape); }, true},
    };
    Liste(f->Assoz_Liste_li, {"Haus"});
    Liste(f->Assoz_Liste_re, {"Rom"});
    for (const auto& c : faelle) {
        const QString vorher = Datei();
        f->Memo_Assoz_Worteingabe->setPlainText(c.zeile);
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
    f->Memo_Assoz_Worteingabe->setPlainText("eine viel laengere Zeile,\nund noch eine,");
    {
        Schreibgrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt);
        f->Memo_speichern();
    }
    EXPECT_EQ(Datei(), "alt,\n");
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("Assoz.txt"));
    f->Memo_speichern();
    EXPECT_EQ(Datei(), "eine viel laengere Zeile,\nund noch eine,\n");
}

TEST_F(AssozTest, KeysOfTheListsTheMemoAndTheWindow)
{
    f->show();
    QApplication::setActiveWindow(f);
    Liste(f->Assoz_Liste_li, {"Garten", "Biss"});
    Liste(f->Assoz_Liste_re, {"Rom"});
    f->Liste_li_Focus();

    // Right and Left switch the list, Tab goes to the memo and back.
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Right);
    EXPECT_EQ(f->Aktive_Assoz_Liste, 1);
    EXPECT_EQ(f->Bt_Liste_leeren->text(), "Rechte Liste leeren   [Delete/Entf]");
    QTest::keyClick(f->Assoz_Liste_re, Qt::Key_Left);
    EXPECT_EQ(f->Aktive_Assoz_Liste, 0);
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Tab);
    EXPECT_TRUE(f->Memo_Assoz_Worteingabe->hasFocus());
    QTest::keyClick(f->Memo_Assoz_Worteingabe, Qt::Key_Tab);
    EXPECT_TRUE(f->Assoz_Liste_li->hasFocus());
    EXPECT_EQ(f->Memo_Assoz_Worteingabe->toPlainText(), "Haus,Garten,");

    // Return searches the highlighted word, "+" runs the chain, Space the OR.
    f->Assoz_Liste_li->setCurrentRow(1);
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Return);
    EXPECT_EQ(Titel(), QStringList({"Biss", "bisschen"}));
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Plus);
    EXPECT_EQ(f->Lb_Suchstrings->text(), "2");
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Space);
    EXPECT_EQ(Titel(), QStringList({"Biss", "bisschen", "Haus", "Villa"}));

    // Ctrl+N runs while its button is disabled.
    f->Assoz_Liste_re->clear();
    f->Assoz_Button_En_Dis_abeln();
    ASSERT_FALSE(f->Bt_assoz_NICHT->isEnabled());
    protokoll.log.clear();
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(protokoll.log.first(), "Texte_neu_abfragen(0,0,0)");

    // Up on the first entry goes to the memo; Delete empties the active list.
    f->Liste_li_Focus();
    f->Assoz_Liste_li->setCurrentRow(0);
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Up);
    EXPECT_TRUE(f->Memo_Assoz_Worteingabe->hasFocus());
    f->Liste_li_Focus();
    QTest::keyClick(f->Assoz_Liste_li, Qt::Key_Delete);
    EXPECT_EQ(f->Assoz_Liste_li->count(), 0);
}
