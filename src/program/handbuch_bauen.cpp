// Writes the handbook PDF from its Markdown source:
//   handbuch_bauen <source.md> <target.pdf>
// Qt stamps the creation date into the file, so the PDF is made once and
// committed with its source; its digest is one the start recognises.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: handbuch_bauen <Quelle.md> <Ziel.pdf>\n");
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Quelle nicht lesbar: %s\n", argv[1]);
        return 1;
    }
    QTextDocument dokument;
    // No ligatures: "ff", "fi" and "fl" stay letters that a PDF viewer finds.
    QFont schrift = dokument.defaultFont();
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    dokument.setDefaultFont(schrift);
    dokument.setMarkdown(QString::fromUtf8(quelle.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Zettora – Handbuch"));
    pdf.setCreator(QStringLiteral("Zettora"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(300);
    dokument.print(&pdf);
    return 0;
}
