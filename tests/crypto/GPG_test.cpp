// Texts and files through the real gpg, in every mode, and back; plain gpg
// with the derived pass phrase as the user's way out; failures leave nothing.
#include "GPG_Umgebung.h"
#include "Skript_Passwort.h"
#include "Wachhund.h"
#include "crypto/GPG_Schnittstelle.h"
#include "crypto/Passphrase_erfragen.h"
#include "crypto/Zeilentausch_anwenden.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Cry_Text.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Holds a CR LF, a bare LF, an empty line and characters outside ASCII, and has no line break at
// its end.
const QString Text = QStringLiteral("Grüße aus Köln – Straße\r\nzweite Zeile: äöüÄÖÜß €\n\nEnde");
// What decrypting gives back for Text: CR LF has become LF, and one LF is added at the end.
const QString Zurueck = QStringLiteral("Grüße aus Köln – Straße\nzweite Zeile: äöüÄÖÜß €\n\nEnde\n");
const QString Fehler_Meldung = QStringLiteral("Ver-/Entschlüsselungsprozess NICHT erfolgreich!!\n\nCode: ");

// A file that cannot be opened gives a marker instead of an empty array, so it is never taken for
// an empty file.
QByteArray lesen(const QString& pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("<unreadable>");
}

// Hidden and system files are listed too, so that a forgotten temporary file shows up; the order
// by name allows a direct comparison with a list.
QStringList inhalt(const Testordner& ordner)
{
    return QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Derives the pass phrase for a code as the crypto window would, answering
// the password, PIN and key-file requests from a script.
class Ableitung {
public:
    Ableitung(const QString& code, const QString& schluesseldatei) : code(code), datei(schluesseldatei) {}
    // The scripts live only for this call, so each derivation starts with the full set of answers.
    // That is what lets a test derive the same pass phrase once for encrypting (0) and once more
    // for decrypting (1).
    QString bilden(int decry)
    {
        Skript_Dialoge dialoge;
        Skript_Passwort eingabe;
        eingabe.antworten = {QStringLiteral("Geheimnis ä€"), QStringLiteral("4711"), QStringLiteral("4711")};
        dialoge.dateien.push_back(datei);
        return Cry_Passwort_bilden(code, decry);
    }

private:
    QString code, datei;
};

// Works with the real gpg in the private home of the base class. Each test gets a fresh folder, so
// its listing shows exactly what that test left there.
class GPG : public GPG_Umgebung {
protected:
    Wachhund wachhund{120};
    Testordner ordner;
};

// 88 is the classic mode, the other four are paranoid.
const QStringList Codes{"88", "11", "12", "13", "14"};

} // namespace

// Takes a text the whole way: derive the pass phrase, encrypt, wrap in the stored form, read the
// code back, derive again and decrypt.
TEST_F(GPG, TextRoundTripsInEveryModeThroughTheStoredForm)
{
    // The length is passed along because the content begins with a null byte, where a plain C
    // string would end. The file name carries a blank and an umlaut on purpose.
    const QString schluessel = ordner.schreiben(QStringLiteral("schlüssel datei"), QByteArray("\x00\x01key", 5));
    for (const QString& code : Codes) {
        SCOPED_TRACE(code.toStdString());
        Skript_Dialoge dialoge;
        Ableitung ableitung(code, schluessel);
        const int paranoid = Check_ob_paranoid(code);

        QString pp = ableitung.bilden(0);
        ASSERT_FALSE(pp.isEmpty());
        const QString armour = Text_ver_ent_schluesseln(Text, pp, 1, paranoid);
        // A text run empties the pass phrase, so a second one has to be derived for the way back.
        EXPECT_TRUE(pp.isEmpty());
        ASSERT_TRUE(armour.startsWith("-----BEGIN PGP MESSAGE-----\n")) << armour.toStdString();
        EXPECT_TRUE(armour.endsWith("-----END PGP MESSAGE-----\n"));
        EXPECT_FALSE(armour.contains('\r'));

        const QString body = Cry_Text_Header_n(QStringLiteral("Titel"), armour, code);
        EXPECT_EQ(Cry_Modus_aus_Text_auslesen(1, body), code);

        QString pp2 = ableitung.bilden(1);
        // The whole stored body goes in, header included, so decrypting has to find the armour
        // inside it.
        EXPECT_EQ(Text_ver_ent_schluesseln(body, pp2, 9, paranoid), Zurueck);
        EXPECT_TRUE(pp2.isEmpty());
        // No message may have appeared in either direction.
        EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    }
    EXPECT_TRUE(inhalt(ordner) == QStringList{"schlüssel datei"}) << "no temporary files";
}

// Shows that a user who knows the derived pass phrase gets at a stored text without this program's
// decryption, in paranoid mode after undoing the scramble.
TEST_F(GPG, AStoredTextDecryptsWithPlainGpg)
{
    const QString schluessel = ordner.schreiben(QStringLiteral("k"), QByteArray("key file"));
    for (const QString& code : Codes) {
        SCOPED_TRACE(code.toStdString());
        Skript_Dialoge dialoge;
        Ableitung ableitung(code, schluessel);
        const int paranoid = Check_ob_paranoid(code);
        QString pp = ableitung.bilden(0);
        // Copied before the run, which empties pp; the plain gpg calls below still need the value.
        const QString abgeleitet = pp;
        const QString body =
            Cry_Text_Header_n(QStringLiteral("T"), Text_ver_ent_schluesseln(Text, pp, 1, paranoid), code);

        // Classic bodies go to gpg as stored; paranoid ones after the unscramble.
        QString fuer_gpg = body;
        if (paranoid) {
            // Counter-check for the paranoid codes: before the unscramble gpg must refuse the
            // body. Otherwise the success further down would say nothing about the scramble.
            int exitcode = 0;
            gpg_direkt(abgeleitet.toUtf8(), {"-d", ordner.schreiben("roh.txt", body.toUtf8())}, &exitcode);
            EXPECT_NE(exitcode, 0) << "scrambled armour is not plain gpg input";
            fuer_gpg = Paranoid_Text_tauschen(abgeleitet, body).value();
        }
        int exitcode = -1;
        const QByteArray klar =
            gpg_direkt(abgeleitet.toUtf8(), {"-d", ordner.schreiben("body.txt", fuer_gpg.toUtf8())}, &exitcode);
        EXPECT_EQ(exitcode, 0);
        // The CR LF in Text is still there, so encrypting keeps it; its change to LF, seen in
        // Zurueck, belongs to the decrypting side. The final LF, in contrast, is already in the
        // encrypted text.
        EXPECT_EQ(QString::fromUtf8(klar), Text + "\n");
        QFile::remove(ordner.datei("body.txt"));
        // Written for paranoid codes only; for 88 there is no such file and remove merely returns
        // false.
        QFile::remove(ordner.datei("roh.txt"));
    }
}

// Runs each code with operation 1, which writes armour, and operation 2, which writes binary
// output, and decrypts both with operation 9.
TEST_F(GPG, FileRoundTripsInEveryModeAsArmourAndBinary)
{
    // As 7 and 256 share no factor, the values run through all 256 bytes, among them null, CR and
    // LF. A text conversion anywhere on the way would change the data.
    QByteArray daten;
    for (int i = 0; i < 70000; ++i)
        daten.append(char(i * 7 % 256));
    // Quotes, blanks, an umlaut and two dots in the name test how the output name is formed from
    // it.
    const QString eingabe = ordner.schreiben(QStringLiteral("Bericht über \"x\".v2.bin"), daten);
    const QString schluessel = ordner.schreiben(QStringLiteral("k"), QByteArray("key"));
    for (const QString& code : Codes) {
        for (const int operation : {1, 2}) {
            SCOPED_TRACE(code.toStdString() + " op " + std::to_string(operation));
            Skript_Dialoge dialoge;
            Ableitung ableitung(code, schluessel);
            const int paranoid = Check_ob_paranoid(code);
            QString pp = ableitung.bilden(0);
            const QString abgeleitet = pp;
            // With an empty target the output name is derived from the input, and the file stands
            // in the same folder.
            const QString verschluesselt = GPG_Datei_ver_ent_schluesseln(eingabe, QString(), pp, operation, paranoid);
            ASSERT_FALSE(verschluesselt.isEmpty());
            // A successful file run overwrites the pass phrase with this fixed text, whereas a
            // text run leaves it empty. That is why the copy was taken above.
            EXPECT_EQ(pp, "ffggf");
            EXPECT_EQ(QFileInfo(verschluesselt).path() + "/", ordner.pfad());
            // The dots have become underscores. Of the time stamp only the first digit of the year
            // is checked, as the rest depends on the clock.
            EXPECT_TRUE(QFileInfo(verschluesselt).fileName().startsWith("Bericht über \"x\"_v2_bin_2"));
            EXPECT_TRUE(verschluesselt.endsWith("__Ausgabe"));
            const QByteArray chiffre = lesen(verschluesselt);
            EXPECT_EQ(chiffre.startsWith("-----BEGIN PGP MESSAGE-----\n"), operation == 1);

            // Binary output is never scrambled: plain gpg reads it in every mode.
            if (operation == 2) {
                int exitcode = -1;
                EXPECT_EQ(gpg_direkt(abgeleitet.toUtf8(), {"-d", verschluesselt}, &exitcode), daten);
                EXPECT_EQ(exitcode, 0);
            }

            QString pp2 = ableitung.bilden(1);
            const QString ziel = ordner.datei("klar.bin");
            // The paranoid flag is passed for binary input too, so decrypting must cope with a
            // file that was never scrambled.
            EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(verschluesselt, ziel, pp2, 9, paranoid), ziel);
            EXPECT_EQ(pp2, "ffggf");
            EXPECT_EQ(lesen(ziel), daten);
            EXPECT_EQ(lesen(eingabe), daten) << "input untouched";
            EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
            QFile::remove(verschluesselt);
            // Frees the fixed target name for the next round and leaves only the two inputs for
            // the listing at the end.
            QFile::remove(ziel);
        }
    }
    EXPECT_EQ(inhalt(ordner), (QStringList{"Bericht über \"x\".v2.bin", "k"})) << "no copies beside the input";
}

// Decrypts the same classic armour with a wrong pass phrase, once for each value of the paranoid
// flag; both must fail alike.
TEST_F(GPG, AWrongPasswordReportsTheErrorAndLeavesNothing)
{
    Skript_Dialoge dialoge;
    QString pp = QStringLiteral("richtig123");
    const QString armour = Text_ver_ent_schluesseln(QStringLiteral("abc"), pp, 1, 0);
    const QString eingabe = ordner.schreiben(QStringLiteral("a.asc"), armour.toUtf8());

    for (const int paranoid : {0, 1}) {
        dialoge.protokoll.clear();
        QString falsch = QStringLiteral("falsch123");
        EXPECT_EQ(Text_ver_ent_schluesseln(armour, falsch, 9, paranoid), QString());
        // The text run empties the pass phrase even when it fails; the file run below keeps it.
        EXPECT_TRUE(falsch.isEmpty());
        falsch = QStringLiteral("falsch123");
        EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(eingabe, QString(), falsch, 9, paranoid), QString());
        EXPECT_EQ(falsch, "falsch123") << "kept after a failed file run";
        const QString code = Fehler_Meldung + "9-" + QString::number(paranoid);
        // One message for the text run and one for the file run; the log is cleared at the start
        // of each round.
        EXPECT_EQ(dialoge.meldungen().filter(Fehler_Meldung).size(), 2);
        EXPECT_EQ(dialoge.meldungen().last(), code);
        EXPECT_EQ(inhalt(ordner), QStringList{"a.asc"});
    }
    // The right pass phrase still opens the armour, so the failures above came from the password
    // and not from the text.
    QString richtig = QStringLiteral("richtig123");
    EXPECT_EQ(Text_ver_ent_schluesseln(armour, richtig, 9, 0), "abc\n");
}

// An existing target makes the run fail with the usual message, for armour and binary output
// alike; both the file and the pass phrase stay as they were.
TEST_F(GPG, AnExistingOutputFileIsNeverOverwritten)
{
    Skript_Dialoge dialoge;
    const QString eingabe = ordner.schreiben(QStringLiteral("notiz.txt"), "Inhalt\n");
    const QString ziel = ordner.schreiben(QStringLiteral("ziel.asc"), "bleibt");
    for (const int operation : {1, 2}) {
        QString pp = QStringLiteral("passwort");
        EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(eingabe, ziel, pp, operation, 0), QString());
        EXPECT_EQ(pp, "passwort");
        EXPECT_EQ(lesen(ziel), "bleibt");
    }
    EXPECT_EQ(dialoge.meldungen(), (QStringList{Fehler_Meldung + "1-0", Fehler_Meldung + "2-0"}));
}

TEST_F(GPG, DamagedInputIsNoSuccessAndThePartialOutputGoes)
{
    Skript_Dialoge dialoge;
    QByteArray daten;
    for (int i = 0; i < 300000; ++i)
        daten.append(char('a' + i % 26));
    const QString eingabe = ordner.schreiben(QStringLiteral("gross.txt"), daten);
    QString pp = QStringLiteral("passwort");
    const QString chiffre = GPG_Datei_ver_ent_schluesseln(eingabe, ordner.datei("g.asc"), pp, 1, 0);
    ASSERT_FALSE(chiffre.isEmpty());
    // One changed character near the end: gpg has written most of the
    // plain text before it notices.
    QByteArray armour = lesen(chiffre);
    // The last "\n=" begins the checksum line of the armour, so 100 characters before it lies in
    // the encrypted data close to its end.
    const qsizetype stelle = armour.lastIndexOf("\n=") - 100;
    // Picks a letter that differs from the present one, so the data surely changes. Both are valid
    // base64, so the damage lies in the content and not in the form of the armour.
    armour[stelle] = armour[stelle] == 'A' ? 'B' : 'A';
    const QString kaputt = ordner.schreiben(QStringLiteral("kaputt.asc"), armour);

    pp = QStringLiteral("passwort");
    EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(kaputt, ordner.datei("aus.txt"), pp, 9, 0), QString());
    EXPECT_FALSE(QFileInfo::exists(ordner.datei("aus.txt")));
    EXPECT_EQ(dialoge.meldungen(), QStringList{Fehler_Meldung + "9-0"});
    pp = QStringLiteral("passwort");
    // A text run must not hand out the part decrypted before the error either.
    EXPECT_EQ(Text_ver_ent_schluesseln(QString::fromUtf8(armour), pp, 9, 0), QString());
}

TEST_F(GPG, LargeAndShortTextsPassThroughThePipes)
{
    Skript_Dialoge dialoge;
    QString gross;
    // Comes to more than two million characters, far more than a pipe buffer holds. Input and
    // output have to move side by side, or gpg and the program would wait for each other.
    for (int i = 0; i < 40000; ++i)
        gross += QStringLiteral("Zeile %1 mit Umlauten äöü und mehr Text, damit es viel wird\n").arg(i);
    // Removes the last line break, so that the comparison below shows exactly the one that
    // decrypting adds.
    gross.chop(1);
    QString pp = QStringLiteral("passwort");
    const QString armour = Text_ver_ent_schluesseln(gross, pp, 1, 1);
    ASSERT_FALSE(armour.isEmpty());
    pp = QStringLiteral("passwort");
    EXPECT_EQ(Text_ver_ent_schluesseln(armour, pp, 9, 1), gross + "\n");

    pp = QStringLiteral("passwort");
    const QString abc = Text_ver_ent_schluesseln(QStringLiteral("abc"), pp, 1, 0);
    pp = QStringLiteral("passwort");
    EXPECT_EQ(Text_ver_ent_schluesseln(abc, pp, 9, 0), "abc\n");
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

// The name is the input path with the dots of the file name turned into underscores, followed by
// the time stamp and a fixed ending.
TEST(GPG_Ausgabename, OutputNameStandsBesideTheInputWithItsTimeStamp)
{
    // The stamp runs from the year to the hour, then minute and milliseconds: 09:05:00.042 gives
    // "09_05_42". The seconds do not appear.
    const QDateTime zeit(QDate(2026, 12, 15), QTime(9, 5, 0, 42));
    EXPECT_EQ(GPG_Ausgabename(QStringLiteral("/daten/bericht.v2.pdf"), zeit),
              "/daten/bericht_v2_pdf_2026121509_05_42__Ausgabe");
    // Milliseconds are not padded: 23:59:01.007 ends in "23_59_7". The blank in the folder name
    // stays as it is.
    EXPECT_EQ(GPG_Ausgabename(QStringLiteral("/a b/notiz.txt"), QDateTime(QDate(2026, 1, 2), QTime(23, 59, 1, 7))),
              "/a b/notiz_txt_2026010223_59_7__Ausgabe");
}
