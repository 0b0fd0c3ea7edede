// The crypto windows over the text window's small database, with real gpg
// in a private home, scripted passwords and dialogs.
#pragma once

#include "GPG_Umgebung.h"
#include "Skript_Passwort.h"
#include "Wachhund.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Form_decry.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Passphrase.h"
#include "crypto/logik/Zeilentausch.h"
#include "platform/Digests.h"
#include "platform/Komponente.h"
#include "texts/Textfenster_Fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

inline const QString Passwort = QStringLiteral("Geheimnis ä");
inline const QString PIN = QStringLiteral("4711");

class KryptoTest : public TextfensterTest {
protected:
    static void SetUpTestSuite() { GPG_Umgebung::SetUpTestSuite(); }
    static void TearDownTestSuite() { GPG_Umgebung::TearDownTestSuite(); }

    void SetUp() override
    {
        TextfensterTest::SetUp();
        m = Form_cry_Maske;
        d = Form_decry;
        m->Session_PW_loeschen_n();
        d->Unit_Decry_beenden();
        schluesseldatei = ordner.schreiben("schluessel.bin", QByteArray("Schlüssel\x01\x02", 11));
    }

    // Answers for one derivation of the code (encrypting asks the PIN twice).
    void antworten_fuer(const QString& code, bool entschluesseln)
    {
        eingabe.antworten.push_back(Passwort);
        if (Passphrase_mit_PIN(code)) {
            eingabe.antworten.push_back(PIN);
            if (!entschluesseln)
                eingabe.antworten.push_back(PIN);
        }
        if (Passphrase_mit_Schluesseldatei(code))
            dialoge.dateien.push_back(schluesseldatei);
    }

    QString passphrase(const QString& code) const
    {
        return *Passphrase_ableiten(code, Passwort, PIN, SHA256_Datei(schluesseldatei));
    }

    // Encrypts the shown text in the mode of the code with a typed password.
    void verschluesseln(const QString& code)
    {
        m->Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(code);
        antworten_fuer(code, false);
        m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                                  Cry_Weg::Maske);
    }

    // Opens the crypto window on the shown text and decrypts it with a typed password.
    void entschluesseln(const QString& code)
    {
        m->Form_cry_Maske_initialisieren();
        antworten_fuer(code, true);
        m->Reza_eigenen_Text_ver_ent_cryptieren_n(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(),
                                                  Cry_Weg::Maske);
    }

    // A stored body as plain gpg gives it back with the pass phrase of the
    // code (a paranoid armour is unscrambled first).
    QByteArray mit_gpg(const QString& body, const QString& code)
    {
        QString armour = body;
        if (Check_ob_paranoid(code) == 1)
            armour = Zeilentausch_berechnen(passphrase(code), body).text;
        const QString datei = ordner.schreiben("gespeichert.asc", armour.toUtf8());
        return GPG_Umgebung::gpg_direkt(passphrase(code).toUtf8(), {"-q", "-d", datei});
    }

    // The crypto window's real controls.
    template <typename T = QWidget>
    T* krypto(const char* name) const
    {
        return Komponente<T>(m, name);
    }
    QPushButton* krypto_knopf(const char* name) const { return krypto<QPushButton>(name); }

    // The decrypted-text window's real controls.
    template <typename T = QWidget>
    T* entschluesselt(const char* name) const
    {
        return Komponente<T>(d, name);
    }
    QPlainTextEdit* klartext() const { return entschluesselt<QPlainTextEdit>("Mm_decry2"); }

    Wachhund wachhund{300};
    Skript_Passwort eingabe;
    TForm_cry_Maske* m = nullptr;
    TForm_decry* d = nullptr;
    QString schluesseldatei;
};
