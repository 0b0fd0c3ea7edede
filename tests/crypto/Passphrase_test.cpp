// Pass-phrase derivation and password identifier. Expected values come from
// data/erwartete_werte.py (hashlib), computed independently of this code.
#include "Skript_Passwort.h"
#include "crypto/Passphrase_erfragen.h"
#include "crypto/logik/Passphrase.h"
#include "datastore/Globale_Routinen.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

namespace {

// The umlauts, the blank and above all the euro sign matter: € has no Latin-1 code, so a
// derivation that narrowed the text to Latin-1 would lose it.
const QString Passwort = QStringLiteral("Pässwörd€ 1");
// The length is given because the bytes hold a \x00, at which a plain C string would end after 10
// of the 21 bytes. With \xff, \x01 and \r\n in it too, a key file read as text instead of raw
// bytes would give another digest.
const QByteArray Schluessel("Schl\xc3\xbcssel\x00\xff\x01 Datei\r\n", 21);

// One row of the derivation table. In decry 0 the password comes from the two-field request and in
// decry 1 from the one-field request; antworten must hold exactly the answers that code and decry
// ask for, in that order.
struct Fall {
    const char* code;
    int decry;
    std::deque<QString> antworten; // password, PIN(s)
    QByteArray datei;              // key file contents (used for 13 and 14)
    QString erwartet;
    QString kennung;
};

} // namespace

// Each row runs the whole interactive path: scripted answers and, for 13 and 14, a scripted file
// choice go in, and the pass phrase, its identifier, the kind of request and the messages shown
// are compared.
TEST(Passphrase, DerivationInEveryModeMatchesAnIndependentCalculation)
{
    QByteArray geaendert = Schluessel;
    // Index 20 is the last of the 21 bytes, the \n (0x0a), which becomes 0x0b. The length stays
    // the same, so only the content can make the difference.
    geaendert[20] = '\x0b';
    // Code 88 hands the password back as it is; the others give 57 hex digits. The two rows for 12
    // expect the same result although decry 0 asks for the PIN twice and decry 1 once: the repeat
    // is a typing check and does not enter the derivation.
    const std::vector<Fall> faelle = {
        {"88", 0, {Passwort}, {}, Passwort, QStringLiteral("56A5")},
        {"88", 1, {Passwort}, {}, Passwort, QStringLiteral("56A5")},
        {"11",
         0,
         {Passwort},
         {},
         QStringLiteral("DFDA4ADF5DBC763E7BE8846EBC69B09DC29A4CC2CFCF09FBC3598B456"),
         QStringLiteral("325A")},
        // No trimming: the blanks belong to the password.
        {"11",
         1,
         {QStringLiteral(" abcde ")},
         {},
         QStringLiteral("85582628469696B6271F0769F5850FDA2DD31CB68E68E08E27D6437B6"),
         QStringLiteral("8A02")},
        {"12",
         0,
         {Passwort, QStringLiteral("0815"), QStringLiteral("0815")},
         {},
         QStringLiteral("8EBB3871A2CF5AB85C0BD92BAD5044162C87879496F4A3094E500C733"),
         QStringLiteral("A6FF")},
        {"12",
         1,
         {Passwort, QStringLiteral("0815")},
         {},
         QStringLiteral("8EBB3871A2CF5AB85C0BD92BAD5044162C87879496F4A3094E500C733"),
         QStringLiteral("A6FF")},
        {"13",
         0,
         {Passwort},
         Schluessel,
         QStringLiteral("8755D250670D06B2B1BA8165FBFEF93C8B52034E6D805C819A83B9CD5"),
         QStringLiteral("7D89")},
        {"14",
         1,
         {Passwort, QStringLiteral("0815")},
         Schluessel,
         QStringLiteral("7E1F414A244D9AD7441B920D44D360041FF4F883831BA2C34096C8B84"),
         QStringLiteral("0F9B")},
        // One changed byte of the key file changes the pass phrase.
        {"14",
         1,
         {Passwort, QStringLiteral("0815")},
         geaendert,
         QStringLiteral("D54D00DB6E8381195333C41102681EC0CE99A7FC7720283B25B006B6C"),
         QStringLiteral("993F")},
        // An unknown code is derived like "11".
        {"77",
         0,
         {Passwort},
         {},
         QStringLiteral("DFDA4ADF5DBC763E7BE8846EBC69B09DC29A4CC2CFCF09FBC3598B456"),
         QStringLiteral("325A")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " decry " + std::to_string(f.decry));
        Testordner ordner;
        // Both scripts are new for every row, so the first request and the count of messages below
        // belong to this row alone.
        Skript_Dialoge dialoge;
        Skript_Passwort eingabe;
        eingabe.antworten = f.antworten;
        const QString code = QString::fromLatin1(f.code);
        const bool mit_datei = code == "13" || code == "14";
        // Only these two codes ask for a file. The choice has to be queued before the derivation
        // starts, as the script answers from its queue while the derivation runs.
        if (mit_datei)
            dialoge.dateien.push_back(ordner.schreiben(QStringLiteral("schluessel.bin"), f.datei));

        const QString pp = Cry_Passwort_bilden(code, f.decry);
        EXPECT_EQ(pp, f.erwartet);
        EXPECT_EQ(PW_Kennung_bilden(pp), f.kennung);
        EXPECT_TRUE(eingabe.antworten.empty()) << "every scripted answer is asked for";
        // Only the first request is compared, since PIN requests follow it for 12 and 14.
        EXPECT_EQ(eingabe.anfragen.first(), f.decry == 1 ? "1Feld" : "2Felder");
        if (mit_datei) {
            // For the altered file the identifier is read back, not fixed here; what the row then
            // checks is that the message below shows this same identifier.
            const QString kennung = f.datei == Schluessel ? QStringLiteral("200") : Schluesseldatei_Kennung();
            EXPECT_EQ(Schluesseldatei_Kennung(), kennung);
            ASSERT_EQ(dialoge.meldungen().size(), 2);
            EXPECT_EQ(dialoge.meldungen().at(0), "Wählen Sie nun bitte Ihre Schlüsseldatei");
            EXPECT_EQ(dialoge.meldungen().at(1),
                      "Die Kennung der Schlüsseldatei: \n\n    \" " + kennung
                          + " \"\n\nDamit haben Sie eine Kontrollmöglichkeit, ob Sie die von Ihnen gewünschte Datei "
                            "als Schlüsseldatei verwenden.");
        } else {
            // The row for 77 runs after three key-file rows, so the star also shows that an
            // identifier left by an earlier derivation does not survive one without a key file.
            EXPECT_EQ(Schluesseldatei_Kennung(), "*");
            EXPECT_TRUE(dialoge.protokoll.isEmpty());
        }
    }
}

// Every way out before the end must give an empty pass phrase and drop the key-file identifier,
// whichever request was the one refused.
TEST(Passphrase, CancelOrAMismatchedPinGivesAnEmptyPassPhrase)
{
    // The field anfragen is the number of password and PIN requests expected until the derivation
    // gives up; the choice of a file is not counted in it.
    struct Abbruch {
        const char* code;
        int decry;
        std::deque<QString> antworten;
        bool datei_gewaehlt;
        int anfragen;
    };
    // A null QString in the answers is a cancelled entry. The fourth row types 1234 and then 1243,
    // so it fails at the third request; the last one answers the password but has no file queued,
    // so it ends at the file choice after a single request.
    const std::vector<Abbruch> faelle = {
        {"88", 0, {QString()}, false, 1},
        {"11", 1, {QString()}, false, 1},
        {"12", 1, {Passwort, QString()}, false, 2},
        {"12", 0, {Passwort, QStringLiteral("1234"), QStringLiteral("1243")}, false, 3},
        {"14", 0, {Passwort, QStringLiteral("1234"), QString()}, false, 3},
        {"13", 0, {Passwort}, false, 1},
    };
    Testordner ordner;
    const QString schluesseldatei = ordner.schreiben(QStringLiteral("schluessel.bin"), Schluessel);
    // A derivation with the key file leaves its identifier.
    const auto mit_schluesseldatei = [&] {
        // These scripts live only inside the lambda. They are gone before the loop below installs
        // its own, so the answers of the two runs cannot mix.
        Skript_Dialoge dialoge;
        Skript_Passwort eingabe;
        eingabe.antworten = {Passwort};
        dialoge.dateien.push_back(schluesseldatei);
        ASSERT_FALSE(Cry_Passwort_bilden(QStringLiteral("13"), 1).isEmpty());
        ASSERT_EQ(Schluesseldatei_Kennung(), "200");
    };
    for (const Abbruch& f : faelle) {
        SCOPED_TRACE(f.code);
        // An ASSERT inside the lambda leaves only the lambda. This wrapper stops the test as well,
        // as without the identifier 200 set beforehand the later check for the star would prove
        // nothing.
        ASSERT_NO_FATAL_FAILURE(mit_schluesseldatei());
        Skript_Dialoge dialoge;
        Skript_Passwort eingabe;
        eingabe.antworten = f.antworten;
        EXPECT_EQ(Cry_Passwort_bilden(QString::fromLatin1(f.code), f.decry), QString());
        EXPECT_EQ(eingabe.anfragen.size(), f.anfragen);
        EXPECT_EQ(Schluesseldatei_Kennung(), "*");
        // The PIN mismatch shows no message; only the key-file request does.
        for (const QString& m : dialoge.meldungen())
            EXPECT_EQ(m, "Wählen Sie nun bitte Ihre Schlüsseldatei");
    }
}

// A file that was chosen but cannot be opened ends the derivation like a cancel, with an empty
// result, but the user is told why.
TEST(Passphrase, AnUnreadableKeyFileCancelsWithAMessage)
{
    Skript_Dialoge dialoge;
    Skript_Passwort eingabe;
    for (const char* code : {"13", "14"}) {
        // Assigning replaces the queue, so the PIN that code 13 does not ask for is gone before
        // code 14 starts with the password again.
        eingabe.antworten = {Passwort, QStringLiteral("1234")};
        dialoge.dateien.push_back(QStringLiteral("/nicht/vorhanden/schluessel"));
        EXPECT_EQ(Cry_Passwort_bilden(QString::fromLatin1(code), 1), QString()) << code;
        // The request to choose a file is logged first, so the error is looked for at the end of
        // the log.
        EXPECT_EQ(dialoge.meldungen().last(),
                  "Die Schlüsseldatei kann nicht gelesen werden!\n\nDer Vorgang wird abgebrochen.");
    }
}

TEST(Passphrase, AParanoidPassPhraseHas57HexDigits)
{
    // One letter, non-ASCII text with a blank, and 300 euro signs (900 bytes in UTF-8): the result
    // has the same length for all three.
    for (const QString& pw : {QStringLiteral("a"), QStringLiteral("äöü ß"), QString(300, QChar(0x20AC))}) {
        const QString pp = Paranoid_Passphrase(pw, true, QStringLiteral("0000"), false, QString());
        EXPECT_EQ(pp.size(), 57);
        for (const QChar c : pp)
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << pp.toStdString();
    }
}

// Passphrase_ableiten takes all values as arguments, so it has to work without a dialog and to
// report a missing value by nullopt, never by an empty pass phrase.
TEST(Passphrase, DerivingFromGivenValuesAsksNothingAndRefusesMissingOnes)
{
    // SHA-256 text of the key file Schluessel (hashlib).
    const QString digest = QStringLiteral("CC9E38200FE1FF5D2E2659F01D30ACCDC38EB7405E6DA55AE17A0750849D3B56");
    const QString pin = QStringLiteral("0815");
    const QString p11 = QStringLiteral("DFDA4ADF5DBC763E7BE8846EBC69B09DC29A4CC2CFCF09FBC3598B456");
    // In a row, {} for a text means the value is missing, and nullopt in erwartet means the
    // derivation must refuse.
    struct Werte {
        const char* code;
        QString passwort, pin, digest;
        std::optional<QString> erwartet;
    };
    const std::vector<Werte> faelle = {
        {"88", Passwort, pin, digest, Passwort},
        {"11", Passwort, {}, {}, p11},
        // A PIN or key file the code does not need leaves the pass phrase alone.
        {"11", Passwort, pin, digest, p11},
        {"77", Passwort, pin, digest, p11},
        {"12", Passwort, pin, digest, QStringLiteral("8EBB3871A2CF5AB85C0BD92BAD5044162C87879496F4A3094E500C733")},
        {"13", Passwort, pin, digest, QStringLiteral("8755D250670D06B2B1BA8165FBFEF93C8B52034E6D805C819A83B9CD5")},
        {"14", Passwort, pin, digest, QStringLiteral("7E1F414A244D9AD7441B920D44D360041FF4F883831BA2C34096C8B84")},
        // Refused when something the code needs is missing.
        {"88", {}, {}, {}, std::nullopt},
        {"11", {}, pin, digest, std::nullopt},
        {"12", Passwort, {}, digest, std::nullopt},
        {"13", Passwort, pin, {}, std::nullopt},
        {"14", Passwort, {}, digest, std::nullopt},
        {"14", Passwort, pin, {}, std::nullopt},
    };
    // Recording seams: the derivation from given values reaches neither.
    Skript_Dialoge dialoge;
    // Its queue stays empty on purpose: a request would be recorded and answered as cancelled
    // instead of opening a dialog.
    Skript_Passwort eingabe;
    for (const Werte& f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " " + f.passwort.toStdString() + "|" + f.pin.toStdString() + "|"
                     + f.digest.left(4).toStdString());
        EXPECT_EQ(Passphrase_ableiten(QString::fromLatin1(f.code), f.passwort, f.pin, f.digest), f.erwartet);
    }
    EXPECT_TRUE(eingabe.anfragen.isEmpty()) << eingabe.anfragen.join(' ').toStdString();
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    // The identifier made from the digest text must equal the one the interactive path reports for
    // the same key file, also 200.
    EXPECT_EQ(Schluesseldatei_Kennung_bilden(digest), "200");
}
