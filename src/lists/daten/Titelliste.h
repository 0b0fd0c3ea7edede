// The title-list engine below the windows: re-queries QText in a list mode
// and announces each step a window shows; the windows answer for their own
// components (Titelliste_verbinden).
#pragma once

#include "lists/logik/Listenmodus.h"
#include "platform/Fehlergrenze.h"

#include <QObject>
#include <QString>

class Titelliste : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Re-queries QText in `modus`, within the selection of `id_liste` while
    // QText holds one (its ids reach the query through the temporary table
    // Auswahl_Tabelle); announces Titelliste_neu. Answers the rows.
    int Neu_abfragen(Listenmodus modus, const QString& id_liste);
    // True when QText has rows; otherwise announces Keine_Treffer.
    bool Treffer_pruefen();
    // Announces Titelliste_bereit.
    void Bereit_melden();
    // " 99999889" and the rIDs of the rows now in QText.
    QString ID_Liste() const;

signals:
    // QText was re-queried and holds `anzahl` rows (before any fallback).
    void Titelliste_neu(int anzahl);
    // QText has no rows: all texts are listed next.
    void Keine_Treffer();
    // The re-queried list (or all texts after the fallback) stands; the
    // current text is located and shown next.
    void Titelliste_bereit();
};

// The one engine of the program.
Titelliste& titelliste();

// Connects a window to an announcement of the title-list engine.
template <class Signal, class Fenster, class Slot>
void Titelliste_verbinden(Signal signal, Fenster* fenster, const QString& operation, Slot slot)
{
    verbinden(&titelliste(), signal, fenster, operation, std::move(slot));
}
