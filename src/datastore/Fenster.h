// Reaching a window or one of its components by object name, for shared
// routines that only touch a component (caption, colour, visibility).
#pragma once

#include <QString>
#include <QWidget>

// The top-level window with this object name, or nullptr.
QWidget* Fenster_nach_Name(const QString& name);

inline QWidget* Fenster_F_Text() { return Fenster_nach_Name(QStringLiteral("F_Text")); }
inline QWidget* Fenster_FGrd() { return Fenster_nach_Name(QStringLiteral("FGrd")); }

// A component of a window (nullptr when the window or component is missing).
template <typename T> T* Fenster_Objekt(QWidget* fenster, const QString& name)
{
    return fenster ? fenster->findChild<T*>(name) : nullptr;
}

// Hides a component of a window, when it exists.
void Komponente_verbergen(const QString& fenster, const QString& komponente);
