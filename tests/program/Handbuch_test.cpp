// The shipped handbook: recognised by the start and holding every chapter
// the program's messages cite.
#include "lists/Handbuch_SHA1.h"
#include "platform/Digests.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Any entry of the list counts as a match. An empty digest is refused outright, so it could not
// match even an empty entry.
bool bekannt(const QString& digest)
{
    for (const char* d : Handbuch_SHA1)
        if (!digest.isEmpty() && digest == QLatin1String(d))
            return true;
    return false;
}

// Uses EXPECT because ASSERT needs a function returning void. An unreadable file is thus reported
// as a failure and read as empty text.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Handbuch, DigestOfTheShippedFileIsKnown)
{
    for (const QString& pfad : {QStringLiteral(QUELLORDNER "/data/handbuch/REZA_Handbuch.pdf"),
                                QStringLiteral(PROGRAMMORDNER_BUILD "/REZA_Handbuch.pdf")}) {
        // Checked first so that an absent file is not reported as an unknown digest.
        ASSERT_TRUE(QFile::exists(pfad)) << pfad.toStdString();
        EXPECT_TRUE(bekannt(SHA1_Datei(pfad))) << pfad.toStdString();
    }
}

TEST(Handbuch, TheTextOfTheShippedFileCanBeSearchedWithoutLigatures)
{
    QProcess pdftotext;
    // The final "-" sends the extracted text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral(QUELLORDNER "/data/handbuch/REZA_Handbuch.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (Debian package poppler-utils) missing";
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    int ligaturen = 0;
    // These code points are single characters for joined letters such as "fi". A reader searching
    // for the two letters would not find them.
    for (const QChar c : text)
        ligaturen += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06;
    EXPECT_EQ(ligaturen, 0);
    // The words contain ff, fi and fl. Finding them also shows that text was extracted at all,
    // which a ligature count of 0 alone would not.
    for (const char* wort : {"öffnet", "filtern", "pflegen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
}

TEST(Handbuch, EveryCitedChapterIsAChapterOfTheSource)
{
    std::set<int> kapitel;
    // The multiline option lets ^ match at each line start: "## 14 Titel" yields 14, while a
    // deeper "### " heading does not match.
    const QRegularExpression ueberschrift(QStringLiteral("^## (\\d+) "), QRegularExpression::MultilineOption);
    for (const auto& m : ueberschrift.globalMatch(lesen(QUELLORDNER "/data/handbuch/REZA_Handbuch.md")))
        kapitel.insert(m.captured(1).toInt());

    // "Kapitel 14" in a message, or the chapter appended to the shared notice.
    std::set<int> zitiert = {6, 12, 14, 17, 28};
    // Only one of the two groups is filled per match and the other is empty, so joining both below
    // gives the number from either form.
    const QRegularExpression zitat(QStringLiteral("Kapitel (\\d+)|Meldung_Handbuch_Kapitel \\+ \"(\\d+)\""));
    QDirIterator it(QStringLiteral(QUELLORDNER "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        for (const auto& m : zitat.globalMatch(lesen(it.next())))
            zitiert.insert((m.captured(1) + m.captured(2)).toInt());

    // Continues after a failure, so one run lists every cited chapter without a heading.
    for (int k : zitiert)
        EXPECT_TRUE(kapitel.count(k)) << "Kapitel " << k;
}
