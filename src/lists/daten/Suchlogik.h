// The marking statements of the two logic searches (no widgets). A search
// resets the marks, runs the statements in order and lists the texts whose
// Y1 is "9" (and Y2, when AND words were given).
#pragma once

#include "lists/logik/Suchmuster.h"

#include <QList>
#include <QStringList>

struct Suchlogik_Plan {
    QList<Suchbedingung> schritte;
    bool und_aktiv = false;
};

// Words: up to four OR words (fewer than 3 bytes match nothing), two AND
// words (taken when longer than one character) and two NOT words (fewer
// than 3 bytes match nothing), each anywhere in title, body or hint.
Suchlogik_Plan Wortlogik_planen(const QStringList& oder, const QStringList& und, const QStringList& nicht);

// Keywords by id (empty ids are left out): texts linked to an OR keyword,
// to an AND keyword and to no NOT keyword.
Suchlogik_Plan Schlagwortlogik_planen(const QStringList& oder, const QStringList& und, const QStringList& nicht);
