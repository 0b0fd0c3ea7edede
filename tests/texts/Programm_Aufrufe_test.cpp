// The seam through which the text windows reach the program level.
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Takes every key and records it; any other call is a failure.
class Tasten_Rekorder : public Programm_Aufrufe {
public:
    QStringList tasten;
    // Returning true tells the window that the key is dealt with, so it must not reach the field.
    bool FormKeyDown(QKeyEvent* taste) override
    {
        tasten << taste->text();
        return true;
    }
    Sicherungsergebnis Datensicherung_n(Sicherungsart) override
    {
        unerwartet("Datensicherung_n");
        // The signature demands a value, so the result that claims no success is returned; the
        // test has failed by then anyway.
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    void Tooltips_umschalten() override { unerwartet("Tooltips_umschalten"); }
    void Tooltips_anwenden() override { unerwartet("Tooltips_anwenden"); }
    void Fensterpositionen_initialisieren() override { unerwartet("Fensterpositionen_initialisieren"); }
    void Anwendung_minimieren() override { unerwartet("Anwendung_minimieren"); }
    void Programm_beenden() override { unerwartet("Programm_beenden"); }
    void Verschluesselung_zeigen() override { unerwartet("Verschluesselung_zeigen"); }

private:
    // ADD_FAILURE does not leave the function, so the run goes on and further unexpected calls are
    // reported too.
    static void unerwartet(const char* name) { ADD_FAILURE() << "unexpected call " << name; }
};

// Installs a set for its lifetime, then puts back the one before.
struct Eingesetzt {
    // Programm_Aufrufe_setzen() hands back the set it replaces, which is kept for the destructor.
    // The new set is not owned and must outlive this object.
    explicit Eingesetzt(Programm_Aufrufe* neu) : vorher(Programm_Aufrufe_setzen(neu)) {}
    // Runs on every way out of the scope, including a failed ASSERT or an exception, so later
    // tests find the program's set again.
    ~Eingesetzt() { Programm_Aufrufe_setzen(vorher); }
    Programm_Aufrufe* vorher;
};

} // namespace

TEST(Programm_Aufrufe, WithNothingInstalledACallFailsAndTheButtonSaysSo)
{
    Fenster_erzeugen();
    Skript_Dialoge dialoge;
    {
        // The inner block ends before the final check, which puts the former set back by then.
        Eingesetzt keine(nullptr);
        EXPECT_THROW(programm_aufrufe(), std::logic_error);
        // The same missing set that throws in the direct call above must end here as a message,
        // not as an exception leaving the click.
        QTest::mouseClick(Komponente<QPushButton>(F_Text, "BTEnde"), Qt::LeftButton);
    }
    // Must hold before the first entry is read below.
    ASSERT_EQ(dialoge.protokoll.size(), 1);
    EXPECT_TRUE(dialoge.protokoll[0].contains("nicht eingerichtet")) << dialoge.protokoll[0].toStdString();
    EXPECT_NO_THROW(programm_aufrufe()); // the program's set is back
}

TEST(Programm_Aufrufe, TheTextWindowsHandTheirKeysToTheInstalledDispatcher)
{
    Fenster_erzeugen();
    Skript_Dialoge dialoge;
    Tasten_Rekorder rekorder;
    // Declared after the recorder and so destroyed before it: the former set is back before the
    // recorder goes.
    Eingesetzt eingesetzt(&rekorder);
    const struct {
        const char* fenster;
        QWidget* feld;
        // A function because the field types read their text differently, and because the content
        // is needed both before and after the key.
        std::function<QString()> inhalt;
    } faelle[] = {
        {"text window", Komponente<QLineEdit>(F_Text, "NEditTitel"),
         [] { return Komponente<QLineEdit>(F_Text, "NEditTitel")->text(); }},
        {"worksheet", Komponente<QPlainTextEdit>(Form_Arbbla, "Mm_Arbla_Text"),
         [] { return Komponente<QPlainTextEdit>(Form_Arbbla, "Mm_Arbla_Text")->toPlainText(); }},
        {"new-text mask", Komponente<QPlainTextEdit>(ZttUnitdb4a, "MemoNotizenTextA"),
         [] { return Komponente<QPlainTextEdit>(ZttUnitdb4a, "MemoNotizenTextA")->toPlainText(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster);
        rekorder.tasten.clear();
        const QString vorher = f.inhalt();
        // Keys reach the control that has the focus in the active window.
        QWidget* fenster = f.feld->window();
        // Remembered so that the loop can hide again only what it opened itself.
        const bool sichtbar = fenster->isVisible();
        fenster->show();
        QApplication::setActiveWindow(fenster);
        f.feld->setFocus();
        QTest::keyClick(f.feld, Qt::Key_Q);
        // Exactly one entry: the key arrives, and it is not handed on twice.
        EXPECT_EQ(rekorder.tasten, QStringList{"q"});
        EXPECT_EQ(f.inhalt(), vorher); // the dispatcher took it
        if (!sichtbar)
            fenster->hide();
    }
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}
