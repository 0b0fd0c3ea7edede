// A whole double click as the window system delivers it: press, release,
// double click, release. QTest::mouseDClick alone leaves the button held in
// QTest's own state, so every later mouse move of the test program drags.
#pragma once

#include <QTest>
#include <QWidget>

inline void Doppelklick(QWidget* w, QPoint stelle = QPoint())
{
    QTest::mousePress(w, Qt::LeftButton, {}, stelle);
    QTest::mouseRelease(w, Qt::LeftButton, {}, stelle);
    QTest::mouseDClick(w, Qt::LeftButton, {}, stelle);
    QTest::mouseRelease(w, Qt::LeftButton, {}, stelle);
}
