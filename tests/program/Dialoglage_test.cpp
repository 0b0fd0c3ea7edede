// Message boxes and choosers open over the window they belong to, with the
// normal cursor also inside a long operation.
#include "platform/Arbeitsanzeige.h"
#include "platform/Dialoge.h"
#include "platform/Kalender.h"
#include "program/Fenstergrenzen_Bildschirm.h"

#include <QApplication>
#include <QCursor>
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
    int cursor = -1; // the override cursor's shape while open, or -1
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
        if (const QCursor* c = QApplication::overrideCursor())
            g.cursor = c->shape();
        if (auto* d = qobject_cast<QDialog*>(offen))
            d->reject();
        else
            offen->close();
    });
    dialog();
    return g;
}

} // namespace

TEST(Dialoglage, EveryDialogOpensCentredOverTheActiveWindow)
{
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    Bildschirmbereich_vorgeben(schirm);
    Fenster_Einpasser einpasser;
    qApp->installEventFilter(&einpasser);

    QWidget fenster;
    fenster.setObjectName("Besitzer");
    fenster.setGeometry(QRect(QPoint(0, 0), QSize(420, 320)).translated(schirm.center() - QPoint(210, 160)));
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    Dialoge& d = dialoge();
    const struct {
        const char* was;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"Meldung", [&] { d.Meldung("Die \"Quick-Crypt\"-Methode"); }},
        {"Fehler", [&] { d.Fehler("Fehler"); }},
        {"Sicherheitsabfrage", [&] { d.Sicherheitsabfrage("Sicher?"); }},
        {"Datei_oeffnen", [&] { d.Datei_oeffnen("Datei", "/"); }},
        {"Ordner_waehlen", [&] { d.Ordner_waehlen("Ordner", "/"); }},
        {"Datei_speichern", [&] { d.Datei_speichern("Speichern", "/"); }},
        {"Schrift_waehlen", [&] { d.Schrift_waehlen(QFont()); }},
        {"Datum_waehlen", [&] { d.Datum_waehlen(nullptr, QDate(2026, 1, 1)); }},
    };
    for (const auto& f : faelle) {
        const Arbeitsanzeige beschaeftigt;
        const Gesehen g = Oeffnen(f.oeffnen);
        EXPECT_EQ(g.cursor, Qt::ArrowCursor) << f.was;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << f.was;
        EXPECT_EQ(g.eltern, &fenster) << f.was;
        // Centred over the window, as far as the desktop lets it.
        const QPoint abstand = g.rechteck.center() - fenster.frameGeometry().center();
        EXPECT_LE(abstand.manhattanLength(), 40) << f.was << " at " << g.rechteck.x() << "," << g.rechteck.y() << " "
                                                 << g.rechteck.width() << "x" << g.rechteck.height();
    }

    qApp->removeEventFilter(&einpasser);
    Bildschirmbereich_vorgeben(QRect());
}
