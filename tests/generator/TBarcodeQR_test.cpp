/*
 * Checks the QR widget from its pixels, and by letting an external reader decode what it painted.
 * zeichnen sets text and size on a widget that is not shown and grabs it as an image. zbar_lesen
 * passes such an image to zbarimg through a file and returns the decoded text, so the two together
 * make a round trip.
 */
#include "Vardex_Testdaten.h"

#include "generator/TBarcodeQR.h"
#include "platform/Farben.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage zeichnen(const QString& text)
{
    TBarcodeQR qr;
    qr.BackgroundColor = Farbe(0xFFEFEF);
    qr.resize(170, 170);
    qr.setText(text);
    return qr.grab().toImage();
}

QString zbar_lesen(const QImage& bild)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("qr.png"));
    // The picture lies in a temporary folder that is deleted on return, so zbarimg has to finish
    // inside this function.
    bild.save(datei);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), datei});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(TBarcodeQR, AnEmptyTextPaintsOnlyTheBackground)
{
    const QImage bild = zeichnen(QString());
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(bild.pixelColor(x, y), Farbe(0xFFEFEF)) << x << "," << y;
}

TEST(TBarcodeQR, ModulesAreWholePixelsInsideAQuietZone)
{
    TBarcodeQR qr;
    qr.BackgroundColor = Farbe(0xFFEFEF);
    qr.resize(170, 170);
    qr.setText(QStringLiteral("ABCDEFGHJKLMNPQRST"));
    ASSERT_EQ(qr.Modulzahl(), 25); // 18 bytes, level M: version 2
    const QImage bild = qr.grab().toImage();
    // 25 modules plus a quiet zone of 4 on either side make 33; 170 / 33 gives 5 whole pixels.
    const int modul = 170 / (25 + 8);
    // The 5 pixels left over are halved to 2, then 4 * 5 quiet pixels follow, so the first module
    // starts at 22.
    const int rand = (170 - modul * 33) / 2 + 4 * modul;
    // The finder pattern's corner is dark, the quiet zone around it is background.
    EXPECT_EQ(bild.pixelColor(rand, rand), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(rand + modul - 1, rand + modul - 1), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(rand - 1, rand), Farbe(0xFFEFEF));
    EXPECT_EQ(bild.pixelColor(rand, rand - 1), Farbe(0xFFEFEF));
}

TEST(TBarcodeQR, ZbarReadsTheTextBack)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg missing (zbar-tools, scripts/setup)";
    for (const char* name : {"gewoehnlich_lang", "gewoehnlich_99", "seed_mit_wiederholung"}) {
        const QString text = Ableitungsfall_namens(QString::fromLatin1(name)).Erwartet;
        EXPECT_EQ(zbar_lesen(zeichnen(text)), text) << name;
    }
}
