// The list window's own state: column layout and colours, the open dialog's
// start folder and the lock of the preview. TFGrd holds one and resets it.
#pragma once

#include "platform/Farben.h"

#include <QString>

struct FGrd_Zustand {
    // Column mode 1..4 (0 counts as 2); settings line 27.
    int Spaltenmodus = 2;
    // Divisor of the column mode (290, 260, 230, 200; 40 less without categories).
    int Spaltenbreite_Mitte = 260;
    // Column colour choice 0 or 1; settings line 29.
    int Spaltenfarbe = 0;
    // Background and font colour of the focused list ($BBGGRR).
    quint32 Fokusfarbe = Farbe_Liste_Fokus;
    quint32 Fokus_Schriftfarbe = Farbe_Liste_Fokus_Schrift;
    // Folder the open dialog of the import starts in.
    QString Startordner_Dateidialog;
    // True for a moment after a title of the keyword's title list was opened:
    // the preview is not shown meanwhile.
    bool Titelok_gesperrt = false;
    // The category column hidden.
    bool Rubrikspalte_aus = false;
};
