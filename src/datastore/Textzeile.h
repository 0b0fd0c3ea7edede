// A row of tText: the columns the program gives a meaning, by their names,
// and those names written once.
#pragma once

#include <QString>

// The column names of tText.
namespace Textspalte {
inline const QString rID = QStringLiteral("rID");
inline const QString rTitel = QStringLiteral("rTitel");
inline const QString rText = QStringLiteral("rText");
inline const QString rHinweis = QStringLiteral("rHinweis");
inline const QString rFKRubrik = QStringLiteral("rFKRubrik");
inline const QString rDatumerstellt = QStringLiteral("rDatumerstellt");
inline const QString rDatumgeaendert = QStringLiteral("rDatumgeaendert");
inline const QString T2 = QStringLiteral("T2");
inline const QString T3 = QStringLiteral("T3");
inline const QString X1 = QStringLiteral("X1");
inline const QString X3 = QStringLiteral("X3");
inline const QString MC = QStringLiteral("MC");
inline const QString Z1 = QStringLiteral("Z1");
} // namespace Textspalte

// Every value as text, as the query fields give it (NULL reads as empty).
// The members keep the table's order, so a row can be written with
// designated initialisers naming only the fields it needs.
struct Textzeile {
    QString rID{};
    QString rTitel{};
    QString rText{};
    // Hint line(s).
    QString rHinweis{};
    // rID of the category.
    QString rFKRubrik{};
    // "yyyy  mm  dd  tt".
    QString rDatumerstellt{}, rDatumgeaendert{};
    // Recall date "yyyymmdd".
    QString T2{};
    // Important-mark stamp.
    QString T3{};
    // Last-call stamp.
    QString X1{};
    // "9" while remembered.
    QString X3{};
    // Link of the text.
    QString MC{};
    // Call count.
    QString Z1{};
};
