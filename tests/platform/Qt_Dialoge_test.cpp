// The real dialogs as the user sees them.
#include "platform/Dialoge.h"
#include "support/Testordner.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Zeile {
    QString groesse, datum;
};

// Waits until the open file chooser lists the file, notes what its list shows
// for it and cancels the chooser.
void Zeile_lesen(const QString& name, Zeile& zeile, int versuche = 200)
{
    QTimer::singleShot(25, [=, &zeile] {
        auto* wahl = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!wahl)
            return Zeile_lesen(name, zeile, versuche - 1);
        const auto* liste = wahl->findChild<QTreeView*>("treeView");
        const QAbstractItemModel* m = liste->model();
        const QModelIndex ordner = liste->rootIndex();
        for (int i = 0; i < m->rowCount(ordner); ++i)
            if (m->index(i, 0, ordner).data().toString() == name)
                zeile = {m->index(i, 1, ordner).data().toString(), m->index(i, 3, ordner).data().toString()};
        if (!zeile.datum.isEmpty() || versuche <= 0)
            wahl->reject();
        else
            Zeile_lesen(name, zeile, versuche - 1);
    });
}

} // namespace

// The system's language here is not German (the tests run under C.UTF-8).
TEST(Qt_Dialoge, TheFileChooserShowsDatesAndSizesInGerman)
{
    Testordner ordner;
    const QString pfad = ordner.schreiben("brief.txt", QByteArray(1536, 'x'));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(QDateTime(QDate(2025, 12, 17), QTime(1, 0)), QFileDevice::FileModificationTime));
    datei.close();

    Zeile zeile;
    Zeile_lesen("brief.txt", zeile);
    EXPECT_EQ(dialoge().Datei_oeffnen("Datei", ordner.pfad()), QString());
    EXPECT_EQ(zeile.datum, "17.12.25 01:00");
    EXPECT_EQ(zeile.groesse, "1,50 KiB");
}
