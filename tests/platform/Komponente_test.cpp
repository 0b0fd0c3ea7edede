// The one lookup by object name: it finds what is there and throws on
// anything else; and nothing in the sources looks a component up another way.
#include "platform/Komponente.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// A window that is never shown, with one named child. The child belongs to the window through Qt's
// parent link and is deleted with it, so feld must not be deleted separately.
struct Probefenster {
    QWidget fenster;
    QLineEdit* feld = new QLineEdit(&fenster);
    Probefenster()
    {
        fenster.setObjectName("Probe_Fenster");
        feld->setObjectName("Ed_Probe");
    }
};

// Turns the outcome of a search into text, so that a search which wrongly succeeds fails the
// comparison with "no exception". Other exception types are not caught here and fail the test
// themselves.
std::string Meldung_von(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Komponente_fehlt& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

TEST(Komponente, FindsTheNamedComponentOfItsType)
{
    Probefenster p;
    EXPECT_EQ(Komponente<QLineEdit>(&p.fenster, "Ed_Probe"), p.feld);
    // Asking for a base class also finds the component and gives the same pointer.
    EXPECT_EQ(Komponente<QWidget>(&p.fenster, "Ed_Probe"), p.feld);
    EXPECT_EQ(Fenster_nach_Name("Probe_Fenster"), &p.fenster);
}

TEST(Komponente, MissingOrWrongTypeThrowsWithTheName)
{
    Probefenster p;
    static_assert(std::is_base_of_v<std::logic_error, Komponente_fehlt>);
    // The messages differ by cause: a wrong type names both the real and the requested class, and
    // a null window leaves no window name to put before the component's.
    const struct {
        std::function<void()> suche;
        const char* meldung;
    } faelle[] = {
        {[&] { Komponente<QLineEdit>(&p.fenster, "Ed_Probe2"); },
         "Komponente \"Probe_Fenster.Ed_Probe2\" gibt es nicht"},
        {[&] { Komponente<QLabel>(&p.fenster, "Ed_Probe"); },
         "Komponente \"Probe_Fenster.Ed_Probe\" ist QLineEdit, nicht QLabel"},
        {[&] { Komponente<QLineEdit>(nullptr, "Ed_Probe"); }, "Komponente \"Ed_Probe\" ohne Fenster gesucht"},
        {[&] { Fenster_nach_Name("Probe_Fenster2"); }, "Fenster \"Probe_Fenster2\" gibt es nicht"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Meldung_von(f.suche), f.meldung);
}

// Windows reach each other's components through typed members; only the
// lookup above searches by name.
TEST(Komponente, NoOtherLookupByNameInTheSources)
{
    // The number is exact, so a lookup added or removed in this header has to be matched here.
    const std::map<QString, int> erlaubt = {
        {"src/platform/Komponente.h", 3},
    };
    const QString wurzel = QStringLiteral(QUELLORDNER "/");
    // Matches findChild and findChildren when a template bracket or parenthesis follows, and
    // invokeMethod as a whole word wherever it stands, even without a call.
    const QRegularExpression suche(QStringLiteral("\\bfindChild(?:ren)?\\s*[<(]|\\binvokeMethod\\b"));
    std::map<QString, int> gefunden;
    QDirIterator it(wurzel + "src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains("/src/generator/")) // Vardex, a program of its own
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        int n = 0;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split('\n')) {
            const qsizetype kommentar = zeile.indexOf("//");
            n += int(zeile.left(kommentar < 0 ? zeile.size() : kommentar).count(suche));
        }
        // Only files with hits are entered, because the comparison below takes the whole map, keys
        // and counts alike.
        if (n > 0)
            gefunden[pfad.mid(wurzel.size())] = n;
    }
    EXPECT_EQ(gefunden, erlaubt);
}
