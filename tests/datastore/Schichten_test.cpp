// The folders and the build libraries keep their layers: the platform and the
// data store include nothing of the windows and flows above them, the texts
// only their own folder and the folders below it, a file of zettora_kern or
// zettora_daten includes only headers of its own library or of one below it,
// and the libraries link downwards only.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Wurzel = QStringLiteral(QUELLORDNER "/src/");
const QRegularExpression Einbindung(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));

QStringList Einbindungen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {"<nicht lesbar>"};
    QStringList aus;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split('\n'))
        if (const auto m = Einbindung.match(zeile); m.hasMatch())
            aus << m.captured(1);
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

TEST(Schichten, TextsIncludeOnlyTheirOwnFolderAndTheFoldersBelow)
{
    const struct {
        const char* ordner;
        QStringList erlaubt; // folders its includes may start with
    } faelle[] = {
        {"texts", {"texts", "lists", "datastore", "platform"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ordner);
        QStringList gefunden;
        int eigene = 0;
        QDirIterator it(Wurzel + f.ordner, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            for (const QString& kopf : Einbindungen(pfad)) {
                if (!QFileInfo::exists(Wurzel + kopf))
                    continue; // a header of Qt or the system
                ++eigene;
                if (!f.erlaubt.contains(kopf.section('/', 0, 0)))
                    gefunden << pfad.mid(Wurzel.size()) + ": " + kopf;
            }
        }
        EXPECT_GT(eigene, 0);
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
