// The error boundary of event handlers: a handler that throws shows one error
// naming its operation and the program goes on; every connect in the sources
// goes through it.
#include "platform/Fehlergrenze.h"
#include "platform/Verbindung.h"
#include "support/Skript_Dialoge.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <functional>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// One kind of exception with the words the error box must end with; art only labels a failing
// check.
struct Wurf {
    const char* art;
    std::function<void()> werfen;
    QString text;
};

// The three ways a handler can fail: the program's own error, a standard exception, and a thrown
// int. The int carries no message, so a fixed text has to stand in for it. The umlaut in the
// second case also checks that the bytes from what() arrive as UTF-8.
const Wurf wuerfe[] = {
    {"DbFehler", [] { throw DbFehler(QStringLiteral("Die Datenbank ist gesperrt.")); },
     QStringLiteral("Die Datenbank ist gesperrt.")},
    {"std::exception", [] { throw std::runtime_error("Datei nicht lesbar: Ä"); },
     QStringLiteral("Datei nicht lesbar: Ä")},
    {"anderes", [] { throw 42; }, QStringLiteral("Unbekannter Fehler.")},
};

} // namespace

TEST(Fehlergrenze, AThrowingHandlerShowsOneErrorNamingItsOperationAndTheNextSignalStillWorks)
{
    // The dialog script is built anew in each round, so its log starts empty and the count of one
    // further down holds for each kind of exception by itself.
    for (const Wurf& w : wuerfe) {
        Skript_Dialoge dialoge;
        QPushButton knopf;
        knopf.show();
        QObject kontext;
        int aufrufe = 0;
        // Only the first call throws. The second click therefore shows that the connection
        // outlived the exception, and that a call which runs through adds no further box.
        verbinden(&knopf, &QPushButton::clicked, &kontext, QStringLiteral("Text löschen"), [&] {
            if (++aufrufe == 1)
                w.werfen();
        });
        QTest::mouseClick(&knopf, Qt::LeftButton);
        EXPECT_EQ(dialoge.protokoll,
                  QStringList{"Fehler: Bei \"Text löschen\" ist ein Fehler aufgetreten:\n\n" + w.text})
            << w.art;
        QTest::mouseClick(&knopf, Qt::LeftButton);
        EXPECT_EQ(aufrufe, 2) << w.art;
        EXPECT_EQ(dialoge.protokoll.size(), 1) << w.art;
    }
}

TEST(Fehlergrenze, HandlersGetTheSignalArgumentsTheyTake)
{
    Skript_Dialoge dialoge;
    QObject kontext;

    QLineEdit feld;
    QString text;
    verbinden(&feld, &QLineEdit::textChanged, &kontext, "Feld", [&](const QString& t) { text = t; });
    feld.setText("Zettel");
    EXPECT_EQ(text, "Zettel");

    QCheckBox schalter;
    bool an = false;
    verbinden(&schalter, &QCheckBox::toggled, &kontext, "Schalter", [&](bool b) { an = b; });
    schalter.setChecked(true);
    EXPECT_TRUE(an);

    // A member function of the context with fewer parameters than the signal has.
    struct Empfaenger : QObject {
        int wert = 0;
        void setzen(int w) { wert = w; }
    } empfaenger;
    QSpinBox zahl;
    verbinden(&zahl, &QSpinBox::valueChanged, &empfaenger, "Zahl", &Empfaenger::setzen);
    zahl.setValue(7);
    EXPECT_EQ(empfaenger.wert, 7);

    // Three rows make index (2, 0) valid, and the start value -1 can't be mistaken for a row.
    // NoUpdate moves the current index without selecting anything, which is enough for
    // currentRowChanged. The handler takes just the first of the signal's two indexes.
    QStandardItemModel modell(3, 1);
    QItemSelectionModel auswahl(&modell);
    int zeile = -1;
    verbinden(&auswahl, &QItemSelectionModel::currentRowChanged, &kontext, "Zeile",
              [&](const QModelIndex& neu) { zeile = neu.row(); });
    auswahl.setCurrentIndex(modell.index(2, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(zeile, 2);

    QPushButton knopf;
    int klicks = 0;
    // The signal carries a bool that this handler leaves out.
    verbinden(&knopf, &QPushButton::clicked, &kontext, "Knopf", [&] { ++klicks; });
    knopf.click();
    EXPECT_EQ(klicks, 1);

    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST(Fehlergrenze, AFailedEventFilterCountsTheEventAsHandled)
{
    Skript_Dialoge dialoge;
    EXPECT_FALSE(Fehlergrenze_Filter("Taste", [] { return false; }));
    // A filter that runs through keeps its own answer, as the false above shows. One that throws
    // yields true, which tells Qt to stop passing the event on.
    EXPECT_TRUE(Fehlergrenze_Filter("Taste", []() -> bool { throw DbFehler("kaputt"); }));
    EXPECT_EQ(dialoge.fehler(), QStringList{"Bei \"Taste\" ist ein Fehler aufgetreten:\n\nkaputt"});
}

// Every connect in src/ goes through the boundary but the plain ones below,
// which only pass signals on inside the platform layer and call no operation.
TEST(Fehlergrenze, EveryConnectInTheSourcesGoesThroughTheBoundary)
{
    // The counts are exact in both directions: one more connect in a listed file fails the test,
    // and so does one removed without lowering its number here.
    const std::map<QString, int> erlaubt = {
        {"src/platform/Fehlergrenze_Kern.h", 1}, // the boundary's own connect
        {"src/platform/Datenquelle.cpp", 3},     // forwards the query's signals
        {"src/platform/DatenGrid.cpp", 2},       // the model's reset bracket
        {"src/platform/Kalender.cpp", 3},        // the calendar dialog's own buttons
        {"src/crypto/GPG_Aufruf.cpp", 3},        // the gpg process's output and end
    };
    const QString wurzel = QStringLiteral(QUELLORDNER "/");
    // The lookbehind keeps out longer names that end in connect, such as disconnect(, while
    // QObject::connect( still counts because a colon may stand before it. The match is
    // case-sensitive, so Connect( is not counted.
    const QRegularExpression aufruf(QStringLiteral("(?<![A-Za-z0-9_])connect\\s*\\("));
    std::map<QString, int> gefunden;
    QDirIterator it(wurzel + "src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        int n = 0;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split('\n')) {
            // Without a comment indexOf gives -1 and the whole line is searched; otherwise only
            // the part before the slashes is.
            const qsizetype kommentar = zeile.indexOf("//");
            n += int(zeile.left(kommentar < 0 ? zeile.size() : kommentar).count(aufruf));
        }
        // Files without a hit stay out, since the maps are compared whole and the expected one
        // lists no zeros. The root ends in a slash, so cutting its length leaves keys like
        // "src/platform/Kalender.cpp".
        if (n > 0)
            gefunden[pfad.mid(wurzel.size())] = n;
    }
    ASSERT_FALSE(gefunden.empty()) << "no sources under " << wurzel.toStdString();
    EXPECT_EQ(gefunden, erlaubt);
}
