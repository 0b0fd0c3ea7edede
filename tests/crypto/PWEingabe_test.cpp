// The password and PIN dialog driven offscreen: the three modes, the
// messages, the digits-only filter and the shuffled pad.
#include "Wachhund.h"
#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/logik/Lotto.h"
#include "platform/Komponente.h"
#include "support/Skript_Dialoge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Types text into an edit; non-ASCII characters go as single key events.
void tippen(QWidget* w, const QString& text)
{
    // QTest::keyClicks works out the key from an ASCII character, which has no counterpart for ä
    // or €, so those go out as Key_unknown carrying their text. Nothing is cleared first: typing
    // adds to what the field holds, and the tests below build entries up in steps.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The ten digit labels of the pad, left to right.
QList<QLabel*> tasten(TF_PWEingabe_Maske& f)
{
    // The labels are named from Lb_zahl1 to Lb_zahl10, so list index 0 is Lb_zahl1. The number in
    // the name is a position on the pad, not the digit shown there.
    QList<QLabel*> t;
    for (int i = 1; i <= 10; ++i)
        t << Komponente<QLabel>(&f, QStringLiteral("Lb_zahl%1").arg(i));
    return t;
}

// Joins the shown digits into one string, so that two snapshots can be compared to see whether the
// order has changed.
QString pad(TF_PWEingabe_Maske& f)
{
    QString s;
    for (const QLabel* l : tasten(f))
        s += l->text();
    return s;
}

// Finds a label by the digit it shows now. The result is stale after the next shuffle, so look it
// up again before each click. Gives nullptr when no label shows the digit.
QLabel* taste_fuer(TF_PWEingabe_Maske& f, QChar ziffer)
{
    for (QLabel* l : tasten(f))
        if (l->text() == QString(ziffer))
            return l;
    return nullptr;
}

// Each test gets a fresh dialog, but several modal() runs within one test share it. That is how
// the tests notice text or results left over from an earlier entry.
class PWEingabe : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so wachhund and dialoge exist
    // before the dialog and outlive it.
    Wachhund wachhund{60};
    Skript_Dialoge dialoge;
    TF_PWEingabe_Maske f;

    // The dialog's real controls.
    QLineEdit* feld(const char* name) { return Komponente<QLineEdit>(&f, name); }
    QPushButton* knopf(const char* name) { return Komponente<QPushButton>(&f, name); }
    QLabel* beschriftung(const char* name) { return Komponente<QLabel>(&f, name); }
    QWidget* panel(const char* name) { return Komponente<QWidget>(&f, name); }

    // Runs one modal entry; the script drives the open dialog. A dialog that
    // is still open after 10 s is cancelled, so the test fails, not hangs.
    QString modal(QString (TF_PWEingabe_Maske::*aufruf)(), const std::function<void()>& skript)
    {
        // The script runs once the dialog is shown (the entry processes
        // pending events before showing it).
        QTimer start;
        // Polls every 5 ms until the dialog is visible. The timer is stopped before the script
        // runs, since it would otherwise fire again and start the script a second time whenever
        // events are processed.
        QObject::connect(&start, &QTimer::timeout, &f, [&] {
            if (!f.isVisible())
                return;
            start.stop();
            skript();
        });
        // Both timers must be running before the entry is called, because that call blocks until
        // the dialog closes and its event loop is what fires them. They are locals, so the 10 s
        // limit ends with this run and cannot hit a later one.
        start.start(5);
        QTimer notbremse;
        notbremse.setSingleShot(true);
        // ADD_FAILURE does not leave the function, so the click that ends the modal loop still
        // follows.
        QObject::connect(&notbremse, &QTimer::timeout, &f, [this] {
            ADD_FAILURE() << "dialog still open";
            knopf("Bt_close")->click();
        });
        notbremse.start(10000);
        // Returns only after the script has closed the dialog by accepting or cancelling. A fatal
        // ASSERT in a script would leave just the lambda and keep the dialog open until the 10 s
        // limit.
        return (f.*aufruf)();
    }
};

} // namespace

TEST_F(PWEingabe, WindowIsFramelessAndEveryFieldShowsStars)
{
    EXPECT_EQ(f.objectName(), "F_PWEingabe_Maske");
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f.isVisible());
    // One star per character, not per byte: "€" takes three bytes in UTF-8 but must add a single
    // star.
    for (QLineEdit* ed : {feld("Ed_PW1"), feld("Ed_PW2"), feld("Ed_PW_decry"), feld("Ed_ZahlZeigen")}) {
        ed->setText(QStringLiteral("ab€"));
        EXPECT_EQ(ed->displayText(), "***") << ed->objectName().toStdString();
        ed->clear();
    }
}

TEST_F(PWEingabe, TwoFieldEntryNeedsFiveCharactersTypedTwiceAlike)
{
    // Exactly 5 characters with umlauts, confirmed with Return.
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_2Felder_n,
                    [&] {
                        // The window fits the active panel with a margin of 8 on each side: 168 +
                        // 16 = 184 high, 296 + 16 = 312 wide.
                        EXPECT_EQ(f.height(), 184);
                        EXPECT_EQ(f.width(), 312);
                        EXPECT_EQ(panel("Pn_cry")->geometry(), QRect(8, 8, 296, 168));
                        // The panels of the other modes are parked far to the right of the 312
                        // wide window, so the test looks at their position, not their visibility.
                        EXPECT_GT(panel("Pn_Decry")->x(), 5000);
                        EXPECT_GT(panel("Pn_Zahleingabe")->x(), 5000);
                        EXPECT_EQ(beschriftung("Lb_PW_neu")->text(), "Passwort-Eingabe  Verschlüsselung");
                        EXPECT_EQ(beschriftung("Lb_Eingabezahl_1")->text(), "5");
                        EXPECT_EQ(f.focusWidget(), feld("Ed_PW1"));
                        // Exactly at the limit: five characters, though nine bytes in UTF-8, so a
                        // check that counted bytes would not be tested by this entry alone.
                        tippen(feld("Ed_PW1"), QStringLiteral("äö€ 1"));
                        // Return in the first field moves on to the second; Return in the second
                        // one submits.
                        QTest::keyClick(feld("Ed_PW1"), Qt::Key_Return);
                        EXPECT_EQ(f.focusWidget(), feld("Ed_PW2"));
                        tippen(feld("Ed_PW2"), QStringLiteral("äö€ 1"));
                        EXPECT_TRUE(knopf("Bt_PW_cry_ok")->isEnabled());
                        QTest::keyClick(feld("Ed_PW2"), Qt::Key_Return);
                    }),
              "äö€ 1");
    EXPECT_FALSE(f.isVisible());
    // The password must not stay behind in the edits once the entry has returned.
    EXPECT_TRUE(feld("Ed_PW1")->text().isEmpty() && feld("Ed_PW2")->text().isEmpty());
    EXPECT_TRUE(dialoge.protokoll.isEmpty());

    // Too short, then different, then accepted by the OK button.
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_2Felder_n,
                    [&] {
                        tippen(feld("Ed_PW1"), QStringLiteral("abcd"));
                        // Leaving the first field runs the length check: four characters bring the
                        // message and empty the field. Five characters pass below, with Down as
                        // another way to leave.
                        QTest::keyClick(feld("Ed_PW1"), Qt::Key_Tab);
                        EXPECT_EQ(dialoge.meldungen(), QStringList{"Ihre Eingabe hat zu wenig Zeichen!"});
                        EXPECT_TRUE(feld("Ed_PW1")->text().isEmpty());
                        tippen(feld("Ed_PW1"), QStringLiteral("abcde"));
                        QTest::keyClick(feld("Ed_PW1"), Qt::Key_Down);
                        tippen(feld("Ed_PW2"), QStringLiteral("abcdf"));
                        EXPECT_TRUE(knopf("Bt_PW_cry_ok")->isEnabled()) << "equal lengths enable ok";
                        // The button depends on the lengths, so "abcde" and "abcdf" enable it; the
                        // contents are compared on the click. A mismatch empties both fields and
                        // starts again at the first.
                        knopf("Bt_PW_cry_ok")->click();
                        EXPECT_EQ(dialoge.meldungen().last(), "Die Passworte sind nicht identisch");
                        EXPECT_TRUE(feld("Ed_PW1")->text().isEmpty() && feld("Ed_PW2")->text().isEmpty());
                        EXPECT_FALSE(knopf("Bt_PW_cry_ok")->isEnabled());
                        EXPECT_EQ(f.focusWidget(), feld("Ed_PW1"));
                        // Both messages when the entries differ and the first is short.
                        tippen(feld("Ed_PW1"), QStringLiteral("ab"));
                        // The key goes straight to the second field, so the first is not left by
                        // Tab or Return and its short "ab" is first judged here, against an empty
                        // repeat.
                        QTest::keyClick(feld("Ed_PW2"), Qt::Key_Return);
                        // The message list grows over the whole test. Two entries came from the
                        // steps above, so mid(2) holds just those of this step.
                        EXPECT_EQ(dialoge.meldungen().mid(2), (QStringList{"Die Passworte sind nicht identisch",
                                                                           "Ihre Eingabe hat zu wenig Zeichen!"}));
                        tippen(feld("Ed_PW1"), QStringLiteral("xyz12"));
                        // Five characters against four keep the button disabled; the "2" typed
                        // next makes the lengths equal. The result "xyz12" also shows that the
                        // earlier "ab" was cleared.
                        tippen(feld("Ed_PW2"), QStringLiteral("xyz1"));
                        EXPECT_FALSE(knopf("Bt_PW_cry_ok")->isEnabled());
                        tippen(feld("Ed_PW2"), QStringLiteral("2"));
                        knopf("Bt_PW_cry_ok")->click();
                    }),
              "xyz12");
}

TEST_F(PWEingabe, OneFieldEntryTakesFiveCharactersAndShowsNoMessage)
{
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_1Feld_n,
                    [&] {
                        EXPECT_EQ(f.height(), 144);
                        EXPECT_EQ(panel("Pn_Decry")->geometry(), QRect(8, 8, 296, 128));
                        EXPECT_GT(panel("Pn_cry")->x(), 5000);
                        EXPECT_EQ(beschriftung("Lb_PW_eingeben")->text(), "Passwort-Eingabe  Entschlüsselung");
                        EXPECT_EQ(beschriftung("Lb_Eingabezahl_2")->text(), "5");
                        EXPECT_EQ(f.focusWidget(), feld("Ed_PW_decry"));
                        // The refused "ab" stays in the field, unlike in the two-field mode, so
                        // "cßé" completes it to the five characters of "abcßé".
                        tippen(feld("Ed_PW_decry"), QStringLiteral("ab"));
                        QTest::keyClick(feld("Ed_PW_decry"), Qt::Key_Return); // too short: ordinary effect only
                        EXPECT_TRUE(f.isVisible());
                        EXPECT_FALSE(knopf("Bt_PW_decry_ok")->isEnabled());
                        tippen(feld("Ed_PW_decry"), QStringLiteral("cßé"));
                        EXPECT_TRUE(knopf("Bt_PW_decry_ok")->isEnabled());
                        // Tab accepts a long enough entry here, since there is no second field to
                        // move to.
                        QTest::keyClick(feld("Ed_PW_decry"), Qt::Key_Tab);
                    }),
              "abcßé");
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST_F(PWEingabe, PinEntryTakesDigitsFromAPadShuffledAfterEachDigit)
{
    QSet<QString> reihenfolgen;
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_PIN,
                    [&] {
                        EXPECT_EQ(f.height(), 344);
                        EXPECT_EQ(panel("Pn_Zahleingabe")->geometry(), QRect(8, 8, 296, 328));
                        EXPECT_EQ(beschriftung("Lb_PIN_Eingabe")->text(), "Pin-Eingabe");
                        EXPECT_EQ(beschriftung("Lb_Eingabezahl_3")->text(), "4");
                        EXPECT_EQ(f.focusWidget(), feld("Ed_ZahlZeigen"));
                        // Clicked digits: the pad holds every digit once and changes after each.
                        for (const QChar z : QStringLiteral("90210")) {
                            // Taken before the click, so the set collects the order each digit was
                            // picked from.
                            const QString vorher = pad(f);
                            reihenfolgen << vorher;
                            QString sortiert = vorher;
                            // Sorting removes the order: the result equals "0123456789" only if
                            // every digit is there exactly once.
                            std::sort(sortiert.begin(), sortiert.end());
                            EXPECT_EQ(sortiert, "0123456789");
                            QTest::mouseClick(taste_fuer(f, z), Qt::LeftButton);
                        }
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "90210");
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->cursorPosition(), 5);
                        // Typed: letters are dropped, digits count and shuffle too.
                        tippen(feld("Ed_ZahlZeigen"), QStringLiteral("a7ä"));
                        reihenfolgen << pad(f);
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "902107");
                        QTest::keyClick(feld("Ed_ZahlZeigen"), Qt::Key_Backspace);
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "90210");
                        EXPECT_TRUE(knopf("Bt_Zahlen_Eingabe_ok")->isEnabled());
                        QTest::keyClick(feld("Ed_ZahlZeigen"), Qt::Key_Return);
                    }),
              "90210");
    // Six orders were recorded, five before the clicks and one after typing. The set merges equal
    // ones, so asking for five tolerates one chance repeat.
    EXPECT_GE(reihenfolgen.size(), 5) << "the order changes after each digit";

    // Too few digits: "OK !" refuses and shuffles; "Nochmal ..." empties.
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_PIN,
                    [&] {
                        tippen(feld("Ed_ZahlZeigen"), QStringLiteral("12"));
                        QTest::keyClick(feld("Ed_ZahlZeigen"), Qt::Key_Return);
                        EXPECT_TRUE(f.isVisible());
                        EXPECT_FALSE(knopf("Bt_Zahlen_Eingabe_ok")->isEnabled());
                        // click() does nothing on a disabled button, so it is enabled by hand to
                        // reach the handler's own length check.
                        knopf("Bt_Zahlen_Eingabe_ok")->setEnabled(true);
                        const QString vorher = pad(f);
                        knopf("Bt_Zahlen_Eingabe_ok")->click();
                        EXPECT_EQ(dialoge.meldungen(), QStringList{"Ihre Eingabe muss mindesten 4 Zahlen beinhalten!"});
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "12");
                        // Compares two random orders. With ten digits there are 3,628,800 of them,
                        // so an even shuffle hardly ever repeats the previous one.
                        EXPECT_NE(pad(f), vorher) << "refusing shuffles the pad";
                        knopf("BT_Zahl_Eingabe")->click();
                        EXPECT_TRUE(feld("Ed_ZahlZeigen")->text().isEmpty());
                        // Cancelling must give an empty result. Qt treats null and empty strings
                        // as equal, so the comparison does not tell them apart.
                        knopf("Bt_Zahlen_Eingabe_Abbrechen")->click();
                    }),
              QString());
}

TEST_F(PWEingabe, PastedTextPassesTheSameFilterAsTypedText)
{
    // "٣" is a digit, but not one of "0".."9".
    const QString zwischenablage = QStringLiteral("1a2 ٣4");
    QGuiApplication::clipboard()->setText(zwischenablage);
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_PIN,
                    [&] {
                        tippen(feld("Ed_ZahlZeigen"), QStringLiteral("9"));
                        // With the caret in front of the "9", the paste must insert there: "1a2
                        // ٣4" is reduced to "124", giving "1249" with the caret at 3.
                        feld("Ed_ZahlZeigen")->setCursorPosition(0);
                        const QString vorher = pad(f);
                        QTest::keyClick(feld("Ed_ZahlZeigen"), Qt::Key_V, Qt::ControlModifier);
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "1249");
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->cursorPosition(), 3)
                            << "the caret stays after the pasted digits";
                        EXPECT_NE(pad(f), vorher) << "a paste changes the field and shuffles the pad";
                        feld("Ed_ZahlZeigen")->end(false);
                        feld("Ed_ZahlZeigen")->paste(); // the context menu's way
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "1249124");
                        // paste() and insert() send no key events, so a filter that looked at key
                        // presses alone would fail these steps.
                        feld("Ed_ZahlZeigen")->insert(QStringLiteral("x")); // dropped or composed text
                        EXPECT_EQ(feld("Ed_ZahlZeigen")->text(), "1249124");
                        QTest::keyClick(feld("Ed_ZahlZeigen"), Qt::Key_Return);
                    }),
              "1249124");
    // Passwords take pasted text as it is.
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_1Feld_n,
                    [&] {
                        // The same clipboard text stays whole here, letter, space and "٣"
                        // included; its six characters are enough for Return to accept.
                        QTest::keyClick(feld("Ed_PW_decry"), Qt::Key_V, Qt::ControlModifier);
                        QTest::keyClick(feld("Ed_PW_decry"), Qt::Key_Return);
                    }),
              zwischenablage);
}

TEST_F(PWEingabe, CancelGivesEmptyEvenAfterAnEarlierEntry)
{
    // Leaves a successful entry behind first, so that a cancelled run returning an old result
    // would be noticed.
    const auto annehmen = [&] {
        tippen(feld("Ed_PW_decry"), QStringLiteral("geheim"));
        knopf("Bt_PW_decry_ok")->click();
    };
    EXPECT_EQ(modal(&TF_PWEingabe_Maske::PW_Eingabe_1Feld_n, annehmen), "geheim");
    EXPECT_FALSE(f.Ergebnis_gehalten()) << "the window keeps no copy of the password";
    // Each row pairs an entry mode with its own cancel button and the edit that receives the text.
    struct Fall {
        QString (TF_PWEingabe_Maske::*aufruf)();
        const char* knopf;
        const char* feld;
    } const faelle[] = {
        {&TF_PWEingabe_Maske::PW_Eingabe_2Felder_n, "Bt_close", "Ed_PW1"},
        {&TF_PWEingabe_Maske::PW_Eingabe_1Feld_n, "Bt_close1", "Ed_PW_decry"},
        {&TF_PWEingabe_Maske::PW_Eingabe_PIN, "Bt_Zahlen_Eingabe_Abbrechen", "Ed_ZahlZeigen"},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(modal(c.aufruf,
                        [&] {
                            EXPECT_TRUE(feld(c.feld)->text().isEmpty()) << "edits emptied on show";
                            // Six digits satisfy both the five-character and the four-digit
                            // minimum, so the empty result comes from cancelling and not from a
                            // refused length.
                            tippen(feld(c.feld), QStringLiteral("123456"));
                            knopf(c.knopf)->click();
                        }),
                  QString());
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(feld(c.feld)->text().isEmpty());
    }
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST(Lotto, DrawsDistinctNumbersEvenly)
{
    int erste_stelle[10] = {};
    for (int runde = 0; runde < 2000; ++runde) {
        // Drawing ten out of ten gives a full shuffle. Ten distinct strings in the set prove that
        // nothing was drawn twice.
        const QStringList z = Lotto(10, 10);
        ASSERT_EQ(QSet<QString>(z.begin(), z.end()).size(), 10);
        ++erste_stelle[z.first().toInt()];
    }
    // The expected count is 200 with a standard deviation of about 13, so the bound of 100 lies
    // some seven deviations below and chance failures are negligible, while a strongly skewed draw
    // is caught.
    for (const int n : erste_stelle)
        EXPECT_GT(n, 100) << "each digit leads in about 200 of 2000 draws";
    EXPECT_EQ(Lotto(3, 10).size(), 3);
    try {
        // Eleven out of ten is impossible and must throw. The next line is reached only without an
        // exception; one of another type passes the catch and fails the test through the
        // framework.
        Lotto(11, 10);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Man kann nicht mehr Elemente aus einer Menge ziehen, als vorhanden!");
    }
}
