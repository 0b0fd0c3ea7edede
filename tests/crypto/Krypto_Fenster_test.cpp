// The crypto window and the decrypted-text window with real gpg: the shown
// text encrypted, decrypted, edited and stored again in every mode; the
// remembered password; the refusals and the ways out.
#include "Krypto_Fixture.h"
#include "Skript_Warten.h"
#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/Form_HD_Saeubern.h"
#include "crypto/GPG_Warten.h"
#include "crypto/Passphrase_erfragen.h"
#include "crypto/logik/Cry_Text.h"
#include "datastore/Angezeigter_Text.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Desktop.h"
#include "platform/Komponente.h"
#include "program/Programmzustand.h"
#include "texts/ZttUnitdb4a.h"
#include "texts/logik/Feldinhalt.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

const QString Falsch_3 = QStringLiteral("Vorgang nicht möglich!\nFalsches Passwort? \n\nFehlercode: #3");
const QString Falsch_1 = QStringLiteral("Vorgang nicht möglich!\nFalsches Passwort? \n\nFehlercode: #1");
// Only the fixed start of the message. Tests append the code of the failed run, such as "1-0" for
// a stopped encryption in mode 88 or "9-0" for a stopped decryption, and a further sentence when
// gpg is not found. The comparison is on the whole string, so the blank after "Code:" counts.
const QString Lauf_Fehler = QStringLiteral("Ver-/Entschlüsselungsprozess NICHT erfolgreich!!\n\nCode: ");
const QString Offen =
    QStringLiteral("Es ist noch eine Datei entschlüsselt vorliegend! \nSchließen Sie bitte erst diese Datei");

// The expected text of the offer to remember the password, with its running number:
// Frage_merken(2) ends in "Anfrage 2/2". Since the number is part of the compared text, a test
// sees both that the offer came and which one it was.
QString Frage_merken(int n)
{
    return QStringLiteral("Möchten Sie das soeben eingegebene Passwort als \"Session-Passwort\" speichern?\n\nAnfrage ")
           + QString::number(n) + QStringLiteral("/2");
}

} // namespace

// The parameter is the mode code as it can be read back from a stored text. Googletest builds a
// new fixture object for each code, so one mode's run does not reuse another's object.
class KryptoModus : public KryptoTest, public ::testing::WithParamInterface<const char*> {};

// One full cycle on record 2: encrypt, check the stored form with the program and with gpg
// directly, decrypt, edit body and title, store again with F8 and repeat the checks on the new
// stored form.
TEST_P(KryptoModus, ShownTextGoesThroughEncryptionEditAndReencryption)
{
    const QString code = QString::fromLatin1(GetParam());
    // The expected colour and flag below are derived from this value, so a new mode code in the
    // list at the end needs no change in the test body.
    const int paranoid = Check_ob_paranoid(code);
    // The red of a line swap lasts one interval of this timer; a slow gpg run
    // must not let it end before the colour is checked.
    QTimer* swap = krypto<QTimer>("Timer_swap");
    const int intervall = swap->interval();
    swap->setInterval(600000);
    // The guard puts the old interval back on each way out, including the early return of a
    // failing ASSERT. It is declared after the variables it refers to, so it runs before they are
    // gone.
    const auto zurueck = qScopeGuard([&] { swap->setInterval(intervall); });

    verschluesseln(code);
    const QString body = spalte("rText", "2");
    // Everything after this line reads the armour block, so the test stops here if there is none;
    // the joined dialogue log then tells what the program reported instead.
    ASSERT_TRUE(body.contains("-----BEGIN PGP MESSAGE-----")) << dialoge.protokoll.join(" | ").toStdString();
    // The title stands in readable form above the armour, so the stored text is a header plus the
    // gpg block. Note the mixed line ends: "\r\n" after the dots, "\n" after the title.
    EXPECT_TRUE(body.startsWith("...\r\n_Titel_     :  Alpha\n"));
    EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, body), code);
    // The record held "Erster Text" without a line end; what comes back from gpg has one "\n"
    // more. The same extra line end appears in the decrypted window below.
    EXPECT_EQ(mit_gpg(body, code), QByteArray("Erster Text\n"));
    EXPECT_EQ(spalte("MC", "2"), "http://a.example");
    EXPECT_TRUE(F_Text->Text_ist_PGP());
    // An encrypted body must not be typed into, as a changed character would spoil the armour; the
    // memo is therefore locked as long as the stored form is shown.
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn__Bild_Link_oeffnen")),
              paranoid ? QColor(Qt::red) : QColor(0xB4, 0xBA, 0xF2));

    // Opening the window on the encrypted text selects its mode.
    m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(Cry_Modus::Classic);
    entschluesseln(code);
    // The controls were set to the classic mode just before, so for any other code a match here
    // can only come from reading the mode out of the text.
    EXPECT_EQ(m->Cry_Modus_aktuell(), code);
    ASSERT_TRUE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(klartext()->toPlainText(), "Erster Text\n");
    EXPECT_EQ(entschluesselt<QLineEdit>("Ed_Decry_Titel")->text(), "Alpha");
    EXPECT_EQ(d->Offene_Text_ID(), "2");
    EXPECT_EQ(entschluesselt<QLineEdit>("Ed_DeCry_Id")->text(), "2");
    EXPECT_EQ(entschluesselt<QLabel>("Lb_Paranoid_1_oder_0")->text(), QString::number(paranoid));
    EXPECT_EQ(entschluesselt<QLabel>("Lb_Cry_Modus")->text(), code);
    // Decrypting writes nothing back: the plain text lives in the window alone until it is stored
    // by one of the keys.
    EXPECT_EQ(spalte("rText", "2"), body) << "the database keeps the encrypted form";

    klartext()->setPlainText("Geänderter Text");
    entschluesselt<QLineEdit>("Ed_Decry_Titel")->setText("Alpha neu");
    // F8 in the decrypted memo encrypts with the pass phrase the window has held since the
    // decryption. No answer is queued for this step, so a new password request would find none.
    QTest::keyClick(klartext(), Qt::Key_F8);
    const QString neu = spalte("rText", "2");
    EXPECT_FALSE(d->isVisible());
    // Closing has to empty the id, its display and the pass phrase together. A remaining id would
    // make the next decryption look like a second one, and a remaining pass phrase would outlive
    // the text it belongs to.
    EXPECT_TRUE(d->Offene_Text_ID().isEmpty());
    EXPECT_TRUE(entschluesselt<QLineEdit>("Ed_DeCry_Id")->text().isEmpty());
    EXPECT_TRUE(d->Zustand().Decry_PW.isEmpty());
    EXPECT_TRUE(neu.startsWith("...\r\n_Titel_     :  Alpha neu\n"));
    EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, neu), code);
    // The expected bytes are built as UTF-8 because of the umlaut: the body must reach gpg in that
    // encoding. The closing "\n" is again added on the way.
    EXPECT_EQ(mit_gpg(neu, code), QString("Geänderter Text\n").toUtf8());
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha neu");
    // A QPlainTextEdit gives its line ends back as "\n", so the stored text with its "\r\n" cannot
    // be compared directly; Wie_im_Memo supplies the form to expect.
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), Wie_im_Memo(neu));
    // All queued password answers were used up. A leftover would mean that a step asked less often
    // than the test planned for.
    EXPECT_EQ(eingabe.antworten.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modi, KryptoModus, ::testing::Values("88", "11", "12", "13", "14"));

// What runs in the crypto window while a decrypted text is open.
enum class Dazwischen { Quick_ohne_Passwort, Anderer_Text_anderer_Modus, Zweite_Entschluesselung };

// Each value names one disturbance between decrypting record 2 and storing it again; mode and
// expected values follow from it in the test.
class KryptoDazwischen : public KryptoTest, public ::testing::WithParamInterface<Dazwischen> {};

// The decrypted text keeps the mode, flag and pass phrase it was decrypted
// with: stored again after any of these, it still decrypts in the program and
// with plain gpg.
TEST_P(KryptoDazwischen, ReencryptionKeepsTheOpenTextsOwnModeAndPassPhrase)
{
    // Record 2 gets a mode that differs from what the disturbance works with. In the second case,
    // for example, it is in 88 while record 3 is encrypted in 11, so a mode taken from the crypto
    // window instead of the open text would show up as 11.
    const Dazwischen fall = GetParam();
    const QString code = fall == Dazwischen::Quick_ohne_Passwort          ? "11"
                         : fall == Dazwischen::Anderer_Text_anderer_Modus ? "88"
                                                                          : "12";
    // Record 4 has to be encrypted in advance: in the last case F8 on it must mean decryption,
    // which is what gets refused. The other cases carry it along unused.
    zeige("4");
    verschluesseln("88");
    zeige("2");
    verschluesseln(code);
    entschluesseln(code);
    ASSERT_TRUE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    klartext()->setPlainText("Neu");

    switch (fall) {
    case Dazwischen::Quick_ohne_Passwort:
        // With no remembered password the quick way ends in a message and leaves the crypto window
        // open, hence the hide that follows.
        FGrd->findChild<QAction*>("MN_Quick_cry")->trigger();
        ASSERT_TRUE(dialoge.meldungen().last().startsWith("Die \"Quick-Crypt\"-Methode"));
        m->hide();
        break;
    case Dazwischen::Anderer_Text_anderer_Modus:
        zeige("3");
        m->show();
        // The window is switched to 11 and a whole encryption runs in it, so its mode, flag and
        // last pass phrase now belong to record 3 and no longer to the open text.
        m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden("11");
        antworten_fuer("11", false);
        QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_F8);
        // Proves that the disturbance took place. Had record 3 stayed plain, the checks after the
        // switch would pass without having tested anything.
        ASSERT_EQ(Cry_Modus_aus_Text_auslesen(1, spalte("rText", "3")), "11");
        m->hide();
        break;
    case Dazwischen::Zweite_Entschluesselung:
        zeige("4");
        m->show();
        QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_F8);
        // The attempt must fail with the message about the open file; if it replaced the open
        // text, the later F8 would store under record 4.
        ASSERT_EQ(dialoge.meldungen().last(), Offen);
        break;
    }
    // The labels of the decrypted window are compared before storing, so a failure tells whether
    // the disturbance reached the window or the later encryption went wrong.
    EXPECT_EQ(entschluesselt<QLabel>("Lb_Cry_Modus")->text(), code);
    EXPECT_EQ(entschluesselt<QLabel>("Lb_Paranoid_1_oder_0")->text(), QString::number(Check_ob_paranoid(code)));

    QTest::keyClick(klartext(), Qt::Key_F8);
    ASSERT_FALSE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    const QString neu = spalte("rText", "2");
    EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, neu), code);
    EXPECT_EQ(mit_gpg(neu, code), QByteArray("Neu\n"));
    // The second half of the proof: after gpg itself, the program too must be able to open the new
    // body in the mode read from it.
    zeige("2");
    entschluesseln(code);
    EXPECT_EQ(klartext()->toPlainText(), "Neu\n");
    EXPECT_EQ(eingabe.antworten.size(), 0u);
}

// The prefix "Faelle" is used once more for the file cases at the end; googletest joins it with
// the suite name, so the two do not clash.
INSTANTIATE_TEST_SUITE_P(Faelle, KryptoDazwischen,
                         ::testing::Values(Dazwischen::Quick_ohne_Passwort, Dazwischen::Anderer_Text_anderer_Modus,
                                           Dazwischen::Zweite_Entschluesselung));

// Three encryptions in a row yield two questions, "1/2" and "2/2", and none for record 4. No Yes
// is queued, and the empty remembered password at the end shows that neither offer was taken up.
TEST_F(KryptoTest, RememberQuestionComesAfterTheFirstAndSecondEncryptionOnly)
{
    for (const char* id : {"2", "3", "4"}) {
        zeige(id);
        verschluesseln("88");
        ASSERT_TRUE(spalte("rText", id).contains("BEGIN PGP MESSAGE")) << id;
    }
    EXPECT_EQ(dialoge.fragen(), (QStringList{Frage_merken(1), Frage_merken(2)}));
    EXPECT_TRUE(m->Session_PW.isEmpty());
}

// The program's reset reaches the crypto state through its owners: the mode
// code the window derived, the key-file identifier of the last derivation
// and the count of offers to remember a password.
TEST_F(KryptoTest, ProgramResetGivesTheCryptoStateItsStartValues)
{
    // Two runs use up both offers, which moves the counter away from its start. Mode 13 is chosen
    // because its pass phrase involves the key file, so the identifier gets a value as well.
    for (const char* id : {"2", "3"}) {
        zeige(id);
        verschluesseln("13");
    }
    // These three ASSERTs are the starting point of the proof: each state differs from its start
    // value before the reset, otherwise the checks after it would say nothing.
    ASSERT_EQ(dialoge.fragen(), (QStringList{Frage_merken(1), Frage_merken(2)}));
    ASSERT_EQ(m->Cry_Modus_aktuell(), "13");
    ASSERT_EQ(Schluesseldatei_Kennung(), Schluesseldatei_Kennung_bilden(SHA256_Datei(schluesseldatei)));

    Programmzustand_zuruecksetzen();
    // The start values differ in kind: the mode code is empty, while a missing key file is marked
    // by "*".
    EXPECT_EQ(m->Cry_Modus_aktuell(), "");
    EXPECT_EQ(Schluesseldatei_Kennung(), "*");

    // The log still holds the two questions from above; without clearing it the single "1/2"
    // expected below could not be compared as the whole list.
    dialoge.protokoll.clear();
    zeige("4");
    verschluesseln("88");
    ASSERT_TRUE(spalte("rText", "4").contains("BEGIN PGP MESSAGE")) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(dialoge.fragen(), QStringList{Frage_merken(1)}) << "the offers count from the first again";
}

// Follows one remembered pass phrase through its life: stored after an encryption, used by the
// window way after a question, used by the quick way without one, and deleted at the end.
TEST_F(KryptoTest, RememberedPasswordServesLaterRunsAndStaysWhole)
{
    // The one Yes belongs to the offer that follows the encryption.
    dialoge.antworten = {true};
    verschluesseln("13");
    EXPECT_EQ(dialoge.fragen(), QStringList{Frage_merken(1)});
    // What is kept is the finished pass phrase of mode 13, not the password as typed. Mode and
    // key-file identifier are stored beside it, since a later run that uses it has to know both.
    EXPECT_EQ(m->Session_PW, passphrase("13"));
    EXPECT_EQ(m->Session_Modus, "13");
    EXPECT_EQ(m->Session_Schluesseldatei_Kennung, Schluesseldatei_Kennung_bilden(SHA256_Datei(schluesseldatei)));
    EXPECT_EQ(krypto<QLabel>("Pn_PW_ist_gemerkt")->text(),
              " PW gemerkt - Kennung:  " + PW_Kennung_bilden(passphrase("13")) + "      \"paranoid!\"");
    EXPECT_FALSE(krypto_knopf("Bt_Session_PW_merken")->isEnabled());

    // Next text: Yes to the remembered password, classic controls notwithstanding.
    zeige("3");
    dialoge.protokoll.clear();
    // This Yes answers another question than the first one: whether to use the remembered password
    // for this run.
    dialoge.antworten = {true};
    m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden("88");
    m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                              Cry_Weg::Maske);
    EXPECT_EQ(dialoge.fragen(), QStringList{Frage_Session_PW});
    // The controls stood on 88, yet the text is stored in 13: the mode kept with the pass phrase
    // goes before the one shown. Otherwise the text would be marked with a mode that does not fit
    // its pass phrase.
    EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, spalte("rText", "3")), "13");
    EXPECT_EQ(mit_gpg(spalte("rText", "3"), "13"), QByteArray("Zweiter Text\n"));

    // Quick decryption asks nothing.
    eingabe.anfragen.clear();
    dialoge.protokoll.clear();
    // The same call as before now decrypts, because record 3 has become an encrypted text in the
    // meantime; the caller passes no direction.
    m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                              Cry_Weg::Quick_Crypt);
    EXPECT_EQ(klartext()->toPlainText(), "Zweiter Text\n");
    EXPECT_TRUE(eingabe.anfragen.isEmpty());
    EXPECT_TRUE(dialoge.fragen().isEmpty());
    EXPECT_EQ(m->Session_PW, passphrase("13")) << "no use empties the remembered password";
    // The decrypted window holds the pass phrase itself, so storing again does not depend on
    // whether it is still remembered by then.
    EXPECT_EQ(d->Zustand().Decry_PW, passphrase("13"));
    // The decrypted text shows the key-file identifier stored with the remembered password.
    EXPECT_EQ(entschluesselt<QLabel>("Lb_Cry_File_Hash")->text(), m->Session_Schluesseldatei_Kennung);

    // Deleting must bring back the label too, as it is where the user sees whether a password is
    // held.
    m->Session_PW_loeschen_n();
    EXPECT_TRUE(m->Session_PW.isEmpty());
    EXPECT_EQ(krypto<QLabel>("Pn_PW_ist_gemerkt")->text(), "Session-PW: nicht hinterlegt");
}

// The quick way has no password of its own to fall back on. It stops with the message, leaves the
// text as it was and opens the window in which a password can be set up.
TEST_F(KryptoTest, QuickCryptWithoutRememberedPasswordOpensTheWindow)
{
    FGrd->findChild<QAction*>("MN_Quick_cry")->trigger();
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Die \"Quick-Crypt\"-Methode funktioniert nur, wenn bereits ein "
                                               "Session-Passwort erstellt ist.\nBitte definieren Sie erst noch ein "
                                               "Session-Passwort!"});
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");
    m->hide();
}

TEST_F(KryptoTest, SecondDecryptionIsRefusedWhileOneIsOpenOnBothPaths)
{
    // The Yes makes the password a remembered one. Both later quick runs, and the quick pass of
    // the loop, need it: without it they would end in a different message than the one under test.
    dialoge.antworten = {true};
    verschluesseln("88");
    zeige("3");
    // Record 3 is plain at this point, so this run encrypts it; the same call for record 2 below
    // then decrypts. That leaves one text open and a second, encrypted one to try.
    m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                              Cry_Weg::Quick_Crypt);
    zeige("2");
    m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                              Cry_Weg::Quick_Crypt);
    ASSERT_EQ(d->Offene_Text_ID(), "2");
    entschluesselt<QLineEdit>("Ed_DeCry_Id")->clear(); // the hidden edit only shows the id; the window's state decides
    zeige("3");

    // Both ways must refuse in the same manner. The log and the request list are cleared in each
    // pass so that the comparisons see that pass alone; the number printed with a failure tells
    // which way it was.
    for (Cry_Weg weg : {Cry_Weg::Maske, Cry_Weg::Quick_Crypt}) {
        dialoge.protokoll.clear();
        eingabe.anfragen.clear();
        m->Form_cry_Maske_initialisieren();
        m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), weg);
        EXPECT_EQ(dialoge.meldungen(), QStringList{Offen}) << int(weg);
        // The refusal comes before any question: asking for a password first would make the user
        // type it for nothing.
        EXPECT_TRUE(dialoge.fragen().isEmpty()) << int(weg);
        EXPECT_TRUE(eingabe.anfragen.isEmpty()) << int(weg);
        EXPECT_EQ(d->Offene_Text_ID(), "2") << int(weg);
        // The open text, possibly with unsaved edits, must survive the refused attempt.
        EXPECT_EQ(klartext()->toPlainText(), "Erster Text\n") << int(weg);
        EXPECT_FALSE(m->isVisible()) << int(weg);
    }
}

// Sets a trap for the link: the text window shows record 3 with a different link while record 2 is
// stored from the decrypted window. Taking the link from the text window would write the wrong one
// to record 2.
TEST_F(KryptoTest, StoringInPlainRemovesTheArmourAndKeepsTheRecordsOwnLink)
{
    verschluesseln("12");
    entschluesseln("12");
    ASSERT_TRUE(d->isVisible());
    zeige("3"); // the text window now shows a record with another link
    Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText("http://fremd.example");
    // Return stores the typed link at once. The two ASSERTs after it make sure that it is in the
    // database and that no unsaved change of it is pending when Ctrl+X is pressed.
    QTest::keyClick(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), Qt::Key_Return);
    ASSERT_EQ(spalte("MC", "3"), "http://fremd.example");
    ASSERT_FALSE(F_Text->Link_geaendert());
    klartext()->setPlainText("Klartext wieder");

    // Storing in plain asks first; this is the Yes to it.
    dialoge.antworten = {true};
    QTest::keyClick(klartext(), Qt::Key_X, Qt::ControlModifier);
    // Stored exactly as typed. The extra "\n" seen after a gpg run does not appear here, as the
    // text does not pass through gpg.
    EXPECT_EQ(spalte("rText", "2"), "Klartext wieder");
    EXPECT_EQ(spalte("MC", "2"), "http://a.example");
    // The text window has returned from record 3 to the record that was stored, and its memo can
    // be edited again.
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_FALSE(F_Text->Text_ist_PGP());
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_FALSE(d->isVisible());
    // Searches all records, not just number 2. The pattern with three dashes also matches the
    // armour line with its five.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tText WHERE rText LIKE '%---BEGIN PGP MESSAGE---%'"), "0");
}

// The list window's red read-only notice shows while the encrypted text is
// read-only and goes when Ctrl+X has stored it in plain and made it editable.
TEST_F(KryptoTest, StoringInPlainTakesBackTheReadOnlyNotice)
{
    const QString hinweis = " Dieser Datensatz ist im \"Read-Only-Modus\"! ";
    // Both conditions are needed, since the same label could show another warning. isHidden() asks
    // about the panel's own state; isVisible() would in addition depend on the window around it
    // being shown.
    const auto hinweis_sichtbar = [&] {
        return !Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden()
               && Komponente<QLabel>(FGrd, "LbWarnung")->text() == hinweis;
    };
    verschluesseln("12");
    entschluesseln("12");
    ASSERT_TRUE(d->isVisible());
    ASSERT_EQ(Aktuelle_Text_ID, "2");
    ASSERT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_TRUE(hinweis_sichtbar());
    klartext()->setPlainText("Klartext wieder");

    // The No must leave everything as it was: window open, memo locked, notice shown. The Yes
    // further down then starts from the same state.
    dialoge.antworten = {false}; // the text stays encrypted
    QTest::keyClick(klartext(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_TRUE(hinweis_sichtbar());

    dialoge.antworten = {true};
    QTest::keyClick(klartext(), Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(spalte("rText", "2"), "Klartext wieder");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    // The title is locked together with the memo, so it has to be released together with it.
    EXPECT_FALSE(Komponente<QLineEdit>(F_Text, "NEditTitel")->isReadOnly());
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
}

// Leaving with Esc has to discard edits in both memos. The record is compared with copies taken
// before the decryption: body, hint and date of change.
TEST_F(KryptoTest, EscLeavesTheRecordByteForByte)
{
    verschluesseln("88");
    const QString body = spalte("rText", "2");
    const QString datum = spalte("rDatumgeaendert", "2");
    // The clock of the test is fixed, so without this extra day a rewritten date of change could
    // equal the old one and go unnoticed.
    uhr_fest.zeit = uhr_fest.zeit.addDays(1);
    entschluesseln("88");
    klartext()->setPlainText("verworfen");
    entschluesselt<QPlainTextEdit>("Mm_Dec_Hinweis_Text")->setPlainText("auch verworfen");

    // close() returns false when the window declines the close event. The way out must go through
    // the question, which the next step answers with No.
    EXPECT_FALSE(d->close());
    EXPECT_TRUE(d->isVisible()) << "the title bar cannot close it";
    dialoge.antworten = {false};
    QTest::keyClick(klartext(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "No keeps the window";

    dialoge.antworten = {true};
    QTest::keyClick(klartext(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->Offene_Text_ID().isEmpty());
    EXPECT_EQ(spalte("rText", "2"), body);
    EXPECT_EQ(spalte("rHinweis", "2"), "h1");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), datum);
}

// A failed store must cost the user nothing: window, edited text and pass phrase stay, so that the
// same button can be pressed again without a new password.
TEST_F(KryptoTest, FailedReencryptionStoresNothingAndCanBeRepeated)
{
    verschluesseln("11");
    const QString body = spalte("rText", "2");
    entschluesseln("11");
    klartext()->setPlainText("Neu");
    {
        // The scripted wait is confined to this block. It stops the first run; once it is gone the
        // second click below can run to its end.
        Skript_Warten warten;
        warten.abbrechen_wenn = [] { return true; };
        entschluesselt<QPushButton>("Bt_cry_sichern_neu_verschluesseln_und_verlassen")->click();
    }
    // The list holds one message, so the hint about a wrong password did not follow. The code is
    // "1-1" here in mode 11, where the same failure in mode 88 gives "1-0".
    EXPECT_EQ(dialoge.meldungen(), QStringList{Lauf_Fehler + "1-1"}) << "a cancelled run blames no password";
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(spalte("rText", "2"), body);
    EXPECT_EQ(d->Zustand().Decry_PW, passphrase("11"));

    // The title list shows a selection (the encrypted texts) and keeps it.
    Texte_neu_abfragen(Sort_PGP, 0, "0");
    // Record 2 is the one encrypted text, so the selection has one row. Reloading the full list
    // after storing would change this number, which is what the later check looks for.
    ASSERT_EQ(Form_DB_Init->QText->RecordCount(), 1);
    entschluesselt<QPushButton>("Bt_cry_sichern_neu_verschluesseln_und_verlassen")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(mit_gpg(spalte("rText", "2"), "11"), QByteArray("Neu\n"));
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 1);
    EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), "2");
    EXPECT_EQ(Aktuelle_Text_ID, "2");
}

// An encryption is two gpg runs: one to produce the body and a second that decrypts it as a trial.
// The body may reach the database only after the second, since a text that cannot be opened again
// would replace the plain one.
TEST_F(KryptoTest, BodyIsStoredOnlyAfterItsTrialDecryptionSucceeded)
{
    Skript_Warten warten;
    // The encryption runs, the trial decryption of its body is stopped.
    warten.abbrechen_wenn = [&warten] { return warten.gezeigt == 2; };
    verschluesseln("88");
    // Two waits were shown, so the first run got through and the stop hit the trial. With a count
    // of 1 the test would have checked a failed encryption instead.
    ASSERT_EQ(warten.gezeigt, 2);
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");
    // The code "9-0" is that of a decryption, which again shows that the trial was the run that
    // ended.
    EXPECT_EQ(dialoge.meldungen(), QStringList{Lauf_Fehler + "9-0"}) << "a cancelled run blames no password";
    EXPECT_FALSE(F_Text->Text_ist_PGP());
}

// gpg missing or ended with "Abbrechen": the run's own message is the only
// one; a wrong password still gets the hint.
TEST_F(KryptoTest, OnlyARealGpgFailureBlamesThePassword)
{
    verschluesseln("88");
    const QString body = spalte("rText", "2");
    const QByteArray alter_pfad = qgetenv("PATH");
    // The search path belongs to the whole process, so it must be put back however the test ends;
    // the destructor does that even when an ASSERT returns early.
    struct Pfad_zurueck {
        QByteArray pfad;
        ~Pfad_zurueck() { qputenv("PATH", pfad); }
    } pfad_zurueck{alter_pfad};
    const QString fehlt = QStringLiteral("\n\nDas Programm \"gpg\" wurde im Suchpfad nicht gefunden.");
    // One F8 run from the crypto window in mode 88. The log is emptied first and the window hidden
    // last, so the returned messages are those of this run and the next call starts alike. Whether
    // it encrypts or decrypts depends on the record shown.
    const auto mit_fenster = [&](const QStringList& antworten) {
        dialoge.protokoll.clear();
        m->show();
        m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden("88");
        eingabe.antworten = {antworten.begin(), antworten.end()};
        QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_F8);
        m->hide();
        return dialoge.meldungen();
    };

    zeige("2");
    // The counterpart to the cases below: gpg runs and rejects the password, so the message of the
    // run is followed by the hint. Without this check, a program that had lost the hint altogether
    // would pass.
    EXPECT_EQ(mit_fenster({"falsches Passwort"}), (QStringList{Lauf_Fehler + "9-0", Falsch_1}));

    for (const bool gpg_fehlt : {true, false}) {
        SCOPED_TRACE(gpg_fehlt ? "gpg missing" : "Abbrechen");
        Skript_Warten warten;
        warten.abbrechen_wenn = [] { return true; };
        // For the missing gpg the path names a place in the test folder that holds none. The
        // second pass sets the real path again, so there the stop through the wait is what ends
        // the run.
        qputenv("PATH", gpg_fehlt ? ordner.datei("leer").toUtf8() : alter_pfad);
        const QString zusatz = gpg_fehlt ? fehlt : QString();
        zeige("2");
        // Record 2 is encrypted, hence the decryption code "9-0"; record 3 is plain and gives
        // "1-0". Both directions must report without the hint.
        EXPECT_EQ(mit_fenster({Passwort}), QStringList{Lauf_Fehler + "9-0" + zusatz});
        EXPECT_FALSE(d->isVisible());
        zeige("3");
        EXPECT_EQ(mit_fenster({Passwort}), QStringList{Lauf_Fehler + "1-0" + zusatz});
        EXPECT_EQ(spalte("rText", "3"), "Zweiter Text");
    }

    // Opening record 2 needs a working gpg, so the real path is set before the decrypted window
    // gets its turn.
    qputenv("PATH", alter_pfad);
    zeige("2");
    entschluesseln("88");
    ASSERT_TRUE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    for (const bool gpg_fehlt : {true, false}) {
        SCOPED_TRACE(gpg_fehlt ? "gpg missing" : "Abbrechen");
        Skript_Warten warten;
        warten.abbrechen_wenn = [] { return true; };
        qputenv("PATH", gpg_fehlt ? ordner.datei("leer").toUtf8() : alter_pfad);
        dialoge.protokoll.clear();
        // The third place that could blame the password: storing again from the decrypted window.
        // It stays open after each failure, which is why one decryption serves both passes.
        QTest::keyClick(klartext(), Qt::Key_F8);
        EXPECT_EQ(dialoge.meldungen(), QStringList{Lauf_Fehler + "1-0" + (gpg_fehlt ? fehlt : QString())});
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_EQ(spalte("rText", "2"), body);
}

// A title that holds the words of the armour line stays out of the block:
// the text is encrypted in the paranoid mode and decrypts again.
TEST_F(KryptoTest, ATitleHoldingTheArmourWordsIsNoPartOfTheParanoidBlock)
{
    // One dash on each side of the words, while a real armour line has five. The title stands
    // above the block in the stored text, so a loose search for the words would find it first and
    // cut the block in the wrong place.
    const QString titel = QStringLiteral("X -BEGIN PGP MESSAGE- X");
    Komponente<QLineEdit>(F_Text, "NEditTitel")->selectAll();
    // The title is typed key by key, as a user would do it: setText() would not send the signal a
    // QLineEdit emits for edits by hand.
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "NEditTitel"), titel);
    FGrd->findChild<QAction*>("MN_Form_VerEntSchluesselung1")->trigger();
    ASSERT_TRUE(m->isVisible());
    // The window reads its mode controls 50 ms after a click.
    QTest::mouseClick(krypto<QRadioButton>("RB_Cry_paranoid"), Qt::LeftButton);
    // qWait keeps the event loop running, so the delayed reading can take place; 200 ms leaves
    // room above the 50. Each click gets its own wait because the mode results from both controls
    // together.
    QTest::qWait(200);
    QTest::mouseClick(krypto<QCheckBox>("CB_Pin_zusaetzlich"), Qt::LeftButton);
    QTest::qWait(200);
    ASSERT_EQ(m->Cry_Modus_aktuell(), Cry_Modus::Paranoid);
    antworten_fuer(Cry_Modus::Paranoid, false);
    krypto_knopf("Bt_Text_ver_ent_schluesseln")->click();
    m->hide();

    const QString body = spalte("rText", "2");
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    // The title must arrive whole, in the header as well as in its column: keeping it out of the
    // block is not to be reached by altering it.
    ASSERT_TRUE(body.startsWith("...\r\n_Titel_     :  " + titel + "\n")) << body.left(80).toStdString();
    EXPECT_EQ(spalte("rTitel", "2"), titel);
    EXPECT_EQ(mit_gpg(body, Cry_Modus::Paranoid), QByteArray("Erster Text\n"));

    entschluesseln(Cry_Modus::Paranoid);
    ASSERT_TRUE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(klartext()->toPlainText(), "Erster Text\n");
    EXPECT_EQ(entschluesselt<QLineEdit>("Ed_Decry_Titel")->text(), titel);
}

TEST_F(KryptoTest, CryptMenuReachesTheWindows)
{
    FGrd->findChild<QAction*>("MN_Form_VerEntSchluesselung1")->trigger();
    EXPECT_TRUE(m->isVisible());
    // Direction 0 means encrypting, as fits the plain record shown; the button text states the
    // same to the user.
    EXPECT_EQ(m->Cry_Richtung(), 0);
    EXPECT_EQ(krypto_knopf("Bt_Text_ver_ent_schluesseln")->text(), "aktuell aufgerufenen Text VERschlüsseln [F8]");
    QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_Escape);
    EXPECT_FALSE(m->isVisible());

    FGrd->findChild<QAction*>("MN_HD_clean1")->trigger();
    EXPECT_TRUE(Form_HD_Saeubern->isVisible());
    Form_HD_Saeubern->hide();
}

// Three runs on files: encrypting, decrypting with a remembered password declined, and decrypting
// with a wrong password. The first two hide the window, the failed one leaves it.
TEST_F(KryptoTest, FilesAreEncryptedAndDecryptedWithThePassPhraseOfTheirWay)
{
    QStringList geoeffnet;
    // Takes the place of the desktop's own opener, so no file manager starts during the test and
    // the requested folders can be compared; true reports that opening worked.
    Desktop_Oeffner_setzen([&](const QString& z) {
        geoeffnet << z;
        return true;
    });
    const QString datei = ordner.schreiben("notiz.txt", "Inhalt der Datei\n");
    m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden("88");
    m->show();
    dialoge.dateien = {datei};
    eingabe.antworten = {Passwort};
    // The key decides, not the button that has the focus: F4 encrypts although it is pressed on
    // the button for decrypting.
    QTest::keyClick(krypto_knopf("Bt_Datei_entschluesseln"), Qt::Key_F4);
    EXPECT_FALSE(m->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(geoeffnet, QStringList{QFileInfo(datei).absolutePath()});
    // The dot of "notiz.txt" becomes "_" in the output name. The pattern would also match the
    // output of the second run, so the list has to be taken before that run starts.
    const QStringList aus = QDir(ordner.pfad()).entryList({"notiz_txt_*__Ausgabe"});
    ASSERT_EQ(aus.size(), 1);
    // gpg opens the file with the password as typed, so in mode 88 the pass phrase is the password
    // itself, with nothing derived from it.
    EXPECT_EQ(GPG_Umgebung::gpg_direkt(Passwort.toUtf8(), {"-q", "-d", ordner.datei(aus[0])}), "Inhalt der Datei\n");

    // A remembered paranoid password declined: the classic pass phrase with paranoid flag 0.
    m->Session_PW = passphrase("11");
    m->Session_Modus = "11";
    m->show();
    dialoge.dateien = {ordner.datei(aus[0])};
    // After the No the run must drop the remembered mode 11 along with its pass phrase; the file
    // was encrypted in 88 and opens with the typed password alone.
    dialoge.antworten = {false};
    eingabe.antworten = {Passwort};
    QTest::keyClick(krypto_knopf("Bt_Datei_entschluesseln"), Qt::Key_F6);
    EXPECT_EQ(dialoge.fragen().last(), Frage_Session_PW);
    EXPECT_EQ(eingabe.anfragen.last(), "1Feld");
    // The second output is named after the first, so "__Ausgabe" appears twice. This tells it from
    // the file it was made of.
    EXPECT_EQ(QDir(ordner.pfad()).entryList({"notiz_txt_*__Ausgabe_*__Ausgabe"}).size(), 1);
    EXPECT_FALSE(m->isVisible());

    // A failed run leaves the window open.
    m->show();
    dialoge.dateien = {ordner.datei(aus[0])};
    dialoge.antworten = {false};
    eingabe.antworten = {"falsch"};
    QTest::keyClick(krypto_knopf("Bt_Datei_entschluesseln"), Qt::Key_F6);
    EXPECT_TRUE(m->isVisible());
    m->hide();
    // The opener set above refers to the local list geoeffnet, so it must not stay in place beyond
    // this test.
    Desktop_Oeffner_setzen({});
}

TEST_F(KryptoTest, IdentifierPanelShowsTheKeyFilesIdentifier)
{
    krypto_knopf("Bt_Text_Schluesseldatei")->click();
    // In the free band under the password state, clear of every control.
    EXPECT_EQ(krypto("Pn_Test")->pos(), QPoint(16, 244));
    dialoge.dateien = {schluesseldatei};
    krypto_knopf("Bt_Kennung_zeigen")->click();
    // The identifier is three characters of the checksum, counted from position 6: a sum beginning
    // "0123456789" would show "678". The two blanks in front belong to the field's text.
    EXPECT_EQ(krypto<QLineEdit>("Ed_Kennung")->text(), "  " + SHA256_Datei(schluesseldatei).mid(6, 3));
    krypto_knopf("Bt_Kennung_beenden")->click();
    EXPECT_EQ(krypto<QLineEdit>("Ed_Kennung")->text(), "---");
    // The panel is put away by moving it from y 244 far down to 3378, and its field goes back to
    // the dashes.
    EXPECT_EQ(krypto("Pn_Test")->y(), 3378);
}

// Opening a FIFO would wait for a writer for ever: the three places that read
// a chosen file refuse it before opening it.
TEST_F(KryptoTest, AFifoIsRefusedWhereverAFileIsChosenForReading)
{
    const QString fifo = ordner.datei("fifo");
    // The FIFO has no writer, so a reader that opened it would block; a missing check shows itself
    // as a hanging test. If it cannot be created, the rest has no object and the test stops.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Exactly one message may state the reason and exactly one may name the file. Other messages
    // are allowed, as the key-file case adds one of its own; the log has to be cleared before each
    // use.
    const auto verweigert = [&] {
        return dialoge.meldungen().filter("keine gewöhnliche Datei").size() == 1
               && dialoge.meldungen().filter(fifo).size() == 1;
    };

    // The checksum report.
    Komponente<QLineEdit>(ZttUnitdb4a, "EdNotizenTitelA")->setText("vorher");
    dialoge.dateien = {fifo};
    FGrd->findChild<QAction*>("MenCry_Pruefsummen1")->trigger();
    EXPECT_TRUE(verweigert()) << dialoge.protokoll.join(" | ").toStdString();
    // The title set beforehand is still there, so the refused report did not begin to fill the
    // window.
    EXPECT_EQ(Komponente<QLineEdit>(ZttUnitdb4a, "EdNotizenTitelA")->text(), "vorher");

    // "Kennung zeigen".
    dialoge.protokoll.clear();
    krypto_knopf("Bt_Text_Schluesseldatei")->click();
    dialoge.dateien = {fifo};
    krypto_knopf("Bt_Kennung_zeigen")->click();
    EXPECT_TRUE(verweigert()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(krypto<QLineEdit>("Ed_Kennung")->text(), "---");
    krypto_knopf("Bt_Kennung_beenden")->click();

    // The key file of the pass phrase.
    dialoge.protokoll.clear();
    m->show();
    m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden("13");
    // The password is given and the key file asked for next, so here the refusal comes in the
    // middle of building the pass phrase and ends it like a cancelled entry.
    eingabe.antworten = {Passwort};
    dialoge.dateien = {fifo};
    QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_F8);
    EXPECT_TRUE(verweigert()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(dialoge.meldungen().last(), "Passworteingabe abgebrochen!");
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");

    // Encrypting (F4) and decrypting (F6) a chosen file: refused before any password is asked.
    for (const Qt::Key taste : {Qt::Key_F4, Qt::Key_F6}) {
        dialoge.protokoll.clear();
        // Queued anew for each key and expected to be still there afterwards: that is how the test
        // sees that the file is checked before the password is asked.
        eingabe.antworten = {Passwort};
        dialoge.dateien = {fifo};
        QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), taste);
        EXPECT_TRUE(verweigert()) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(eingabe.antworten.size(), 1u) << "no password asked for a refused file";
    }
    m->hide();
}

TEST_F(KryptoTest, NoticeSaysGpgIsOnlyCalledAndWhereItsLicenceIs)
{
    const QString text = krypto<QPlainTextEdit>("Memo1")->toPlainText();
    EXPECT_TRUE(krypto<QPlainTextEdit>("Memo1")->isReadOnly());
    EXPECT_TRUE(text.contains("eigenständiges Programm")) << text.toStdString();
    EXPECT_TRUE(text.contains("nur aufruft")) << text.toStdString();
    const QString lizenz = QStringLiteral("/usr/share/doc/gnupg/copyright");
    EXPECT_TRUE(text.contains(lizenz)) << text.toStdString();
    // Ties the test to the machine it runs on: the path named in the notice has to exist there.
    EXPECT_TRUE(QFileInfo::exists(lizenz)) << "the named file belongs to the installed gpg";
}

TEST_F(KryptoTest, DecryptedTextWindowLaysOutByItsSize)
{
    d->resize(700, 800);
    // Called directly, so the layout is computed at once and the checks need not wait for a resize
    // event.
    d->Decry_Groesse_aendern();
    // The panel follows the window with 10 pixels less in each direction, and the memo is 16
    // narrower than the panel: 700, 690, 674.
    EXPECT_EQ(entschluesselt("Panel_CryMemo")->size(), QSize(690, 790));
    EXPECT_EQ(klartext()->size().width(), 674);
    // The memo leaves room for the mode line below the buttons.
    EXPECT_EQ(klartext()->height(), 450);
    // QRect::bottom() is the last row inside the rectangle, so 1 leads to the first row below and
    // 8 is the gap. A memo at y 10 with height 450 has bottom 459, which puts the hint at 468.
    EXPECT_EQ(entschluesselt("Pn_decry_Hinweistext")->y(), klartext()->geometry().bottom() + 1 + 8);
    EXPECT_EQ(entschluesselt("Pn_cry_decry_Modi")->y(), entschluesselt("Pn_Buttons_decry")->y() + 74);
    EXPECT_LT(entschluesselt("Pn_cry_decry_Modi")->geometry().bottom(), entschluesselt("Panel_CryMemo")->height());
}

// How a file operation of the crypto window ends.
enum class Dateiende { Wahl_abgebrochen, Passwort_abgebrochen, Gpg_gescheitert, Erfolg };

// One row of the table: what the shown text is, which key starts the file operation and how it is
// made to end.
struct Dateifall {
    // Becomes part of the test's name through the naming function of the suite, so it may hold
    // only letters, digits and underscores and must not occur twice.
    const char* name;
    bool text_verschluesselt;
    Qt::Key taste;
    Dateiende ende;
};

// Googletest finds this by argument lookup and uses it when it prints a parameter; without it a
// failing case would be described by the raw bytes of the struct.
void PrintTo(const Dateifall& f, std::ostream* os) { *os << f.name; }

class KryptoDateifall : public KryptoTest, public ::testing::WithParamInterface<Dateifall> {};

// The file operations hold their own direction only while they run: however
// they end, the text button keeps the direction of the shown text, and F8
// decrypts an encrypted text instead of wrapping it in a second encryption.
TEST_P(KryptoDateifall, FileOperationLeavesTheTextButtonsDirection)
{
    const Dateifall fall = GetParam();
    QStringList geoeffnet;
    Desktop_Oeffner_setzen([&](const QString& z) {
        geoeffnet << z;
        return true;
    });
    // A guard instead of a call at the end, because the many ASSERTs below can leave early while
    // the opener still refers to the local list.
    const auto oeffner_zurueck = qScopeGuard([] { Desktop_Oeffner_setzen({}); });
    if (fall.text_verschluesselt)
        verschluesseln("88");
    const QString body = spalte("rText", "2");
    // Direction, caption and colour are three views of one state: 1, "ENTschlüsseln" and green for
    // an encrypted text; 0, "VERschlüsseln" and red for a plain one. They are compared before and
    // after the file operation.
    const int richtung = fall.text_verschluesselt ? 1 : 0;
    const QString knopftext = fall.text_verschluesselt ? "aktuell aufgerufenen Text ENTschlüsseln [F8]"
                                                       : "aktuell aufgerufenen Text VERschlüsseln [F8]";
    const QColor knopffarbe = fall.text_verschluesselt ? QColor(Qt::green) : QColor(Qt::red);
    m->show();
    ASSERT_EQ(m->Cry_Richtung(), richtung);
    ASSERT_EQ(krypto_knopf("Bt_Text_ver_ent_schluesseln")->text(), knopftext);
    ASSERT_EQ(farbe(krypto("PN_Cry_Farbe")), knopffarbe);

    // The chosen file: a plain one to encrypt, or an armoured one to decrypt.
    const QString datei = ordner.schreiben("datei.txt", "Inhalt\n");
    const QString verschluesselt = ordner.datei("datei.asc");
    // The file for F6 is made by gpg itself, not by the window, so the window's state is untouched
    // when the operation under test begins.
    GPG_Umgebung::gpg_direkt(Passwort.toUtf8(), {"-q", "-c", "-a", "-o", verschluesselt, datei});
    ASSERT_TRUE(QFileInfo::exists(verschluesselt));
    const QString gewaehlt = fall.taste == Qt::Key_F6 ? verschluesselt : datei;
    dialoge.protokoll.clear();
    // Lives until the end of the test. As long as no condition is set it stops nothing, so only
    // the failing case is affected by it.
    Skript_Warten warten;
    switch (fall.ende) {
    case Dateiende::Wahl_abgebrochen:
        // Nothing is queued, so the file choice itself comes back empty. The next case queues a
        // file but no password and thus gets one step further.
        break;
    case Dateiende::Passwort_abgebrochen:
        dialoge.dateien = {gewaehlt};
        break;
    case Dateiende::Gpg_gescheitert:
        dialoge.dateien = {gewaehlt};
        eingabe.antworten = {Passwort};
        warten.abbrechen_wenn = [] { return true; };
        break;
    case Dateiende::Erfolg:
        dialoge.dateien = {gewaehlt};
        eingabe.antworten = {Passwort};
        break;
    }
    QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), fall.taste);
    // value() gives an empty string for an index out of range. In a successful run without
    // messages the index is -1, which at() or last() would not survive.
    const QString ende = dialoge.meldungen().value(dialoge.meldungen().size() - 1);
    switch (fall.ende) {
    case Dateiende::Wahl_abgebrochen:
        // This switch makes sure that the run ended in the way the case is named for; otherwise
        // the checks on the direction could pass after a different ending.
        ASSERT_EQ(ende, "Eingabe abgebrochen bzw. ungültiges Passwort");
        break;
    case Dateiende::Passwort_abgebrochen:
        ASSERT_EQ(ende, "Passwort-Eingabe abgebrochen oder fehlerhaft!");
        break;
    case Dateiende::Gpg_gescheitert:
        ASSERT_TRUE(ende.startsWith(Lauf_Fehler)) << dialoge.protokoll.join(" | ").toStdString();
        break;
    case Dateiende::Erfolg:
        // Success is recognised by the one folder that was opened for the result, since there need
        // not be a message.
        ASSERT_EQ(geoeffnet.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        break;
    }
    EXPECT_EQ(m->Cry_Richtung(), richtung);
    EXPECT_EQ(krypto_knopf("Bt_Text_ver_ent_schluesseln")->text(), knopftext);
    EXPECT_EQ(farbe(krypto("PN_Cry_Farbe")), knopffarbe);
    EXPECT_EQ(spalte("rText", "2"), body);

    // F8 on the window (shown again where the file operation hid it).
    warten.abbrechen_wenn = nullptr;
    // Showing the window again must not hide a wrong direction: the state was already compared
    // above, directly after the operation.
    m->show();
    eingabe.anfragen.clear();
    eingabe.antworten = {Passwort};
    QTest::keyClick(krypto_knopf("Bt_Text_ver_ent_schluesseln"), Qt::Key_F8);
    if (fall.text_verschluesselt) {
        // The kind of request reveals the direction taken: one field for decrypting, two for
        // encrypting. A second encryption of the armoured text would therefore be seen here at
        // once.
        EXPECT_EQ(eingabe.anfragen, QStringList{"1Feld"});
        EXPECT_EQ(klartext()->toPlainText(), "Erster Text\n") << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(spalte("rText", "2"), body);
    } else {
        EXPECT_EQ(eingabe.anfragen, QStringList{"2Felder"});
        EXPECT_EQ(mit_gpg(spalte("rText", "2"), "88"), QByteArray("Erster Text\n"));
    }
    m->hide();
}

// The rows cross the two directions on purpose: file encryption with F4 or F5 over an encrypted
// text, file decryption with F6 over a plain one. Only then does a direction left behind by the
// file operation differ from that of the text. Each of the four endings appears for both.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KryptoDateifall,
    ::testing::Values(Dateifall{"verschluesselt_F4_Wahl_abgebrochen", true, Qt::Key_F4, Dateiende::Wahl_abgebrochen},
                      Dateifall{"verschluesselt_F5_Passwort_abgebrochen", true, Qt::Key_F5,
                                Dateiende::Passwort_abgebrochen},
                      Dateifall{"verschluesselt_F4_gpg_gescheitert", true, Qt::Key_F4, Dateiende::Gpg_gescheitert},
                      Dateifall{"verschluesselt_F4_Erfolg", true, Qt::Key_F4, Dateiende::Erfolg},
                      Dateifall{"klar_F6_Wahl_abgebrochen", false, Qt::Key_F6, Dateiende::Wahl_abgebrochen},
                      Dateifall{"klar_F6_Passwort_abgebrochen", false, Qt::Key_F6, Dateiende::Passwort_abgebrochen},
                      Dateifall{"klar_F6_gpg_gescheitert", false, Qt::Key_F6, Dateiende::Gpg_gescheitert},
                      Dateifall{"klar_F6_Erfolg", false, Qt::Key_F6, Dateiende::Erfolg}),
    [](const ::testing::TestParamInfo<Dateifall>& i) { return std::string(i.param.name); });

// Whatever direction the window holds (it was opened on a text of the other
// direction, which is no longer shown), the operation on the shown text
// decrypts an encrypted text and encrypts a plain one, and the text button
// says so while it runs; when it ends, by any way, the window's own direction
// is back.
TEST_F(KryptoTest, TextOperationWorksInTheDirectionOfTheShownText)
{
    zeige("3");
    verschluesseln("88");
    const QString verschluesselt_3 = spalte("rText", "3");
    const QString klar_2 = spalte("rText", "2");
    const QString Ent = QStringLiteral("aktuell aufgerufenen Text ENTschlüsseln [F8]");
    const QString Ver = QStringLiteral("aktuell aufgerufenen Text VERschlüsseln [F8]");
    // An empty answer stands for a cancelled password entry.
    struct Fall {
        const char* name;
        bool verschluesselt;
        QString antwort;
    } const faelle[] = {
        {"encrypted text, password cancelled", true, QString()},
        {"encrypted text", true, Passwort},
        {"plain text, password cancelled", false, QString()},
        {"plain text", false, Passwort},
    };
    // The order of the rows matters. The last one really encrypts record 2, after which it could
    // no longer serve as the plain text that gives the window direction 0, nor match klar_2.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const char* id = f.verschluesselt ? "3" : "2";
        // First the record of the opposite kind is shown, and the window opened on it. For an
        // encrypted case that is plain record 2, so the window holds 0; the run on record 3 then
        // has to decrypt all the same and leave 0 behind.
        zeige(f.verschluesselt ? "2" : "3");
        m->show();
        const int eigene = f.verschluesselt ? 0 : 1;
        ASSERT_EQ(m->Cry_Richtung(), eigene);
        zeige(id);
        ASSERT_FALSE(m->isVisible()) << "another text hides the window";

        dialoge.protokoll.clear();
        eingabe.anfragen.clear();
        eingabe.antworten = {f.antwort};
        QStringList knopf_beim_fragen;
        // Called at the moment the password is requested, that is in the middle of the run. It is
        // the one point where the temporary caption can be read, because it is back to the old one
        // when the call returns.
        eingabe.bei_anfrage = [&] { knopf_beim_fragen << krypto_knopf("Bt_Text_ver_ent_schluesseln")->text(); };
        // Called directly, as the window is hidden and there is no button to press.
        m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                                  Cry_Weg::Maske);
        // The hook refers to a list that ends with this pass of the loop, so it is taken out
        // before the list goes.
        eingabe.bei_anfrage = nullptr;

        EXPECT_EQ(eingabe.anfragen, QStringList{f.verschluesselt ? "1Feld" : "2Felder"});
        EXPECT_EQ(knopf_beim_fragen, QStringList{f.verschluesselt ? Ent : Ver});
        // The direction of the window is back after a cancelled run as well as after a finished
        // one, although it does not fit the record shown now.
        EXPECT_EQ(m->Cry_Richtung(), eigene);
        EXPECT_EQ(krypto_knopf("Bt_Text_ver_ent_schluesseln")->text(), eigene == 1 ? Ent : Ver);
        if (f.antwort.isEmpty()) {
            EXPECT_EQ(dialoge.meldungen(), QStringList{"Passworteingabe abgebrochen!"});
            EXPECT_EQ(spalte("rText", id), f.verschluesselt ? verschluesselt_3 : klar_2);
        } else if (f.verschluesselt) {
            EXPECT_EQ(klartext()->toPlainText(), "Zweiter Text\n") << dialoge.protokoll.join(" | ").toStdString();
            EXPECT_EQ(spalte("rText", "3"), verschluesselt_3);
            // Closes the decrypted text; left open, it would block further decryptions and reach
            // into the next cases.
            d->Unit_Decry_beenden();
        } else {
            EXPECT_EQ(mit_gpg(spalte("rText", "2"), "88"), QByteArray("Erster Text\n"));
        }
        m->hide();
    }
}

// A decrypted text that holds an armoured message (here the stored form of
// another text) is refused when it is to be encrypted again.
TEST_F(KryptoTest, ReencryptionRefusesATextThatHoldsAnArmouredMessage)
{
    zeige("3");
    verschluesseln("88");
    // The stored form of record 3 serves as a real armoured message, header included, and not just
    // as a string that looks like one.
    const QString anderer = spalte("rText", "3");
    zeige("2");
    verschluesseln("88");
    const QString body = spalte("rText", "2");
    entschluesseln("88");
    ASSERT_TRUE(d->isVisible()) << dialoge.protokoll.join(" | ").toStdString();
    klartext()->setPlainText(anderer);

    dialoge.protokoll.clear();
    QTest::keyClick(klartext(), Qt::Key_F8);
    // A single message that names the reason and says that nothing was stored; no gpg failure may
    // be reported in its place.
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Der Text enthält bereits eine verschlüsselte Nachricht und wird nicht "
                                               "noch einmal verschlüsselt.\n\nEs wurde nichts gespeichert."});
    EXPECT_EQ(spalte("rText", "2"), body);
    EXPECT_TRUE(d->isVisible());
    // The window and its pass phrase remain, so the user can take the message out of the text and
    // store again.
    EXPECT_EQ(d->Zustand().Decry_PW, passphrase("88"));
}
