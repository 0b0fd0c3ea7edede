/*
 * Drives the generator window the way a user does, with key strokes, mouse clicks and pasted text,
 * and reads the results from its fields. A word typed into the input field and finished with
 * Return is derived with the current pool and length, and the outcome appears as text, length,
 * groups and QR code. Messages go to a recorder, so no box blocks a test and their exact number
 * can be checked. Pool and length can be typed or set in the chooser panel, which hands its
 * characters over when it is closed.
 */
#include "Meldungs_Rekorder.h"
#include "Vardex_Testdaten.h"

#include "generator/Listendarstellung.h"
#include "generator/TBarcodeQR.h"
#include "generator/TForm_Key_Generator.h"
#include "generator/Zeichenwahl.h"
#include "platform/Farben.h"
#include "support/Fenster_Maengel.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens a fresh form for each test, with a temporary folder as its program folder. Messages add up
// over a test, so later counts include the earlier ones unless the list is cleared.
class Fenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The saved character choice lives in this folder, so no test meets a file left by
        // another.
        f.Programmordner = ordner.path();
        f.show();
    }

    // Types into a field key by key (press and release), non-ASCII included.
    static void tippen(QWidget* w, const QString& text)
    {
        // Each character travels as the event's text with an unknown key code, because
        // QTest::keyClicks derives key codes from ASCII and cannot type "ä" or "€".
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void taste(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

    // Runs one derivation from an empty word field. Pool and length stay as the test has set them.
    void erzeugen(const QString& wort)
    {
        f.Ed_Eingabe->clear();
        tippen(f.Ed_Eingabe, wort);
        taste(f.Ed_Eingabe, Qt::Key_Return);
    }

    // Empty lines are kept, so the indexes used below match the lines of the memo; the groups
    // begin at index 2 after two blank lines.
    QStringList memo_zeilen() const { return f.Mm_Iota->toPlainText().split(u'\n'); }
    static QColor farbe(const QLabel* l) { return l->palette().color(QPalette::Window); }

    // The recorder and the folder are declared before the form: they exist when it is built and
    // are destroyed after it.
    Meldungs_Rekorder meldungen;
    QTemporaryDir ordner;
    TForm_Key_Generator f;
};

TEST_F(Fenster, ShowsEveryControlAndCaptionWholeBeforeAndAfterADerivation)
{
    // The result memo is an output field: empty before a derivation, scrolling after one.
    const auto maengel = [this] { return Fenster_Maengel(&f, nullptr, {QStringLiteral("Mm_Iota")}); };
    EXPECT_TRUE(maengel().isEmpty()) << maengel().join(u'\n').toStdString();
    erzeugen(QStringLiteral("Sommerwiese"));
    EXPECT_TRUE(maengel().isEmpty()) << maengel().join(u'\n').toStdString();
}

TEST_F(Fenster, OpensFixedSizedWithDefaultPoolLengthAndColours)
{
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vardex"));
    EXPECT_EQ(f.geometry(), QRect(60, 30, 854, 364));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.Ed_KeyZeichen->text(), Standard_Zeichenfundus);
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Ed_Max_Laenge->maxLength(), 3);
    // The QR code already carries a default text when the window opens, before anything has been
    // derived.
    EXPECT_EQ(f.BarcodeQR1->Text().size(), 111);
    EXPECT_GT(f.BarcodeQR1->Modulzahl(), 0);
    EXPECT_EQ(f.Seed_Alphabet, QStringLiteral("9ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_FALSE(f.Pn_Rahmen_erlZeichen->isVisible());
    EXPECT_EQ(f.Pn_Rahmen_erlZeichen->pos(), QPoint(0, 30));
    EXPECT_EQ(f.palette().color(QPalette::Window), Farbe(0xFFEFEF));
    EXPECT_EQ(f.Ed_PW_Ausgabe->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(f.Mm_Iota->isReadOnly());
    EXPECT_TRUE(f.Mm_Iota->font().bold());
    EXPECT_EQ(f.Mm_Iota->font().family(), QStringLiteral("Courier"));
}

TEST_F(Fenster, ReturnShowsPasswordGroupsLengthAndQrAndAnyOtherKeyClearsThem)
{
    const Ableitungsfall fall = Ableitungsfall_namens(QStringLiteral("gewoehnlich"));
    erzeugen(fall.Wort);
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), fall.Erwartet);
    EXPECT_EQ(f.Lb_PW_Laenge->text(), QStringLiteral("18"));
    EXPECT_EQ(f.BarcodeQR1->Text(), fall.Erwartet);
    // Two lines with a single blank precede the groups.
    EXPECT_EQ(memo_zeilen(), QStringList({QStringLiteral(" "), QStringLiteral(" ")}) + Gruppenzeilen(fall.Erwartet));
    EXPECT_TRUE(meldungen.Texte.isEmpty());

    // Any other key in the word field empties output, groups' source and QR code.
    taste(f.Ed_Eingabe, Qt::Key_Left);
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), QString());
    EXPECT_EQ(f.BarcodeQR1->Text(), QString());
    EXPECT_EQ(f.BarcodeQR1->Modulzahl(), 0);
    // The length label shows "0" for an empty output instead of going blank.
    EXPECT_EQ(f.Lb_PW_Laenge->text(), QStringLiteral("0"));
}

// In both modes a refused word shows the message once and nothing else: no
// output (the seed mode must not fall back to its retry), no QR code.
TEST_F(Fenster, ATooShortWordShowsTheMessageOnceAndLeavesTheOutputEmpty)
{
    // Words of zero to three characters, in both modes. The length is part of each case because
    // Wort_zu_kurz takes it into account as an argument.
    const struct {
        bool seed;
        const char* wort;
        const char* laenge;
    } faelle[] = {
        {false, "", "18"}, {false, "a", "18"}, {false, "ab", "18"}, {false, "abc", "9"},
        {true, "", "81"},  {true, "a", "81"},  {true, "ab", "81"},  {true, "abc", "9"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.seed ? "Seed " : "Passwort ") + '"' + fall.wort + "\" " + fall.laenge);
        // The mode is chosen here by the pool alone: with the seed alphabet in the field the
        // derivation follows the seed rules. Seed_Modus is not touched.
        const QString pool = fall.seed ? f.Seed_Alphabet : Standard_Zeichenfundus;
        f.Ed_KeyZeichen->setText(pool);
        f.Ed_Max_Laenge->setText(QString::fromLatin1(fall.laenge));
        meldungen.Texte.clear();
        erzeugen(QString::fromLatin1(fall.wort));
        EXPECT_EQ(meldungen.Texte, QStringList{QStringLiteral("Mindestlänge des Passworts: 4 Zeichen")});
        EXPECT_EQ(f.Ed_PW_Ausgabe->text(), QString());
        EXPECT_EQ(f.BarcodeQR1->Modulzahl(), 0);
        // A refusal must also leave the inputs alone, so that the user can simply type on.
        EXPECT_EQ(f.Ed_Eingabe->text(), QString::fromLatin1(fall.wort));
        EXPECT_EQ(f.Ed_KeyZeichen->text(), pool);
        EXPECT_EQ(f.Ed_Max_Laenge->text(), QString::fromLatin1(fall.laenge));
    }
}

// Return closes a message box on its press; the release then reaches the word
// field and must not generate (and show the message) again.
TEST_F(Fenster, AKeyReleaseWhosePressClosedAMessageTriggersNothing)
{
    erzeugen(QStringLiteral("ab"));
    ASSERT_EQ(meldungen.Texte.size(), 1);
    QTest::keyRelease(f.Ed_Eingabe, Qt::Key_Return); // its press went to the box
    EXPECT_EQ(meldungen.Texte.size(), 1);

    // A whole key stroke in the field still counts.
    taste(f.Ed_Eingabe, Qt::Key_Return);
    // taste sends press and release to the same field, which makes it a complete stroke and brings
    // the second message.
    EXPECT_EQ(meldungen.Texte.size(), 2);
    const Ableitungsfall fall = Ableitungsfall_namens(QStringLiteral("gewoehnlich"));
    erzeugen(fall.Wort);
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), fall.Erwartet);
    QTest::keyRelease(f.Ed_Eingabe, Qt::Key_Left); // nor does a lone release empty the output
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), fall.Erwartet);
}

TEST_F(Fenster, TheWordFieldDropsCharactersThatAreNotAllowed)
{
    // Blank, "!", "*", ".", "ü" and "€" are dropped, while "ä", "ö", "§", the brackets and the
    // underscore pass. Umlauts are thus not treated alike.
    tippen(f.Ed_Eingabe, QStringLiteral("a b!c*ä.ü§ö€(_)"));
    EXPECT_EQ(f.Ed_Eingabe->text(), QStringLiteral("abcä§ö(_)"));
    taste(f.Ed_Eingabe, Qt::Key_Backspace);
    EXPECT_EQ(f.Ed_Eingabe->text(), QStringLiteral("abcä§ö(_"));
    // Tab must still move the focus; the filter may not swallow control keys.
    taste(f.Ed_Eingabe, Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), f.Ed_Max_Laenge);
}

// Pasted or dropped text passes the same filter as typed keys.
TEST_F(Fenster, PastedOrDroppedTextIsFilteredLikeTypedKeys)
{
    const struct {
        QLineEdit* feld;
        QString eingefuegt, erwartet;
    } faelle[] = {
        {f.Ed_Eingabe, QStringLiteral("a b!c*ä.ü§ö€(_)\t\n"), QStringLiteral("abcä§ö(_)")},
        {f.Ed_Max_Laenge, QStringLiteral("4.2"), QStringLiteral("42")},
        {f.Ed_PW_Laenge2, QStringLiteral("-7"), QStringLiteral("7")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.feld->objectName().toStdString());
        // Emptying by program does not bring back the default 18. Otherwise the pasted digits
        // would be added to it.
        fall.feld->clear();
        QGuiApplication::clipboard()->setText(fall.eingefuegt);
        QTest::keyClick(fall.feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(fall.feld->text(), fall.erwartet);
    }

    // Dropped text goes through insert(); the caret stays after the inserted part.
    f.Ed_Eingabe->setText(QStringLiteral("abc"));
    f.Ed_Eingabe->setCursorPosition(1);
    f.Ed_Eingabe->insert(QStringLiteral("x y."));
    EXPECT_EQ(f.Ed_Eingabe->text(), QStringLiteral("axybc"));
    // The caret was at 1 and two of the four characters were accepted, "x" and "y", so it ends at
    // 3, not at 5.
    EXPECT_EQ(f.Ed_Eingabe->cursorPosition(), 3);
}

TEST_F(Fenster, ChoosingIotaInTheChooserGeneratesAn81CharacterSeed)
{
    QTest::mouseClick(f.Bt_Eingabe_erlaubte_Passwort_Zeichen, Qt::LeftButton);
    EXPECT_TRUE(f.Pn_Rahmen_erlZeichen->isVisible());
    QTest::mouseClick(f.Lb_IOTA_81, Qt::LeftButton);
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("81"));
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("81"));
    EXPECT_EQ(f.Ed_erlaubte_Zeichen->text(), f.Seed_Alphabet);
    EXPECT_EQ(f.Seed_Modus, 1);
    // The two colours stand for the class clicked last and for the others.
    EXPECT_EQ(farbe(f.Lb_IOTA_81), Farbe(0xCCD3FF));
    EXPECT_EQ(farbe(f.Lb_Zahlen), Farbe(0xFFD0CC));
    QTest::mouseClick(f.Bt_Fenster_zu, Qt::LeftButton);
    EXPECT_FALSE(f.Pn_Rahmen_erlZeichen->isVisible());
    // The main pool field is compared after closing, because the panel works on its own field
    // until then.
    EXPECT_EQ(f.Ed_KeyZeichen->text(), f.Seed_Alphabet);

    const Ableitungsfall fall = Ableitungsfall_namens(QStringLiteral("seed_mit_wiederholung"));
    erzeugen(fall.Wort);
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), fall.Erwartet);
    EXPECT_EQ(f.Lb_PW_Laenge->text(), QStringLiteral("81"));
    const QStringList zeilen = memo_zeilen();
    // Two blank lines, five lines of groups and a blank one at the end. With 18 characters to a
    // line, 81 fill four lines (72) and leave 9 for the fifth.
    ASSERT_EQ(zeilen.size(), 8);
    // A full line has 26 characters: 18 of the seed and 8 for indent and gaps.
    EXPECT_EQ(zeilen[2].size(), 26);
    // Index 6 is the fifth group line, so it starts at character 72 and holds the last three
    // groups.
    EXPECT_EQ(zeilen[6], QStringLiteral("  ") + fall.Erwartet.mid(72, 3) + u' ' + fall.Erwartet.mid(75, 3) + u' '
                             + fall.Erwartet.mid(78, 3) + QStringLiteral("    "));
    EXPECT_EQ(zeilen[7].trimmed(), QString());
}

TEST_F(Fenster, ChosenClassesArePrependedAndIotaIsNeverMixedWithThem)
{
    f.Bt_Eingabe_erlaubte_Passwort_ZeichenClick();
    QTest::mouseClick(f.Lb_Zahlen, Qt::LeftButton);
    QTest::mouseClick(f.Lb_Zahlen, Qt::LeftButton);
    QTest::mouseClick(f.Lb_Sonderzeichen, Qt::LeftButton);
    // Each click puts its characters in front of what is there. Clicking the digits twice
    // therefore leaves them in twice, with the special characters before both.
    EXPECT_EQ(f.Ed_erlaubte_Zeichen->text(), QStringLiteral("!$&=?#+@01234567890123456789"));
    EXPECT_EQ(farbe(f.Lb_Sonderzeichen), Farbe(0xCCD3FF));
    // The digits are still in the field but lose their highlight, which marks only the last click.
    EXPECT_EQ(farbe(f.Lb_Zahlen), Farbe(0xFFD0CC));

    QTest::mouseClick(f.Lb_IOTA_81, Qt::LeftButton);
    QTest::mouseClick(f.Lb_Grossbuchstaben, Qt::LeftButton);
    // The seed alphabet first replaces the mixed classes and is then itself replaced by the
    // capitals. The length goes back from 81 to 18 with it.
    EXPECT_EQ(f.Ed_erlaubte_Zeichen->text(), QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ"));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Seed_Modus, 0);

    QTest::mouseClick(f.Bt_Feld_leeren, Qt::LeftButton);
    EXPECT_EQ(f.Ed_erlaubte_Zeichen->text(), QString());
    EXPECT_EQ(farbe(f.Lb_Grossbuchstaben), Farbe(0xFFD0CC));
}

TEST_F(Fenster, TakingFewerThanSevenCharactersWarnsAndSetsAllClasses)
{
    f.Bt_Eingabe_erlaubte_Passwort_ZeichenClick();
    // Six different characters, one below the limit of seven.
    f.Ed_erlaubte_Zeichen->setText(QStringLiteral("abcdef"));
    QTest::mouseClick(f.Bt_Fenster_zu, Qt::LeftButton);
    ASSERT_EQ(meldungen.Texte.size(), 1);
    // Only the beginning and the end of this long text are compared.
    EXPECT_TRUE(meldungen.Texte[0].startsWith(
        QStringLiteral("Für das Passwort müssen mindesten 7 verschiedene Zeichen zur Verfügung stehen.\n\r")));
    EXPECT_TRUE(
        meldungen.Texte[0].endsWith(QStringLiteral("Es wirkkt also wie ein \"Salt\".\n\rNäheres unter \"Hilfe\".")));
    EXPECT_EQ(f.Ed_KeyZeichen->text(),
              QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!$&=?#*+@"));
    EXPECT_EQ(f.Ed_KeyZeichen->text().size(), 69);
}

TEST_F(Fenster, DigitsAloneAreTakenAndGiveADigitPassword)
{
    f.Bt_Eingabe_erlaubte_Passwort_ZeichenClick();
    QTest::mouseClick(f.Lb_Zahlen, Qt::LeftButton);
    QTest::mouseClick(f.Bt_Fenster_zu, Qt::LeftButton);
    EXPECT_TRUE(meldungen.Texte.isEmpty());
    // Ten different digits are above the limit of seven, so a single class is accepted as it
    // stands.
    EXPECT_EQ(f.Ed_KeyZeichen->text(), QStringLiteral("0123456789"));
    const Ableitungsfall fall = Ableitungsfall_namens(QStringLiteral("nur_ziffern"));
    erzeugen(fall.Wort);
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), fall.Erwartet);
}

// Characters the derivation never draws (only codes 32 to 122 are drawn)
// give no password: a message says why instead of a silent empty output.
TEST_F(Fenster, APoolWithoutAnyDrawableCharacterIsReportedAndGivesNoPassword)
{
    f.Bt_Eingabe_erlaubte_Passwort_ZeichenClick();
    tippen(f.Ed_erlaubte_Zeichen, QStringLiteral("ÄÖÜäöüß€"));
    QTest::mouseClick(f.Bt_Fenster_zu, Qt::LeftButton);
    ASSERT_EQ(f.Ed_KeyZeichen->text(), QStringLiteral("ÄÖÜäöüß€"));
    // Closing the panel checks only how many characters there are, and eight are enough. That none
    // of them can be drawn, their codes all lying above 122, comes out when a password is
    // generated.
    ASSERT_TRUE(meldungen.Texte.isEmpty());

    erzeugen(QStringLiteral("Sonnenblume"));
    ASSERT_EQ(meldungen.Texte.size(), 1);
    EXPECT_TRUE(meldungen.Texte[0].startsWith(
        QStringLiteral("Die Passwort-Zeichen enthalten kein einziges verwendbares Zeichen")));
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), QString());
    EXPECT_EQ(f.BarcodeQR1->Modulzahl(), 0);
}

TEST_F(Fenster, LengthFieldsMirrorEachOtherAndFallBackTo18WhenEmptyOrOver99)
{
    // clear() leaves the field empty, unlike a Backspace that removes the last digit, which brings
    // back 18 further down.
    f.Ed_Max_Laenge->clear();
    for (const char* z : {"7", "0"})
        QTest::keyClicks(f.Ed_Max_Laenge, QString::fromLatin1(z));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("70"));
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("70"));
    // The third digit would make 700. That is over 99, so both fields fall back to 18 and one
    // message appears.
    QTest::keyClicks(f.Ed_Max_Laenge, QStringLiteral("0"));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("18"));
    // After the fallback the caret goes to the start in this field, but behind the 18 in the
    // second one.
    EXPECT_EQ(f.Ed_Max_Laenge->cursorPosition(), 0);
    EXPECT_EQ(meldungen.Texte, QStringList{QStringLiteral("Maximale Länge = 99")});

    QTest::keyClicks(f.Ed_Max_Laenge, QStringLiteral("x-"));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));

    f.Ed_Max_Laenge->setText(QStringLiteral("5"));
    taste(f.Ed_Max_Laenge, Qt::Key_Backspace); // emptied
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));

    // Now the other direction: digits typed in the chooser's field have to reach the main one,
    // with the same limit.
    f.Ed_PW_Laenge2->clear();
    QTest::keyClicks(f.Ed_PW_Laenge2, QStringLiteral("42"));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("42"));
    QTest::keyClicks(f.Ed_PW_Laenge2, QStringLiteral("0"));
    EXPECT_EQ(f.Ed_Max_Laenge->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Ed_PW_Laenge2->cursorPosition(), 2);
    // One message for 700 and one for 420. Falling back from an empty field is silent.
    EXPECT_EQ(meldungen.Texte.size(), 2);
    // The first Backspace leaves "1", the second empties the field and so restores 18. This needs
    // the caret at the end, where the fallback put it.
    taste(f.Ed_PW_Laenge2, Qt::Key_Backspace);
    taste(f.Ed_PW_Laenge2, Qt::Key_Backspace);
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("18"));
    EXPECT_EQ(f.Ed_PW_Laenge2->cursorPosition(), 2);
}

TEST_F(Fenster, TypingInThePoolLeavesSeedModeAndIsRefusedWhileTheLengthIsOver99)
{
    // Set directly to spare the way through the chooser; the typed character alone must reset it.
    f.Seed_Modus = 1;
    tippen(f.Ed_KeyZeichen, QStringLiteral("!"));
    EXPECT_TRUE(f.Ed_KeyZeichen->text().endsWith(u'!'));
    EXPECT_EQ(f.Seed_Modus, 0);

    // setText gets past the limit, which is enforced on key strokes, and so creates the state in
    // which typing into the pool is refused.
    f.Ed_Max_Laenge->setText(QStringLiteral("120"));
    const QString vorher = f.Ed_KeyZeichen->text();
    tippen(f.Ed_KeyZeichen, QStringLiteral("#"));
    EXPECT_EQ(f.Ed_KeyZeichen->text(), vorher);
    EXPECT_EQ(meldungen.Texte, QStringList{QStringLiteral("Maximale Passwort-Länge: 99 Zeichen!")});
    // The mirrored field follows a length set by program, even one above 99.
    EXPECT_EQ(f.Ed_PW_Laenge2->text(), QStringLiteral("120"));
}

TEST_F(Fenster, AnOutputEditedByHandUpdatesLengthQrAndGroupsUpTo99Characters)
{
    // No key is pressed here, so length, QR code and groups have to follow the change of text
    // itself.
    f.Ed_PW_Ausgabe->setText(QStringLiteral("abcdefg"));
    EXPECT_EQ(f.Lb_PW_Laenge->text(), QStringLiteral("7"));
    EXPECT_EQ(f.BarcodeQR1->Text(), QStringLiteral("abcdefg"));
    // Seven characters give two groups of three and a rest of one.
    EXPECT_EQ(memo_zeilen()[2], QStringLiteral("  abc def g    "));

    const QString voll(99, u'x');
    f.Ed_PW_Ausgabe->setText(voll);
    // Puts the caret behind the last character, so that "y" becomes the hundredth; the field must
    // then return to the 99 it had.
    f.Ed_PW_Ausgabe->end(false);
    tippen(f.Ed_PW_Ausgabe, QStringLiteral("y"));
    EXPECT_EQ(meldungen.Texte, QStringList{QStringLiteral("Das Passwort darf nicht länger als 99 Zeichen sein!")});
    EXPECT_EQ(f.Ed_PW_Ausgabe->text(), voll);
    EXPECT_EQ(f.Lb_PW_Laenge->text(), QStringLiteral("99"));
}

TEST_F(Fenster, TheCharacterChoiceIsSavedSilentlyAndRecalledAndAMissingOneIsReported)
{
    // The folder is still empty, so there is nothing to recall and the pool must stay unchanged.
    QTest::mouseClick(f.Bt_ZW_abrufen, Qt::LeftButton);
    EXPECT_EQ(meldungen.Texte, QStringList{QStringLiteral("Es sind noch keine Passwort-Zeichen hinterlegt!")});
    EXPECT_EQ(f.Ed_KeyZeichen->text(), Standard_Zeichenfundus);

    const QString pool = QStringLiteral("ABCäöü§€xyz123");
    // Umlauts, "§" and "€" are included so that a wrong encoding on writing or reading the file
    // would show.
    f.Ed_KeyZeichen->setText(pool);
    QTest::mouseClick(f.Bt_ZW_speichern, Qt::LeftButton);
    // The one message is still that of the failed recall.
    EXPECT_EQ(meldungen.Texte.size(), 1); // no message on success
    EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("ZeichenFundus.txt"))));

    f.Ed_KeyZeichen->setText(QStringLiteral("anders"));
    QTest::mouseClick(f.Bt_ZW_abrufen, Qt::LeftButton);
    EXPECT_EQ(f.Ed_KeyZeichen->text(), pool);
    // Recalling restores the pool but no length, hence the reminder.
    EXPECT_EQ(meldungen.Texte.last(),
              QStringLiteral("Bitte legen Sie die Zeichenlänge Ihres zu erstellenden Passworts noch fest!"));
}

TEST_F(Fenster, SavingIntoAnUnwritableFolderIsReported)
{
    // The folder does not exist and saving must not create it, so opening the file fails on any
    // system. The message has to end with the path concerned.
    f.Programmordner = QDir(ordner.path()).filePath(QStringLiteral("gibt_es_nicht"));
    QTest::mouseClick(f.Bt_ZW_speichern, Qt::LeftButton);
    ASSERT_EQ(meldungen.Texte.size(), 1);
    EXPECT_TRUE(meldungen.Texte[0].startsWith(QStringLiteral("Die Zeichenwahl konnte nicht gespeichert werden:")));
    EXPECT_TRUE(meldungen.Texte[0].endsWith(QStringLiteral("gibt_es_nicht/ZeichenFundus.txt")));
}

TEST_F(Fenster, HelpAndAboutPanelsShowAndHide)
{
    QTest::mouseClick(f.Bt_Funktionsweise, Qt::LeftButton);
    EXPECT_TRUE(f.Pn_Funktioniert->isVisible());
    EXPECT_EQ(f.Pn_Funktioniert->pos(), QPoint(0, 30));
    QTest::mouseClick(f.Bt_Funkt_Ende, Qt::LeftButton);
    EXPECT_FALSE(f.Pn_Funktioniert->isVisible());

    // While closed, the panel is parked below the visible area, which is 364 high. It is shown and
    // put away by moving it, so the test compares positions.
    EXPECT_GE(f.Pn_ueber->y(), 364);
    QTest::mouseClick(f.Bt_ueber, Qt::LeftButton);
    EXPECT_EQ(f.Pn_ueber->pos(), QPoint(120, 24));
    // Called directly in place of a real mouse movement; entering the form puts the panel away
    // again.
    f.FormMouseEnter();
    EXPECT_EQ(f.Pn_ueber->y(), 3424);
}

} // namespace
