// Fixed texts of the window: help, about, version line, QR demonstration.
#pragma once

#include <QString>

extern const QString Hilfetext;
extern const QString Ueber_Text;
extern const QString Versionszeile;
// Shown as QR code before the first generation (111 capital letters and digits).
extern const QString QR_Demonstrationstext;
