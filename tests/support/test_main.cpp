// Test entry: one QApplication (offscreen) for every test program.
#include "platform/Qt_Dialoge.h"
#include "support/Skript_Dialoge.h"

#include <QApplication>
#include <QCursor>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Every test starts with the pointer outside every window, wherever the one
// before left it. A test that leaves a mouse button held turns every later
// mouse move of the program into a drag; the run fails and names it.
struct Maustasten_Wache : ::testing::EmptyTestEventListener {
    bool verletzt = false;
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QCursor::setPos(-10000, -10000);
        QApplication::processEvents();
    }
    void OnTestEnd(const ::testing::TestInfo& t) override
    {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            return;
        verletzt = true;
        std::fprintf(stderr, "%s.%s leaves a mouse button held\n", t.test_suite_name(), t.name());
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Qt_Dialoge_einrichten();
    ::testing::InitGoogleTest(&argc, argv);
    auto* wache = new Maustasten_Wache;
    ::testing::UnitTest::GetInstance()->listeners().Append(wache);
    const int ergebnis = RUN_ALL_TESTS();
    return ergebnis != 0 || wache->verletzt ? 1 : 0;
}
