// The list of operations not built yet: it is exactly the set of placeholders
// the sources call, and none of its operations exists at its owner yet.
#include "program/Ausstehende_Operationen.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// QUELLORDNER has to expand to a string literal, as it is joined with "/src/" at compile time. The
// trailing slash lets paths relative to src be appended directly.
const QString Wurzel = QStringLiteral(QUELLORDNER "/src/");

QString Inhalt(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads like an empty one, so callers cannot tell the two apart.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Without line comments.
QString Code(const QString& text)
{
    QStringList zeilen = text.split('\n');
    for (QString& z : zeilen) {
        // Cuts at the first "//" even inside a string literal; block comments stay in the text.
        const qsizetype kommentar = z.indexOf("//");
        if (kommentar >= 0)
            z.truncate(kommentar);
    }
    return zeilen.join('\n');
}

std::string Namen(const QSet<QString>& s)
{
    QStringList l(s.begin(), s.end());
    // A QSet has no fixed order; sorting keeps failure messages stable. An empty set gives "",
    // which the tests compare against.
    l.sort();
    return l.join(", ").toStdString();
}

QSet<QString> Liste()
{
    QSet<QString> namen;
    for (const Ausstehende_Operation& o : Ausstehende_Operationen())
        namen << QString::fromLatin1(o.name);
    return namen;
}

} // namespace

TEST(Ausstehende_Operationen, ListIsExactlyThePlaceholdersTheSourcesCall)
{
    std::cout << "Operations not built yet (" << Ausstehende_Operationen().size() << "):\n";
    for (const Ausstehende_Operation& o : Ausstehende_Operationen())
        std::cout << "  " << o.name << "  (" << o.kopfdatei << ")\n";

    // The set drops duplicates, so a name listed twice makes it smaller than the list.
    EXPECT_EQ(Liste().size(), qsizetype(Ausstehende_Operationen().size())) << "a name is listed twice";

    // Declared in the header's namespace Ausstehend.
    const QString kopf = Code(Inhalt(Wurzel + "program/Ausstehende_Operationen.h"));
    const qsizetype anfang = kopf.indexOf("namespace Ausstehend {");
    // indexOf gives -1 when the namespace is missing, which also covers an unreadable header.
    ASSERT_GE(anfang, 0);
    QSet<QString> deklariert;
    // The name is the word right before the parenthesis: "void Foo(int x)" yields Foo. The
    // multiline option lets ^ match at each line's start.
    const QRegularExpression deklaration(QStringLiteral("^\\s*[\\w:<>*& ]+?\\b(\\w+)\\s*\\("),
                                         QRegularExpression::MultilineOption);
    for (const auto& m : deklaration.globalMatch(kopf.mid(anfang)))
        deklariert << m.captured(1);
    // Both differences must be empty for the sets to be equal; each names its own kind of
    // mismatch.
    EXPECT_EQ(Namen(deklariert - Liste()), "") << "declared in Ausstehende_Operationen.h but not listed";
    EXPECT_EQ(Namen(Liste() - deklariert), "") << "listed but not declared";

    // Called somewhere else.
    QSet<QString> gerufen;
    // Only calls qualified with Ausstehend:: are counted.
    const QRegularExpression aufruf(QStringLiteral("\\bAusstehend::(\\w+)\\s*\\("));
    QDirIterator it(Wurzel, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        // The placeholders' own header and source must not count as callers.
        if (pfad.contains("/Ausstehende_Operationen."))
            continue;
        for (const auto& m : aufruf.globalMatch(Code(Inhalt(pfad))))
            gerufen << m.captured(1);
    }
    EXPECT_EQ(Namen(gerufen - Liste()), "") << "called but not listed";
    EXPECT_EQ(Namen(Liste() - gerufen), "") << "listed but called nowhere: remove them";
}

// Once an owner declares the operation, its callers must call it and its
// placeholder must go.
TEST(Ausstehende_Operationen, NoneExistsAtItsOwnerYet)
{
    for (const Ausstehende_Operation& o : Ausstehende_Operationen()) {
        // The word boundary keeps a longer name ending in this one from matching: for Foo, "Foo ("
        // matches but "MyFoo(" does not.
        const QRegularExpression name(QStringLiteral("\\b%1\\s*\\(").arg(QLatin1String(o.name)));
        EXPECT_FALSE(Code(Inhalt(Wurzel + QLatin1String(o.kopfdatei))).contains(name))
            << o.name << " is declared in " << o.kopfdatei << ": call it and remove its placeholder";
    }
}
