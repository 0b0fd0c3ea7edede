// A left click on a window's control, found by its object name. A control
// that cannot be clicked (disabled) fails the test instead of doing nothing.
#pragma once

#include "platform/Komponente.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

inline void Klick(QWidget* fenster, const char* name)
{
    QWidget* w = Komponente<QWidget>(fenster, QLatin1String(name));
    if (!w->isEnabled())
        ADD_FAILURE() << name << " is disabled and cannot be clicked";
    QTest::mouseClick(w, Qt::LeftButton);
}
