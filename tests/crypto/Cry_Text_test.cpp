// Stored form of an encrypted text, mode codes and the crypto window's mode controls.
#include "crypto/Form_cry_Maske.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Cry_Text.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Only carried along as the payload of a header; the tests here never hand it to gpg.
const QString Armour =
    QStringLiteral("-----BEGIN PGP MESSAGE-----\n\njA0ECQMC3Z8NT2KKcdf/0j8B\n=U8Vu\n-----END PGP MESSAGE-----\n");
// Day, hour, minute and second have one digit each, so the expected header line also proves the
// zero padding.
const QDateTime Zeitpunkt(QDate(2026, 12, 5), QTime(7, 4, 9));

// Splits at LF only, so a CR would stay at the end of its line; comparing whole lines therefore
// also proves that they end in a bare LF.
QStringList zeilen(const QString& body) { return body.split('\n'); }

} // namespace

// Pins the header line by line and then reads the code back, because the reader depends on where
// the header puts it.
TEST(Cry_Text, HeaderHasItsFixedLinesAndTheCodeAtByte61)
{
    // The titles try to disturb the reader: an empty one, a short one, 200 characters of two bytes
    // each, and one that imitates the mode mark with 14 while the real code is 13.
    for (const QString& titel :
         {QString(), QStringLiteral("Kurz"), QString(200, QChar(0xFC)), QStringLiteral("Modus: #++#: 14   ")}) {
        const QString body = Cry_Text_Header_n(titel, Armour, QStringLiteral("13"), Zeitpunkt);
        ASSERT_TRUE(body.startsWith("...\r\n"));
        const QStringList z = zeilen(body);
        EXPECT_EQ(z.at(1), "_Titel_     :  " + titel);
        EXPECT_EQ(z.at(2), "verschlüsselt am   :  05 12 2026   07:04:09   Modus: #++#: 13   V6.8");
        // Index 60 is byte 61 counted from 1. It has to be taken in UTF-8: the 'ü' of
        // "verschlüsselt" takes two bytes, so in the QString the code stands at index 59.
        EXPECT_EQ(z.at(2).toUtf8().mid(60, 2), "13");
        EXPECT_EQ(z.at(3), "");
        EXPECT_TRUE(z.at(4).startsWith("gpg (GnuPG) 1.4.14Copyright"));
        EXPECT_EQ(z.at(6), "This is free software: you are free to change and redistribute it.");
        EXPECT_EQ(z.at(7), "Das Programm \"GPG\" wird von \"Zettora\" lediglich aufgerufen. \"Zettora\" enthält keinen "
                           "Programmcode von \"GPG\"");
        EXPECT_EQ(z.at(8), "");
        EXPECT_TRUE(z.at(9).startsWith("Die folgenden Zeilen können kopiert"));
        EXPECT_EQ(z.at(10), "");
        EXPECT_EQ(z.at(11), "");
        EXPECT_EQ(z.mid(12).join('\n'), Armour);
        EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, body), "13") << titel.toStdString();
    }
}

// Each row gives a direction (1 decrypts, 0 encrypts) and a body, and expects the code read from
// it. 88 is the answer when no valid code is found, and 99 the fixed answer when encrypting.
TEST(Cry_Text, ModeIsReadFromTheHeaderWith88WhenNoneAnd99WhenEncrypting)
{
    const auto body = [](const QString& code) {
        return Cry_Text_Header_n(QStringLiteral("T"), Armour, code, Zeitpunkt);
    };
    QString nur_zeile1 = body(QStringLiteral("88"));
    nur_zeile1.replace("Modus: #++#: 88", "Modus  #++#: 88");
    nur_zeile1.replace("_Titel_     :  T",
                       QStringLiteral("_Titel_     :  Modus: #++#: ").leftJustified(60, 'x') + "12");

    struct Fall {
        int richtung;
        QString body;
        const char* erwartet;
    } const faelle[] = {
        {1, body("11"), "11"},
        {1, body("12"), "12"},
        {1, body("14"), "14"},
        {1, body("88"), "88"},
        {0, body("14"), "99"},                                // direction encryption
        {1, body("99"), "88"},                                // not a valid code
        {1, Armour, "88"},                                    // armour pasted by hand
        {1, QString(body("13")).replace("\r\n", "\n"), "13"}, // LF only
        {1, nur_zeile1, "12"},                                // line 1 when line 2 has none
        {1, QStringLiteral("...\r\nkurz\nModus: #++#: 13\n"), "88"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Cry_Modus_aus_Text_auslesen(f.richtung, f.body), f.erwartet) << f.body.left(200).toStdString();
}

// The two checks answer different questions: 88 counts as encrypted but not as paranoid.
TEST(Cry_Modus, CodesAreClassifiedAsParanoidAndAsEncrypted)
{
    for (const char* c : {"11", "12", "13", "14"}) {
        EXPECT_EQ(Check_ob_paranoid(c), 1) << c;
        EXPECT_EQ(Modus_Check_ob_cry(c), 1) << c;
    }
    EXPECT_EQ(Check_ob_paranoid("88"), 0);
    EXPECT_EQ(Check_ob_paranoid("99"), 0);
    EXPECT_EQ(Check_ob_paranoid("10"), 0);
    EXPECT_EQ(Check_ob_paranoid("20"), 0);
    // The paranoid check is wider than the list of codes in use: 19 passes, while 10 and 20 on
    // either side fail.
    EXPECT_EQ(Check_ob_paranoid("19"), 1);
    EXPECT_EQ(Modus_Check_ob_cry("88"), 1);
    // Empty and one-character codes must get an answer as well, and count as not encrypted.
    for (const char* c : {"99", "15", "", "8", "1"})
        EXPECT_EQ(Modus_Check_ob_cry(c), 0) << c;
}

namespace {

// A real control of the crypto window.
template <typename T>
T* teil(TForm_cry_Maske& f, const char* name)
{
    // The lookup goes by object name, so these tests also depend on the names given to the
    // window's controls.
    return Komponente<T>(&f, name);
}

} // namespace

TEST(Form_cry_Maske, ControlsFollowTheCodeAndGiveItBack)
{
    Fenster_erzeugen(); // the crypto window answers the text window
    TForm_cry_Maske f;
    EXPECT_EQ(f.objectName(), "Form_cry_Maske");
    EXPECT_EQ(f.windowTitle(), "Ver-/Entschlüsselung");
    // A row names the code set, the state the controls must show and the code derived back from
    // them. The PIN box and the key-file box make up the paranoid codes: neither is 11, PIN 12,
    // key file 13, both 14. The codes 99 and 42 do not survive the round and come back as 88.
    struct Fall {
        const char* code;
        bool classic, pin, datei;
        const char* ergebnis;
    } const faelle[] = {
        {"88", true, true, false, "88"},  {"99", true, true, false, "88"},  {"11", false, false, false, "11"},
        {"12", false, true, false, "12"}, {"13", false, false, true, "13"}, {"14", false, true, true, "14"},
        {"42", true, true, false, "88"},
    };
    // A new window encrypts; the direction's own display is the crypto window tests'.
    ASSERT_EQ(f.Cry_Richtung(), 0);
    // One window serves all rows, so a row must also undo the one before it: 42 follows 14 and has
    // to clear the key-file box again.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.code);
        f.Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(QString::fromLatin1(c.code));
        EXPECT_EQ(teil<QRadioButton>(f, "RB_Cry_classic")->isChecked(), c.classic);
        EXPECT_EQ(teil<QRadioButton>(f, "RB_Cry_paranoid")->isChecked(), !c.classic);
        EXPECT_EQ(teil<QCheckBox>(f, "CB_Pin_zusaetzlich")->isChecked(), c.pin);
        EXPECT_EQ(teil<QCheckBox>(f, "CB_schluesseldatei")->isChecked(), c.datei);
        // The panel with the choices can be used only in paranoid mode.
        EXPECT_EQ(teil<QWidget>(f, "PN_Wahl_Verschluesselung")->isEnabled(), !c.classic);
        EXPECT_EQ(f.Cry_Modus_aktuell(), c.ergebnis);
        EXPECT_EQ(teil<QLabel>(f, "Lb_Cry_Modus_ZCode")->text(), c.ergebnis);
        EXPECT_EQ(teil<QPushButton>(f, "Bt_Text_ver_ent_schluesseln")->text(),
                  "aktuell aufgerufenen Text VERschlüsseln [F8]");
        // This panel keeps its colour through all rows, as the direction does not change; the next
        // one switches between classic and paranoid.
        EXPECT_EQ(teil<QWidget>(f, "PN_Cry_Farbe")->palette().color(QPalette::Window), Farbe(0x0000FF));
        EXPECT_EQ(teil<QWidget>(f, "Pn_Farbe_paranoid2")->palette().color(QPalette::Window),
                  Farbe(c.classic ? 0x00FF00 : 0x0000FF));
    }
}

// Clicks only start Timer_Session; the code changes when it fires. Reading the code straight after
// a click therefore still gives the old one.
TEST(Form_cry_Maske, AClickOnAModeDerivesTheCodeByTheTimerNotAtOnce)
{
    Fenster_erzeugen();
    TForm_cry_Maske f;
    f.Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(QStringLiteral("88"));
    f.show();
    QTest::mouseClick(teil<QRadioButton>(f, "RB_Cry_paranoid"), Qt::LeftButton);
    EXPECT_EQ(f.Cry_Modus_aktuell(), "88") << "derived by the timer, not at once";
    EXPECT_TRUE(teil<QTimer>(f, "Timer_Session")->isActive());
    // Waiting runs the event loop, which lets the timer fire. The result is 12 and not 11 because
    // setting 88 left the PIN box ticked; the key file then makes it 14, and taking the PIN away
    // 13.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Cry_Modus_aktuell() == "12"; }, 2000));
    EXPECT_FALSE(teil<QTimer>(f, "Timer_Session")->isActive());
    QTest::mouseClick(teil<QCheckBox>(f, "CB_schluesseldatei"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Cry_Modus_aktuell() == "14"; }, 2000));
    QTest::mouseClick(teil<QCheckBox>(f, "CB_Pin_zusaetzlich"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Cry_Modus_aktuell() == "13"; }, 2000));
    // Encrypting reads no code from a body; decrypting is the crypto window tests'.
    EXPECT_EQ(f.Cry_Modus_aus_Memo_auslesen(Cry_Text_Header_n("x", Armour, f.Cry_Modus_aktuell())), "99");
}
