// Messages of the database switch (pure logic).
#pragma once

#include <QString>

// Announces the backup before a switch; the switch window's text has a blank
// before the first line break, the quick switch's has none.
QString Wechsel_Ankuendigung(const QString& alt, bool schnellwechsel);

// After a switch; gesichert false says the backup was not made.
QString Wechsel_Meldung(const QString& alt, const QString& neu, const QString& pfad, bool gesichert);

// After a quick switch to the demonstration (0) or the personal (1) database.
QString Schnellwechsel_Meldung(int art, const QString& alt, const QString& pfad, bool gesichert);
