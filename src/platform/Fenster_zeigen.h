// The one way a window of the program is shown: restored when it was
// minimised (also while hidden: it keeps that state), in front of the others
// and active, unless it is made to show without activating (the preview).
#pragma once

class QWidget;

void Fenster_zeigen(QWidget* fenster);
