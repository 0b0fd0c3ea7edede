// The folders and the build libraries keep their layers: the platform and the
// data store include nothing of the windows and flows above them, a file of
// zettora_kern or zettora_daten includes only headers of its own library or
// of one below it and no Qt header outside Qt Core, every file of the data
// store belongs to one of them, and the libraries link downwards only.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Wurzel = QStringLiteral(QUELLORDNER "/src/");
const QRegularExpression Einbindung(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));

QStringList Zeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {"<nicht lesbar>"};
    return QString::fromUtf8(datei.readAll()).split('\n');
}

QStringList Einbindungen(const QString& pfad)
{
    QStringList aus;
    for (const QString& zeile : Zeilen(pfad))
        if (const auto m = Einbindung.match(zeile); m.hasMatch())
            aus << m.captured(1);
    return aus;
}

// True when the line includes a header of a Qt module other than Qt Core, in
// any spelling: <QWidget>, <QtWidgets/QWidget>, <QtGui>, "QtGui/qcolor.h", ...
bool Qt_ausser_Core(const QString& zeile)
{
    static const QRegularExpression einbindung(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
    const auto m = einbindung.match(zeile);
    if (!m.hasMatch())
        return false;
    const QString kopf = m.captured(1);
    const QDir qt(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    if (const qsizetype schraeg = kopf.indexOf('/'); schraeg > 0) {
        const QString modul = kopf.left(schraeg);
        return modul != "QtCore" && modul.startsWith("Qt") && qt.exists(modul);
    }
    if (qt.exists("QtCore/" + kopf))
        return false;
    for (const QString& modul : qt.entryList({"Qt*"}, QDir::Dirs))
        if (qt.exists(modul + '/' + kopf))
            return true;
    return false;
}

// The build writes each layer library as "name|sources and headers|linked libraries".
struct Bibliothek {
    QString name;
    QStringList dateien, gelinkt;
};

std::vector<Bibliothek> Bibliotheken()
{
    QFile datei(QStringLiteral(SCHICHTEN_DATEI));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    std::vector<Bibliothek> aus;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList teile = zeile.split('|');
        if (teile.size() == 3)
            aus.push_back({teile[0], teile[1].split(';', Qt::SkipEmptyParts), teile[2].split(';', Qt::SkipEmptyParts)});
    }
    return aus;
}

} // namespace

TEST(Schichten, LowerFoldersIncludeNothingOfTheFoldersAboveThem)
{
    const struct {
        const char* ordner;
        const char* verboten; // include paths that start above the folder
    } faelle[] = {
        {"platform", "datastore|lists|texts|crypto|program"},
        {"datastore", "lists|texts|crypto|program"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ordner);
        const QRegularExpression nach_oben(QStringLiteral("^(%1)/").arg(f.verboten));
        QStringList gefunden;
        int dateien = 0;
        QDirIterator it(Wurzel + f.ordner, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            ++dateien;
            for (const QString& kopf : Einbindungen(pfad))
                if (nach_oben.match(kopf).hasMatch())
                    gefunden << pfad.mid(Wurzel.size()) + ": " + kopf;
        }
        EXPECT_GT(dateien, 0);
        EXPECT_EQ(gefunden, QStringList());
    }
}

TEST(Schichten, LibrariesIncludeAndLinkOnlyDownwards)
{
    const std::vector<Bibliothek> bibliotheken = Bibliotheken();
    ASSERT_EQ(bibliotheken.size(), 2u) << SCHICHTEN_DATEI;
    EXPECT_EQ(bibliotheken[0].name, "zettora_kern");
    EXPECT_EQ(bibliotheken[1].name, "zettora_daten");

    // Each file's layer: 0 kern, 1 daten; the digests sit below both.
    QHash<QString, int> schicht;
    schicht.insert("platform/Digests.h", -1);
    for (int i = 0; i < int(bibliotheken.size()); ++i)
        for (const QString& d : bibliotheken[size_t(i)].dateien)
            schicht.insert(d, i);

    QStringList gefunden;
    for (int i = 0; i < int(bibliotheken.size()); ++i) {
        const Bibliothek& b = bibliotheken[size_t(i)];
        EXPECT_FALSE(b.dateien.isEmpty()) << b.name.toStdString();
        for (const QString& datei : b.dateien)
            for (const QString& kopf : Einbindungen(Wurzel + datei)) {
                if (!QFileInfo::exists(Wurzel + kopf))
                    continue; // a header of Qt or the system
                if (schicht.value(kopf, 2) > i)
                    gefunden << b.name + ": " + datei + " -> " + kopf;
            }
        // A library links nothing of a layer above it.
        for (int oben = i + 1; oben < 3; ++oben) {
            const QString name = oben == 1 ? "zettora_daten" : "zettora_fenster";
            EXPECT_FALSE(b.gelinkt.contains(name)) << b.name.toStdString() << " links " << name.toStdString();
        }
    }
    EXPECT_EQ(gefunden, QStringList());
}

TEST(Schichten, TheQtHeaderCheckKnowsEverySpelling)
{
    const struct {
        const char* zeile;
        bool verboten;
    } faelle[] = {
        {"#include <QWidget>", true},
        {"#include <QtWidgets/QWidget>", true},
        {"  #  include <QtGui/QColor>", true},
        {"#include <QColor>", true},
        {"#include <QFont>", true},
        {"#include <QtWidgets>", true},
        {"#include \"QtGui/qcolor.h\"", true},
        {"#include <qwidget.h>", true},
        {"#include <QString>", false},
        {"#include <QtCore/QObject>", false},
        {"#include <QtCore>", false},
        {"#include <sqlite3.h>", false},
        {"#include <optional>", false},
        {"#include \"platform/Abfrage.h\"", false},
        {"// #include <QWidget>", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Qt_ausser_Core(f.zeile), f.verboten) << f.zeile;
}

TEST(Schichten, KernAndDatenIncludeNoQtHeaderOutsideQtCore)
{
    QStringList gefunden;
    for (const Bibliothek& b : Bibliotheken())
        for (const QString& datei : b.dateien)
            for (const QString& zeile : Zeilen(Wurzel + datei))
                if (Qt_ausser_Core(zeile) || zeile == "<nicht lesbar>")
                    gefunden << b.name + ": " + datei + ": " + zeile.trimmed();
    EXPECT_EQ(gefunden, QStringList());
}

TEST(Schichten, EveryFileOfTheDataStoreBelongsToALibraryWithoutWidgets)
{
    QStringList ohne_widgets;
    for (const Bibliothek& b : Bibliotheken())
        ohne_widgets << b.dateien;
    ASSERT_FALSE(ohne_widgets.isEmpty()) << SCHICHTEN_DATEI;
    QStringList draussen;
    QDirIterator it(Wurzel + "datastore", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next().mid(Wurzel.size());
        // The build tool's entry point links zettora_daten.
        if (datei != "datastore/demo_db_bauen.cpp" && !ohne_widgets.contains(datei))
            draussen << datei;
    }
    EXPECT_EQ(draussen, QStringList());
}
