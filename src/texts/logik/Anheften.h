// Pinning a text to the top of alphabetical lists by a title prefix (pure).
#pragma once

#include <QString>

// The title with the prefix in front.
QString Titel_anheften(const QString& praefix, const QString& titel);
// The title without one leading prefix (case-sensitive); unchanged otherwise.
QString Titel_loesen(const QString& praefix, const QString& titel);
