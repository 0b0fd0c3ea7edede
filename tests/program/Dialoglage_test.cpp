// Message boxes, calendars and choosers open over the window being worked in.
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Kalender.h"
#include "program/Fenstergrenzen_Bildschirm.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Gesehen {
    QWidget* eltern = nullptr;
    QRect rechteck;
};

// Runs a dialog of the seam; once it is open, notes its owner and place and
// closes it.
Gesehen Oeffnen(const std::function<void()>& dialog)
{
    Gesehen g;
    QTimer::singleShot(50, [&] {
        QWidget* offen = QApplication::activeModalWidget();
        if (!offen)
            return;
        g.eltern = offen->parentWidget() ? offen->parentWidget()->window() : nullptr;
        g.rechteck = offen->frameGeometry();
        if (auto* d = qobject_cast<QDialog*>(offen))
            d->reject();
        else
            offen->close();
    });
    dialog();
    return g;
}

// The checksum prompt: a box that its show handler sizes anew.
const QString Lange_Meldung = QStringLiteral(
    "Bitte wählen Sie eine beliebige Datei aus. Anschließend werden für diese Datei mehrere Prüfsummen "
    "erstellt.\n\nSie können damit z.B. prüfen, ob Dateien verändert worden sind oder auch beweisen, dass diese "
    "NICHT verändert worden sind.\n\nBei sehr großen Dateien kann der Vorgang ein wenig länger dauern.");

class DialoglageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        schirm = QGuiApplication::primaryScreen()->availableGeometry();
        Bildschirmbereich_vorgeben(schirm);
        qApp->installEventFilter(&einpasser);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&einpasser);
        Bildschirmbereich_vorgeben(QRect());
    }

    // A window of the program in the middle of the desktop, active.
    void zeigen(QWidget& fenster, const QSize& groesse)
    {
        fenster.setGeometry(QRect(QPoint(0, 0), groesse).translated(schirm.center() - QPoint(210, 160)));
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    // Centred over the window, as far as the desktop lets it.
    static void ueber(const Gesehen& g, const QWidget& fenster, const char* was)
    {
        const QPoint abstand = g.rechteck.center() - fenster.frameGeometry().center();
        EXPECT_LE(abstand.manhattanLength(), 40) << was << " at " << g.rechteck.x() << "," << g.rechteck.y() << " "
                                                 << g.rechteck.width() << "x" << g.rechteck.height();
    }

    QRect schirm;
    Fenster_Einpasser einpasser;
};

} // namespace

TEST_F(DialoglageTest, EveryDialogOpensCentredOverTheActiveWindow)
{
    QWidget fenster;
    fenster.setObjectName("Besitzer");
    zeigen(fenster, QSize(420, 320));
    // A window's own calendar, made at the top left of another window.
    QWidget anderes;
    auto* kalender = Baustein<Kalender_Dialog>(&anderes, "Kalender", QRect(0, 0, 300, 240));

    Dialoge& d = dialoge();
    const struct {
        const char* was;
        std::function<void()> oeffnen;
        bool eigenes_fenster;
    } faelle[] = {
        {"Meldung", [&] { d.Meldung("Die \"Quick-Crypt\"-Methode"); }, true},
        {"lange Meldung", [&] { d.Meldung(Lange_Meldung); }, true},
        {"Fehler", [&] { d.Fehler("Fehler"); }, true},
        {"Sicherheitsabfrage", [&] { d.Sicherheitsabfrage("Sicher?"); }, true},
        {"Datei_oeffnen", [&] { d.Datei_oeffnen("Datei", "/"); }, true},
        {"Ordner_waehlen", [&] { d.Ordner_waehlen("Ordner", "/"); }, true},
        {"Datei_speichern", [&] { d.Datei_speichern("Speichern", "/"); }, true},
        {"Schrift_waehlen", [&] { d.Schrift_waehlen(QFont()); }, true},
        {"Datum_waehlen", [&] { d.Datum_waehlen(nullptr, QDate(2026, 1, 1)); }, true},
        {"Kalender eines Fensters", [&] { d.Datum_waehlen(kalender, QDate(2026, 1, 1)); }, false},
    };
    for (const auto& f : faelle) {
        const Gesehen g = Oeffnen(f.oeffnen);
        if (f.eigenes_fenster) {
            EXPECT_EQ(g.eltern, &fenster) << f.was;
        }
        ueber(g, fenster, f.was);
    }
}

// A mask that showed a message and then closed itself asks its question over
// the window it was opened from, though the platform still names the closed
// mask as the active window.
TEST_F(DialoglageTest, ADialogAfterTheActiveWindowClosedOpensOverTheWindowActiveBefore)
{
    QWidget fenster;
    zeigen(fenster, QSize(420, 320));
    QWidget maske;
    maske.setGeometry(schirm.left() + 20, schirm.top() + 40, 200, 150);
    maske.show();
    maske.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&maske));
    const Gesehen vorher = Oeffnen([] { dialoge().Meldung("Bitte geben Sie dem Text noch einen längeren Titel!"); });
    EXPECT_EQ(vorher.eltern, &maske);
    maske.hide();

    const Gesehen frage = Oeffnen([] { dialoge().Sicherheitsabfrage("Schlagwort zuordnen?"); });
    EXPECT_EQ(frage.eltern, &fenster);
    ueber(frage, fenster, "Sicherheitsabfrage");
}
