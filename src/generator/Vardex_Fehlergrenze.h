// Vardex's error boundary: the shared one, reporting through Vardex's own
// message seam.
#pragma once

#include "generator/Vardex_Meldungen.h"
#include "platform/Fehlergrenze_Kern.h"

// Looks up meldungen() at each report, so an implementation installed after the signals were
// connected still receives the text.
inline void Vardex_Fehler_melden(const QString& text) { meldungen().Meldung(text); }

template <class Operation>
bool Vardex_Fehlergrenze(const QString& operation, Operation&& op)
{
    return Grenze_ausfuehren(&Vardex_Fehler_melden, operation, std::forward<Operation>(op));
}

template <class Operation>
bool Vardex_Fehlergrenze_Filter(const QString& operation, Operation&& op)
{
    return Grenze_filtern(&Vardex_Fehler_melden, operation, std::forward<Operation>(op));
}

// The slot is taken by value, so moving it on leaves a named callable of the caller intact. The
// returned connection lets the caller disconnect later.
template <class Sender, class Signal, class Kontext, class Slot>
QMetaObject::Connection Vardex_verbinden(Sender* sender, Signal signal, Kontext* kontext, const QString& operation,
                                         Slot slot)
{
    return Grenze_verbinden(&Vardex_Fehler_melden, sender, signal, kontext, operation, std::move(slot));
}
