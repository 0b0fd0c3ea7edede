// A gpg that takes long or never ends: the wait window, "Abbrechen", and
// no gpg on the search path. A small shell script stands in for gpg.
#include "GPG_Umgebung.h"
#include "Skript_Warten.h"
#include "Wachhund.h"
#include "crypto/GPG_Schnittstelle.h"
#include "crypto/GPG_Wartefenster.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <csignal>

namespace {

// Common start of the failure messages; the operation and the paranoid flag follow, as in "9-0".
const QString Fehler_Meldung = QStringLiteral("Ver-/Entschlüsselungsprozess NICHT erfolgreich!!\n\nCode: ");

// Puts a shell script in the place of gpg, so that a test decides how long gpg runs and what it
// prints.
class GPG_Warten_Test : public GPG_Umgebung {
protected:
    // PATH belongs to the whole process, so it is put back here, which also happens when a test
    // stops early. The body runs before the members are destroyed, so alter_pfad can still be
    // read.
    ~GPG_Warten_Test() override { qputenv("PATH", alter_pfad); }

    // Puts a gpg made of this shell script first on the search path. The
    // script finds its own folder as $ordner.
    void falsches_gpg(const QByteArray& skript)
    {
        const QString gpg =
            ordner.schreiben(QStringLiteral("bin/gpg"), "#!/bin/sh\nordner=$(dirname \"$0\")\n" + skript);
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(gpg, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The old path stays behind the script's folder because the scripts need tools such as
        // dirname, head and sleep. Building on alter_pfad keeps repeated calls from piling up
        // folders.
        qputenv("PATH", ordner.datei(QStringLiteral("bin")).toUtf8() + ':' + alter_pfad);
    }

    // True while the process the fake gpg noted in "bin/pid" still exists.
    bool gpg_laeuft() const
    {
        // No file means that the script has not got as far as noting its process id.
        QFile datei(ordner.datei(QStringLiteral("bin/pid")));
        if (!datei.open(QIODevice::ReadOnly))
            return false;
        const pid_t pid = pid_t(datei.readAll().trimmed().toInt());
        // Signal 0 sends nothing and only asks whether the process exists. An error other than
        // ESRCH, such as a missing permission, still means that it does. An empty file reads as 0,
        // which kill would take for the test's own process group, hence pid > 0.
        return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
    }

    Wachhund wachhund{60};
    Testordner ordner;
    Skript_Dialoge dialoge;
    const QByteArray alter_pfad = qgetenv("PATH");
};

// Writes 100 kB of output, then never ends.
const QByteArray Haengt = "echo $$ > \"$ordner/pid\"\nhead -c 100000 /dev/zero\nexec sleep 60\n";

} // namespace

// Cancels a file run and then a text run of a gpg that would go on for 60 seconds, and checks what
// each leaves behind.
TEST_F(GPG_Warten_Test, CancelEndsGpgAndRemovesThePartialOutput)
{
    falsches_gpg(Haengt);
    Skript_Warten warten;
    const QString eingabe = ordner.schreiben(QStringLiteral("a.asc"), "verschlüsselt");
    const QString ziel = ordner.datei(QStringLiteral("klar.txt"));
    bool teilausgabe_da = false;
    // The assignment inside the return is intended: it cancels as soon as the output has content
    // and records that it had. Otherwise the later check that the file is gone would also pass if
    // it had never been written.
    warten.abbrechen_wenn = [&] { return teilausgabe_da = QFileInfo(ziel).size() > 0; };

    QElapsedTimer uhr;
    uhr.start();
    QString pp = QStringLiteral("passwort");
    EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(eingabe, ziel, pp, 9, 0), QString());
    EXPECT_TRUE(teilausgabe_da) << "gpg had written part of its output";
    EXPECT_FALSE(QFileInfo::exists(ziel));
    // The script turns into sleep by exec and keeps its process id, so the noted id is that of the
    // process which has to be ended.
    EXPECT_FALSE(gpg_laeuft());
    // A failed file run leaves the pass phrase as it was; the text run below empties it even on
    // failure.
    EXPECT_EQ(pp, "passwort");
    EXPECT_EQ(dialoge.meldungen(), QStringList{Fehler_Meldung + "9-0"});
    EXPECT_EQ(warten.gezeigt, 1);
    EXPECT_EQ(warten.geschlossen, 1);

    // A text run ends the same way; nothing of gpg's output comes back.
    QFile::remove(ordner.datei(QStringLiteral("bin/pid")));
    // Here the noted process id is the sign that gpg runs. The file of the first run had to go
    // first, or the cancel would come before the second gpg had started.
    warten.abbrechen_wenn = [&] { return QFileInfo::exists(ordner.datei(QStringLiteral("bin/pid"))); };
    pp = QStringLiteral("passwort");
    EXPECT_EQ(Text_ver_ent_schluesseln(QStringLiteral("abc"), pp, 1, 1), QString());
    EXPECT_TRUE(pp.isEmpty());
    EXPECT_FALSE(gpg_laeuft());
    EXPECT_EQ(dialoge.meldungen().last(), Fehler_Meldung + "1-1");
    EXPECT_EQ(warten.gezeigt, 2);
    EXPECT_EQ(warten.geschlossen, 2);
    // A single script left to itself would sleep 60 seconds, so 30 for both runs together proves
    // that they were cut short.
    EXPECT_LT(uhr.elapsed(), 30000) << "neither run waited for gpg to end by itself";
}

TEST_F(GPG_Warten_Test, TheWindowShowsOnlyWhenGpgOutlastsTheGracePeriod)
{
    // gezeigt is the number of windows for one run: none when gpg ends within a grace period of
    // 2000 ms, one when it takes 300 ms and the period is 0.
    struct Fall {
        const char* name;
        QByteArray skript;
        int frist_ms;
        int gezeigt;
    } const faelle[] = {
        {"quick", "printf 'klar\\n'\n", 2000, 0},
        {"slow, left to finish", "sleep 0.3\nprintf 'klar\\n'\n", 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        falsches_gpg(f.skript);
        Skript_Warten warten;
        warten.Frist_ms = f.frist_ms;
        QString pp = QStringLiteral("passwort");
        // The scripts ignore their input, so "x" need not be real armour; only the way of the
        // output counts.
        EXPECT_EQ(Text_ver_ent_schluesseln(QStringLiteral("x"), pp, 9, 0), "klar\n");
        const QString ziel = ordner.datei(QStringLiteral("klar.txt"));
        pp = QStringLiteral("passwort");
        EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(ordner.schreiben("a.asc", "x"), ziel, pp, 9, 0), ziel);
        EXPECT_EQ(pp, "ffggf");
        QFile ergebnis(ziel);
        EXPECT_TRUE(ergebnis.open(QIODevice::ReadOnly));
        EXPECT_EQ(ergebnis.readAll(), "klar\n");
        // The next row uses the same target, and a file run does not write over an existing one.
        QFile::remove(ziel);
        // Each row makes two runs, one for a text and one for a file.
        EXPECT_EQ(warten.gezeigt, 2 * f.gezeigt);
        EXPECT_EQ(warten.geschlossen, warten.gezeigt);
    }
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
}

TEST_F(GPG_Warten_Test, WithoutGpgOnTheSearchPathTheMessageSaysSo)
{
    // The search path is reduced to a folder this test never creates, so no installed gpg can be
    // found either.
    qputenv("PATH", ordner.datei(QStringLiteral("leer")).toUtf8());
    Skript_Warten warten;
    const QString fehlt = QStringLiteral("\n\nDas Programm \"gpg\" wurde im Suchpfad nicht gefunden.");
    QString pp = QStringLiteral("passwort");
    EXPECT_EQ(Text_ver_ent_schluesseln(QStringLiteral("abc"), pp, 1, 0), QString());
    const QString eingabe = ordner.schreiben(QStringLiteral("notiz.txt"), "Inhalt\n");
    const QString ziel = ordner.datei(QStringLiteral("notiz.asc"));
    pp = QStringLiteral("passwort");
    EXPECT_EQ(GPG_Datei_ver_ent_schluesseln(eingabe, ziel, pp, 2, 1), QString());
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_EQ(dialoge.meldungen(), (QStringList{Fehler_Meldung + "1-0" + fehlt, Fehler_Meldung + "2-1" + fehlt}));
    // A program that cannot be started leaves nothing to wait for, so no window appears.
    EXPECT_EQ(warten.gezeigt, 0);
}

// Uses the program's own wait window in place of the scripted one and presses its button as a user
// would.
TEST_F(GPG_Warten_Test, TheRealWaitWindowCancelsWithItsAbbrechenButton)
{
    falsches_gpg(Haengt);
    GPG_Wartefenster fenster;
    fenster.Frist_ms = 0;
    GPG_Warten_setzen(&fenster);
    // Declared after fenster and so destroyed before it: the pointer is taken back while the
    // window still exists, even when the test ends early.
    struct Zuruecksetzen {
        ~Zuruecksetzen() { GPG_Warten_setzen(nullptr); }
    } zuruecksetzen;

    QWidget* gesehen = nullptr;
    QTimer knopfdruck;
    // The call below returns only when gpg has ended, so the click has to come from a timer that
    // fires during the wait. It looks every 10 ms until the window is visible.
    QObject::connect(&knopfdruck, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "GPG_Wartefenster" && w->isVisible()) {
                // Stopped before the click, so that no later tick presses the button again.
                knopfdruck.stop();
                gesehen = w;
                EXPECT_TRUE(w->isModal());
                const auto* text = w->findChild<QLabel*>("Lb_GPG_Warten");
                // A failing ASSERT leaves only this lambda, not the test.
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->text(), "gpg arbeitet noch ...\nBitte warten.");
                auto* knopf = w->findChild<QPushButton*>("Bt_Abbrechen");
                ASSERT_NE(knopf, nullptr);
                EXPECT_EQ(knopf->text(), "Abbrechen");
                knopf->click();
            }
    });
    knopfdruck.start(10);

    QString pp = QStringLiteral("passwort");
    EXPECT_EQ(Text_ver_ent_schluesseln(QStringLiteral("abc"), pp, 1, 0), QString());
    // Proves that the lambda met the window; without this its checks could have been skipped
    // unnoticed.
    EXPECT_NE(gesehen, nullptr);
    EXPECT_FALSE(gpg_laeuft());
    EXPECT_EQ(dialoge.meldungen(), QStringList{Fehler_Meldung + "1-0"});
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "GPG_Wartefenster" && w->isVisible()) << "the window is gone";
}
