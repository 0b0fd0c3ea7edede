// The one lookup of a component by object name, for the settings tables that
// walk windows and components by name, and for tests, which reach the private
// widgets of a window through it. Everything else reaches a component through
// its window's typed members and methods. A missing window or component, or
// one of another type, is a programming error and throws.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <stdexcept>

class Komponente_fehlt : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The top-level window with this object name.
QWidget* Fenster_nach_Name(const QString& name);

namespace Komponente_intern {
[[noreturn]] void melden(const QWidget* fenster, const QString& name, const char* typ, const QObject* gefunden);
} // namespace Komponente_intern

// The child of the window with this object name, of type T.
template <typename T>
T* Komponente(QWidget* fenster, const QString& name)
{
    if (fenster)
        if (T* t = fenster->findChild<T*>(name))
            return t;
    Komponente_intern::melden(fenster, name, T::staticMetaObject.className(),
                              fenster ? fenster->findChild<QObject*>(name) : nullptr);
}

// Every child of type T below the window, for settings that apply to a whole
// kind of component (no lookup by name).
template <typename T>
QList<T*> Alle_Komponenten(QWidget* fenster)
{
    return fenster ? fenster->findChildren<T*>() : QList<T*>();
}
