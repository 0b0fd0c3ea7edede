// The tables of control text sizes and of window positions, sizes and
// limits, walked by window and object name.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Text size of named controls of one window: a font height in pixels
// (button-text size + plus) or a size in points (other-text size + plus).
struct Groessen_Regel {
    const char* fenster;
    bool pixel;
    int plus;
    std::vector<const char*> namen;
};
const std::vector<Groessen_Regel>& Textgroessen_Tabelle();

// One step of the window settings: the window itself (komponente nullptr)
// or one of its components.
struct Fenster_Schritt {
    const char* fenster;
    const char* komponente;
    std::function<void(QObject*)> aktion;
};
const std::vector<Fenster_Schritt>& Fenstergrenzen_Tabelle();

// Runs the steps in order. A window or component that is missing throws
// Komponente_fehlt (platform/Komponente.h).
void Fenstergrenzen_anwenden();
// Sets the sizes of the text-size table; a missing name throws the same way.
void Textgroessen_anwenden(int buttontexte, int texte);

// Every component name a table walked by name expects of a window: the size,
// limit and font tables, and the list window's layout and sort-button tables.
QStringList Erwartete_Komponenten(const QString& fenster);
// Every window named in those tables.
QStringList Fenster_der_Tabellen();
