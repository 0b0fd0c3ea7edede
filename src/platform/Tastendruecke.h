// The keys pressed in each control and not yet released there. A control's
// key-up acts only for a key whose press reached that control: not for the
// release of a key pressed elsewhere (a menu's Return, a key whose press moved
// the focus here) nor for a key held while a hot key took its own press.
#pragma once

#include <QObject>
#include <QPair>
#include <QSet>

class Tastendruecke {
public:
    // The press of `taste` reached `ziel`.
    void Gedrueckt(const QObject* ziel, int taste);
    // The release of `taste` in `ziel`: true when its press reached `ziel`. Forgets it.
    bool Losgelassen(const QObject* ziel, int taste);
    // `ziel` gained the focus: what was pressed in it before is stale.
    void Vergessen(const QObject* ziel);
    // A hot key took a press: the keys held with it belong to it.
    void Alle_vergessen();

private:
    QSet<QPair<const QObject*, int>> gedrueckt;
};
