// The sort buttons of the list window: names, colours and their explanations.
#pragma once

#include <QList>
#include <QString>

struct Sortmarker {
    int code;
    const char* panel;
    const char* knopf;
    // Resting colour written on leave; Keine_Ruhefarbe: leave does not touch the pair.
    quint32 ruhefarbe;
    // Colours at creation.
    quint32 start_panel;
    quint32 start_knopf;
    const char* erklaerung;
    quint32 labelfarbe;
    const char* statustext;
    const char* tastenhinweis;
    // Code of the pair painted red on hover (mostly its own).
    int rot_code;
};

constexpr quint32 Keine_Ruhefarbe = ~quint32(0);

// The thirteen pairs, title header first (in their left-to-right order).
const QList<Sortmarker>& Sortmarker_Liste();
const Sortmarker* Sortmarker_zu(int code);

// Width of a panel holding a caption: 6 per UTF-8 byte + 15.
int Beschriftungsbreite(const QString& beschriftung);
