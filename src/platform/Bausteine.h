// Creating a named component at a fixed place in its window.
#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>
#include <utility>

// new T(args..., eltern) with the object name and geometry set.
template <typename T, typename... Args>
T* Baustein(QWidget* eltern, const char* name, const QRect& ort, Args&&... args)
{
    auto* w = new T(std::forward<Args>(args)..., eltern);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(ort);
    return w;
}
