// The folders and the build libraries keep their layers: a folder includes
// only the folders below it (program > crypto > texts > lists > datastore >
// platform), a file of
// zettora_kern or zettora_daten includes only headers of its own library or
// of one below it and no Qt header outside Qt Core, every file of the data
// store belongs to one of them, every file of a logik/ or daten/ folder to
// zettora_kern or zettora_daten, and the libraries link downwards only. No
// folder or library defines what a header below it declares: a call into it
// would be a hidden call upwards.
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

// What a source text declares and defines at namespace scope, read without a
// compiler: comments, literals and preprocessor lines are dropped, braces are
// followed. Classes declared with a body, free functions declared with a ';'
// and functions defined with a body (their qualified name).
struct Namen {
    QStringList klassen, funktionen, definitionen;
};

QString Ohne_Kommentare_und_Literale(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar n = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == '/' && n == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            aus += '\n';
        } else if (c == '/' && n == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'))
                ++i;
            ++i;
            aus += ' ';
        } else if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
            aus += "0";
        } else if (c == '#' && aus.mid(aus.lastIndexOf('\n') + 1).trimmed().isEmpty()) {
            while (i < text.size() && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                ++i;
            }
            aus += '\n';
        } else
            aus += c;
    }
    return aus;
}

Namen Namen_im_Text(const QString& quelltext)
{
    static const QRegularExpression klasse(QStringLiteral("\\b(?:class|struct|union)\\s+(\\w+)[^()]*$"));
    static const QRegularExpression name_vor_klammer(QStringLiteral("([\\w:~]+)\\s*$"));
    static const QRegularExpression keine_funktion(
        QStringLiteral("^\\s*(?:using|typedef|friend|static_assert|template\\s*<[^>]*>\\s*(?:class|struct))\\b"));
    enum Art { Namensraum, Anonym, Klasse, Anderes };
    Namen aus;
    const QString text = Ohne_Kommentare_und_Literale(quelltext);
    std::vector<Art> stapel;
    QString satz;
    const auto aussen = [&] {
        return std::all_of(stapel.begin(), stapel.end(), [](Art a) { return a == Namensraum; });
    };
    const auto name_der_funktion = [&](const QString& s) -> QString {
        const qsizetype klammer = s.indexOf('(');
        if (klammer < 0 || s.left(klammer).contains('=') || keine_funktion.match(s).hasMatch())
            return {};
        const auto m = name_vor_klammer.match(s.left(klammer));
        return m.hasMatch() && !m.captured(1).contains("operator") ? m.captured(1) : QString();
    };
    for (const QChar c : text) {
        if (c == '{') {
            const QString s = satz.simplified();
            Art art = Anderes;
            if (QRegularExpression(QStringLiteral("\\bnamespace\\s*$")).match(s).hasMatch())
                art = Anonym;
            else if (QRegularExpression(QStringLiteral("\\bnamespace\\s+[\\w:]+\\s*$")).match(s).hasMatch()
                     || s.startsWith("extern 0"))
                art = Namensraum;
            else if (const auto m = klasse.match(s); m.hasMatch()) {
                art = Klasse;
                if (aussen())
                    aus.klassen << m.captured(1);
            } else if (aussen() && !s.startsWith("static ")) {
                if (const QString name = name_der_funktion(s); !name.isEmpty())
                    aus.definitionen << name;
            }
            stapel.push_back(art);
            satz.clear();
        } else if (c == '}') {
            if (!stapel.empty())
                stapel.pop_back();
            satz.clear();
        } else if (c == ';') {
            const QString s = satz.simplified();
            if (aussen() && !s.startsWith("static "))
                if (const QString name = name_der_funktion(s); !name.isEmpty() && !name.contains("::"))
                    aus.funktionen << name;
            satz.clear();
        } else
            satz += c;
    }
    return aus;
}

// A file with the rank of its folder and of its library (0 kern, 1 daten,
// 2 the window library).
struct Datei_mit_Rang {
    QString pfad, text;
    int ordner = 0, bibliothek = 2;
};

// The definitions that implement a declaration of a header ranked lower by
// folder or by library, as "file: name (header's folder/library)".
QStringList Definitionen_von_unten(const std::vector<Datei_mit_Rang>& dateien)
{
    struct Erklaert {
        int ordner, bibliothek;
    };
    QHash<QString, QList<Erklaert>> klassen, funktionen;
    for (const Datei_mit_Rang& d : dateien)
        if (d.pfad.endsWith(".h")) {
            const Namen n = Namen_im_Text(d.text);
            for (const QString& k : n.klassen)
                klassen[k] << Erklaert{d.ordner, d.bibliothek};
            for (const QString& f : n.funktionen)
                funktionen[f] << Erklaert{d.ordner, d.bibliothek};
        }
    const auto tiefer = [](const QList<Erklaert>& erklaert, const Datei_mit_Rang& d) {
        // Declared at the file's own rank as well: an overload, not a call upwards.
        if (erklaert.isEmpty() || std::any_of(erklaert.begin(), erklaert.end(), [&](const Erklaert& e) {
                return e.ordner == d.ordner && e.bibliothek == d.bibliothek;
            }))
            return false;
        return std::any_of(erklaert.begin(), erklaert.end(),
                           [&](const Erklaert& e) { return e.ordner < d.ordner || e.bibliothek < d.bibliothek; });
    };
    QStringList aus;
    for (const Datei_mit_Rang& d : dateien) {
        if (!d.pfad.endsWith(".cpp"))
            continue;
        for (const QString& name : Namen_im_Text(d.text).definitionen) {
            const QStringList teile = name.split("::", Qt::SkipEmptyParts);
            const QString klasse = teile.size() > 1 ? teile[teile.size() - 2] : QString();
            if (klassen.contains(klasse) ? tiefer(klassen.value(klasse), d) : tiefer(funktionen.value(teile.last()), d))
                aus << d.pfad + ": " + name;
        }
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

TEST(Schichten, ADefinitionOfADeclarationBelowIsFound)
{
    // Headers: the data store declares a free function, a class and an
    // overloaded name; the list folder declares its own overload.
    const std::vector<Datei_mit_Rang> dateien = {
        {"datastore/A.h",
         "// void Kommentar();\n#include \"x.h\"\nclass TA : public QObject {\n    void m();\n};\n"
         "void Nach_oben();\nint Beide(int);\nnamespace N {\nvoid Im_Namensraum(const QString& s = \"(\");\n}\n"
         "extern const char* const Meldung;\n",
         1, 1},
        {"lists/B.h", "int Beide(double);\nstruct Lokal {\n    int x;\n};\n", 2, 2},
        {"lists/B.cpp",
         "#include \"datastore/A.h\"\nnamespace {\nvoid Nach_oben() {}\n}\nstatic void Beide() {}\n"
         "void TA::m()\n{\n    auto f = [] { return Nach_oben(); };\n}\nvoid Nach_oben()\n{\n}\n"
         "int Beide(double d) { return int(d); }\nvoid N::Im_Namensraum(const QString&) {}\n"
         "const char* const Meldung = \"a{\";\nTA::TA(QObject* p) : QObject(p), x(\"}\") {}\n",
         2, 2},
        {"datastore/A.cpp", "void TA::m() {}\nvoid Nach_oben() {}\nint Beide(int i) { return i; }\n", 1, 1},
        {"datastore/C.cpp", "#include \"datastore/A.h\"\nvoid Nach_oben() {}\n", 1, 2},
    };
    EXPECT_EQ(Definitionen_von_unten(dateien),
              QStringList({"lists/B.cpp: TA::m", "lists/B.cpp: Nach_oben", "lists/B.cpp: N::Im_Namensraum",
                           "lists/B.cpp: TA::TA", "datastore/C.cpp: Nach_oben"}));
}

TEST(Schichten, NoFolderOrLibraryDefinesWhatAHeaderBelowItDeclares)
{
    const std::vector<Bibliothek> bibliotheken = Bibliotheken();
    ASSERT_EQ(bibliotheken.size(), 2u) << SCHICHTEN_DATEI;
    std::vector<Datei_mit_Rang> dateien;
    for (int ordner = 0; ordner < int(std::size(Ordnerfolge)); ++ordner) {
        QDirIterator it(Wurzel + Ordnerfolge[ordner].ordner, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            Datei_mit_Rang d;
            d.pfad = it.next().mid(Wurzel.size());
            d.text = Zeilen(Wurzel + d.pfad).join('\n');
            d.ordner = ordner;
            for (int b = 0; b < int(bibliotheken.size()); ++b)
                if (bibliotheken[size_t(b)].dateien.contains(d.pfad))
                    d.bibliothek = std::min(d.bibliothek, b);
            dateien.push_back(d);
        }
    }
    // The check reads the tree: it sees the window classes and the routines
    // the data store declares.
    const Namen daten = Namen_im_Text(Zeilen(Wurzel + "datastore/Form_DB_Init.h").join('\n'));
    EXPECT_TRUE(daten.klassen.contains("TForm_DB_Init"));
    EXPECT_GT(dateien.size(), 100u);
    EXPECT_EQ(Definitionen_von_unten(dateien), QStringList());
}
