// Creating a named component at a fixed place in its window: the one set of
// builders of every window. Header-only, so Vardex shares it.
#pragma once

#include "platform/Farben.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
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

inline QLabel* Beschriftung_neu(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    return Baustein<QLabel>(eltern, name, ort, text);
}

inline QPushButton* Knopf_neu(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    return Baustein<QPushButton>(eltern, name, ort, text);
}

inline QLineEdit* Feld_neu(QWidget* eltern, const char* name, const QRect& ort, bool nur_lesen = false)
{
    auto* e = Baustein<QLineEdit>(eltern, name, ort);
    e->setReadOnly(nur_lesen);
    return e;
}

// A read-only memo holding a text.
inline QPlainTextEdit* Memo_neu(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    auto* m = Baustein<QPlainTextEdit>(eltern, name, ort, text);
    m->setReadOnly(true);
    return m;
}

inline QPlainTextEdit* Memo_neu(QWidget* eltern, const char* name, const QString& text, const QRect& ort, quint32 farbe)
{
    auto* m = Memo_neu(eltern, name, text, ort);
    Hintergrund_setzen(m, farbe);
    return m;
}

// A panel without a frame in a colour ($BBGGRR).
inline QFrame* Panel_neu(QWidget* eltern, const char* name, const QRect& ort, quint32 farbe)
{
    auto* p = Baustein<QFrame>(eltern, name, ort);
    Hintergrund_setzen(p, farbe);
    return p;
}

// A popup menu (it has no place of its own).
inline QMenu* Popup_neu(QWidget* eltern, const char* name)
{
    auto* m = new QMenu(eltern);
    m->setObjectName(QLatin1String(name));
    return m;
}

// A named entry of a menu or a menu bar.
inline QAction* Eintrag_neu(QWidget* menue, const char* name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}
