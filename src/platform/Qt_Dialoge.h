// The real dialogs: Qt message boxes and choosers.
#pragma once

// Makes the Qt dialogs the standard of the dialogs seam.
void Qt_Dialoge_einrichten();
