// The folders and the build libraries keep their layers: a folder includes
// only the folders below it (program > crypto > texts > lists > datastore >
// platform), a file of
// zettora_kern or zettora_daten includes only headers of its own library or
// of one below it and no Qt header outside Qt Core, every file of the data
// store belongs to one of them, every file of a logik/ or daten/ folder to
// zettora_kern or zettora_daten, and the libraries link downwards only.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString Wurzel = QStringLiteral(QUELLORDNER "/src/");
const QRegularExpression Einbindung(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));

QStringList Einbindungen_im_Text(const QString& text)
{
    QStringList aus;
    for (const QString& zeile : text.split('\n'))
        if (const auto m = Einbindung.match(zeile); m.hasMatch())
            aus << m.captured(1);
    return aus;
}

QStringList Zeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {"<nicht lesbar>"};
    return QString::fromUtf8(datei.readAll()).split('\n');
}

QStringList Einbindungen(const QString& pfad) { return Einbindungen_im_Text(Zeilen(pfad).join('\n')); }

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

// Each checked folder with the folders it may include (itself first).
const struct {
    const char* ordner;
    QStringList erlaubt;
} Ordnerfolge[] = {
    {"platform", {"platform"}},
    {"datastore", {"datastore", "platform"}},
    {"lists", {"lists", "datastore", "platform"}},
    {"texts", {"texts", "lists", "datastore", "platform"}},
    {"crypto", {"crypto", "texts", "lists", "datastore", "platform"}},
    {"program", {"program", "crypto", "texts", "lists", "datastore", "platform"}},
};

// The includes of a text that reach a source folder the folder may not include.
QStringList Fremde_Einbindungen(const QStringList& erlaubt, const QString& text)
{
    static const QStringList ordner = {"platform", "datastore", "lists", "texts", "crypto", "program", "generator"};
    QStringList aus;
    for (const QString& kopf : Einbindungen_im_Text(text)) {
        const QString oben = kopf.section('/', 0, 0);
        if (kopf.contains('/') && ordner.contains(oben) && !erlaubt.contains(oben))
            aus << kopf;
    }
    return aus;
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

// The library a file's folder names: "zettora_kern" for a logik/ folder,
// "zettora_daten" for a daten/ folder, empty elsewhere.
QString Bibliothek_des_Ordners(const QString& datei)
{
    const QStringList teile = datei.split('/');
    if (teile.size() < 3)
        return {};
    const QString ordner = teile[teile.size() - 2];
    return ordner == "logik" ? "zettora_kern" : ordner == "daten" ? "zettora_daten" : QString();
}

// The files of a logik/ or daten/ folder that are not in the library their folder names.
QStringList Dateien_ausser_ihrer_Bibliothek(const QStringList& dateien, const std::vector<Bibliothek>& bibliotheken)
{
    QStringList aus;
    for (const QString& datei : dateien) {
        const QString soll = Bibliothek_des_Ordners(datei);
        if (soll.isEmpty())
            continue;
        const auto b =
            std::find_if(bibliotheken.begin(), bibliotheken.end(), [&](const Bibliothek& b) { return b.name == soll; });
        if (b == bibliotheken.end() || !b->dateien.contains(datei))
            aus << datei;
    }
    return aus;
}

} // namespace

TEST(Schichten, AForbiddenIncludeIsFound)
{
    const QStringList listen = Ordnerfolge[2].erlaubt;
    EXPECT_EQ(Fremde_Einbindungen(listen, "#include \"lists/FGrd.h\"\n#include \"datastore/Form_DB_Init.h\"\n"
                                          "#include \"platform/Uhr.h\"\n#include <QWidget>\n"),
              QStringList());
    EXPECT_EQ(Fremde_Einbindungen(listen, "#include \"texts/F_Text.h\"\n  #  include \"program/Arbeitsblatt.h\"\n"
                                          "#include \"crypto/Form_cry_Maske.h\"\n"),
              QStringList({"texts/F_Text.h", "program/Arbeitsblatt.h", "crypto/Form_cry_Maske.h"}));
}

TEST(Schichten, FoldersIncludeOnlyTheFoldersBelowThem)
{
    for (const auto& f : Ordnerfolge) {
        SCOPED_TRACE(f.ordner);
        QStringList gefunden;
        int dateien = 0;
        QDirIterator it(Wurzel + f.ordner, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            ++dateien;
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
            for (const QString& kopf : Fremde_Einbindungen(f.erlaubt, QString::fromUtf8(datei.readAll())))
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

TEST(Schichten, AFileOutsideTheLibraryOfItsFolderIsFound)
{
    const std::vector<Bibliothek> bibliotheken = {
        {"zettora_kern", {"lists/logik/A.cpp", "texts/daten/B.cpp", "lists/C.cpp"}, {}},
        {"zettora_daten", {"lists/logik/D.cpp", "texts/daten/E.h"}, {}},
    };
    const QStringList dateien = {"lists/logik/A.cpp", "texts/daten/B.cpp", "lists/C.cpp", "lists/logik/D.cpp",
                                 "texts/daten/E.h",   "crypto/logik/F.h",  "lists/G.cpp"};
    EXPECT_EQ(Dateien_ausser_ihrer_Bibliothek(dateien, bibliotheken),
              QStringList({"texts/daten/B.cpp", "lists/logik/D.cpp", "crypto/logik/F.h"}));
}

TEST(Schichten, EveryFileOfALogikOrDatenFolderBelongsToTheLibraryOfItsFolder)
{
    const std::vector<Bibliothek> bibliotheken = Bibliotheken();
    ASSERT_EQ(bibliotheken.size(), 2u) << SCHICHTEN_DATEI;
    QStringList dateien;
    QDirIterator it(Wurzel, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next().mid(Wurzel.size());
    QStringList in_ordnern;
    for (const QString& datei : dateien)
        if (!Bibliothek_des_Ordners(datei).isEmpty())
            in_ordnern << datei;
    EXPECT_GT(in_ordnern.size(), 0);
    EXPECT_EQ(Dateien_ausser_ihrer_Bibliothek(dateien, bibliotheken), QStringList());
}
