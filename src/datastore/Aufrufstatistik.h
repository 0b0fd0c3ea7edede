// The writes of the call statistics: a text's call count Z1 and its
// last-call stamp X1. They are bookkeeping: they wait only briefly for a lock
// another program holds, and one that fails is dropped, without a message;
// the texts themselves are never at stake. Each answers whether it wrote.
#pragma once

#include <QString>

// Counts one call of the text with rID = id: Z1 one up, X1 the stamp of now.
bool Aufruf_zaehlen(const QString& id);

// Sets X1 of the text with rID = id to the stamp of now ("yyyymmdd  tt").
bool Aufrufstempel_schreiben(const QString& id);
