// The character pool and the chooser's character classes.
#pragma once

#include <QString>

extern const QString Seed_Alphabet_Text;
extern const QString Standard_Zeichenfundus;

// Captions of the four class labels and the texts a click adds.
extern const QString Grossbuchstaben;
extern const QString Kleinbuchstaben;
extern const QString Zahlen;
extern const QString Sonderzeichen_Beschriftung; // with "*"
extern const QString Sonderzeichen;              // without "*"
extern const QString IOTA_Beschriftung;

extern const QString Meldung_zu_wenige_Zeichen;

// Number of characters (code points).
int Zeichen_Anzahl(const QString& text);

struct Wahl {
    QString Zeichen;
    bool Ersetzt = false; // fewer than 7 characters: replaced by all classes
};

// Taking over the chooser field.
Wahl Wahl_uebernehmen(const QString& feld);
