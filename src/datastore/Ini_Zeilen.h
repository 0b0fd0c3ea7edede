// The 56 positional lines of "RezA.ini": building them from values and
// reading them back. Pure logic, no widgets.
#pragma once

#include <QString>
#include <QStringList>

// A font as the settings file keeps it: name, size in points and style
// (bold 1, italic 2, underline 4, strike-out 8, added).
struct Ini_Schrift {
    QString name = QStringLiteral("Sans");
    int groesse = 9;
    int stil = 0;
    bool operator==(const Ini_Schrift&) const = default;
};

// Every value the file carries, in line order.
struct Ini_Werte {
    int kennzahl = 190101;                                                    // 0
    int text_oben = 51, text_links = 71, text_hoehe = 751, text_breite = 751; // 1-4
    int grd_oben = 27, grd_links = 777;                                       // 5-6
    QString programmordner;                                                   // 7
    QString datenbank;                                                        // 8
    int tooltips_an = 0;                                                      // 9
    Ini_Schrift textschrift;                                                  // 10, 11, 21
    Ini_Schrift listenschrift;                                                // 12, 13, 22
    int datum_letzte_sicherung = 0;                                           // 15
    int letzte_text_id = 0;                                                   // 16
    QString pin = QStringLiteral("0_");                                       // 17
    QString button_groesse = QStringLiteral("0");                             // 18
    QString texte_groesse = QStringLiteral("0");                              // 19
    QString letzter_start = QStringLiteral("Lb_letzter_Programmstart");       // 20
    bool fenster_gueltig = true;                                              // 23 == "11222"
    int grd_hoehe = 757, grd_breite = 707;                                    // 25-26
    int spaltenmodus = 0;                                                     // 27
    int ohne_groessenbegrenzung = 0;                                          // 28
    int spaltenfarbe = 0;                                                     // 29
    bool operator==(const Ini_Werte&) const = default;
};

inline constexpr int Ini_Zeilenzahl = 56;
inline constexpr int Ini_Mindestzeilen = 30;

// The 56 lines, in order.
QStringList Ini_Zeilen_bauen(const Ini_Werte& w);

// The result of reading: the values, and a German description of each faulty
// or missing line.
struct Ini_Leseergebnis {
    Ini_Werte werte;
    QStringList fehler; // empty when the lines were sound
    bool ok() const { return fehler.isEmpty(); }
};

// Reads the lines. Every line that can be read keeps its value; a number line
// holding no number, and every line the file lacks, keeps the value of
// grundwerte. A read pin "0" becomes "0_". When line 23 is not "11222",
// lines 25 and 26 are not read and fenster_gueltig is false (the default
// bounds of the list window stay in werte).
Ini_Leseergebnis Ini_Zeilen_lesen(const QStringList& zeilen, const Ini_Werte& grundwerte = Ini_Werte());

// Splits a file's text at line breaks (a final line break adds no line).
QStringList Ini_Text_zerlegen(const QString& text);

// Writes the lines atomically (temporary file, then rename); false on failure.
bool Ini_Zeilen_speichern(const QString& datei, const QStringList& zeilen);
