// zettora's error boundary: every connect goes through verbinden, and the
// overridden event handlers of the windows run their operations under
// Fehlergrenze. A failed operation is shown once through the dialogs seam as
// an error naming it; the program goes on.
#pragma once

#include "platform/Fehlergrenze_Kern.h"

// Shows the text of a failed operation as an error box.
void Fehler_melden(const QString& text);

// Runs op under the boundary; true when it ended normally.
template <class Operation>
bool Fehlergrenze(const QString& operation, Operation&& op)
{
    return Grenze_ausfuehren(&Fehler_melden, operation, std::forward<Operation>(op));
}

// For event filters: the filter's answer, or true ("handled") on an error.
template <class Operation>
bool Fehlergrenze_Filter(const QString& operation, Operation&& op)
{
    return Grenze_filtern(&Fehler_melden, operation, std::forward<Operation>(op));
}

// connect(sender, signal, kontext, slot) with the slot under the boundary.
template <class Sender, class Signal, class Kontext, class Slot>
QMetaObject::Connection verbinden(Sender* sender, Signal signal, Kontext* kontext, const QString& operation, Slot slot,
                                  Qt::ConnectionType art = Qt::AutoConnection)
{
    return Grenze_verbinden(&Fehler_melden, sender, signal, kontext, operation, std::move(slot), art);
}
