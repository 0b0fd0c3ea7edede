// Classifying a file for the import and building the new text from it (no
// widgets). A file is read only as far as its kind needs.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// The result of the file analysis: four integers (the second is the file
// kind) and title, body, hint and a message on the kind.
struct Funktions_Rueck_globl0 {
    qint32 Zahl1 = 0;
    qint32 Dateiart = 0;
    qint32 Zahl3 = 0;
    qint32 Zahl4 = 0;
    QString Titel, Text, Hinweis, Meldung;
};

// File kinds (Dateiart).
enum Dateiart : qint32 {
    Art_Text = 1,
    Art_Text_gross = 4,
    Art_Export = 27,
    Art_keine_Textdatei = 40,
    Art_keine_Textdatei_gross = 43,
    Art_Link = 50,
    Art_Link_gross = 53,
    Art_leer = 88,
    Art_fehlt = 99,
};

// Kinds that make no text.
inline bool Art_uebersprungen(qint32 art)
{
    return art == Art_keine_Textdatei || art == Art_keine_Textdatei_gross || art == Art_leer || art == Art_fehlt;
}
// Kinds that hold the file's own text.
inline bool Art_echter_Text(qint32 art) { return art == Art_Text || art == Art_Text_gross || art == Art_Export; }

// Files above this size are only linked.
inline constexpr qint64 Groesste_Textdatei = 1000000;

// The bytes without those that are not text (LF, CR, 32..125 and the
// Latin-1 codes of the umlauts stay).
QByteArray Nur_Textzeichen(const QByteArray& bytes);

// Thrown when a file exists but cannot be read.
class Datei_unlesbar : public std::runtime_error {
public:
    explicit Datei_unlesbar(const QString& pfad);
};

// The analysis of one file: stempel "yymmdd_hhnn", nur_textdateien the box
// "... nur "echte" Textdateien", kennung the key word for the hint.
Funktions_Rueck_globl0 Datei_analysieren(const QString& pfad, const QString& stempel, bool nur_textdateien,
                                         const QString& kennung);
