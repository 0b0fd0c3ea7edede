// Test entry: one QApplication (offscreen) for every test program.
#include "platform/Qt_Dialoge.h"
#include "support/Skript_Dialoge.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Qt_Dialoge_einrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
