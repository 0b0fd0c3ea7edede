// A row of tText: the columns the program gives a meaning, by their names,
// and those names written once.
#pragma once

#include <QString>
#include <QStringList>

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

// Every column of tText, in the order the title lists hold them.
inline const QStringList Alle = {rID,
                                 rTitel,
                                 rText,
                                 rHinweis,
                                 rFKRubrik,
                                 rDatumerstellt,
                                 rDatumgeaendert,
                                 "T1",
                                 T2,
                                 T3,
                                 "T4",
                                 "T5",
                                 X1,
                                 "X2",
                                 "Y1",
                                 "Y2",
                                 X3,
                                 "X4",
                                 "X5",
                                 "Y3",
                                 "Y4",
                                 "X6",
                                 MC,
                                 Z1};

// The columns of the narrow index ix_tText_schmal, which the title lists keep
// for all rows: every column but the body, the search marks Y1-Y4 and the
// remembered state X3.
inline const QStringList Schmal = [] {
    QStringList aus = Alle;
    for (const QString& lang :
         {rText, QStringLiteral("Y1"), QStringLiteral("Y2"), QStringLiteral("Y3"), QStringLiteral("Y4"), X3})
        aus.removeAll(lang);
    return aus;
}();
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
