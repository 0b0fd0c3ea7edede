// The column headings of the grids in every window.
#include "datastore/Datenbank.h"
#include "datastore/Schema.h"
#include "platform/DatenGrid.h"
#include "program/Programmstart.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every name in the statements that make the main and the word database.
std::set<QString> Namen_der_Schemata()
{
    std::set<QString> namen;
    const QRegularExpression bezeichner(QStringLiteral("\\w+"));
    auto sammeln = [&](const char* sql) {
        // Matching \w+ drops quotes, commas and brackets but keeps underscores, so rw_FileName
        // stays one name. SQL keywords land in the set as well.
        for (const auto& m : bezeichner.globalMatch(QString::fromUtf8(sql)))
            namen.insert(m.captured());
    };
    for (const char* sql : Schema_Tabellen)
        sammeln(sql);
    for (const char* sql : Wortdatenbank_Tabellen)
        sammeln(sql);
    return namen;
}

} // namespace

TEST(Spaltenkoepfe, NoVisibleHeadingOfAnyGridIsARawColumnName)
{
    Fenster_erzeugen();
    const std::set<QString> roh = Namen_der_Schemata();
    // With an empty or partial set the lookup below would find nothing and every heading would
    // pass, so one known name proves each schema was read.
    ASSERT_TRUE(roh.count("rw_FileName") && roh.count("rSchlagw"));
    int grids = 0;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        for (DatenGrid* g : fenster->findChildren<DatenGrid*>()) {
            ++grids;
            const QHeaderView* kopf = g->horizontalHeader();
            // Such a grid shows the user no headings, yet it still counts towards the total
            // checked at the end.
            if (kopf->isHidden())
                continue;
            for (int spalte = 0; spalte < g->model()->columnCount(); ++spalte) {
                const QString titel = g->model()->headerData(spalte, Qt::Horizontal).toString();
                const std::string ort = (fenster->objectName() + "/" + g->objectName()).toStdString();
                EXPECT_FALSE(titel.trimmed().isEmpty()) << ort;
                // The comparison is exact and case-sensitive, so a heading that merely contains a
                // column name passes.
                EXPECT_FALSE(roh.count(titel)) << ort << ": " << titel.toStdString();
            }
        }
    // Without this the test would also pass if no window or grid had been found.
    EXPECT_GE(grids, 10); // the six lists, search words, group, import, general words
}
