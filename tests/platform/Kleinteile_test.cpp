/*
 * Checks small conversions against known results: dates to and from pattern text, colour numbers
 * to QColor, and file bytes to text. The tables are walked with EXPECT, so one failing row does
 * not hide the rows after it.
 */
#include "platform/Datum.h"
#include "platform/Farben.h"
#include "platform/Kodierung.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

TEST(Datum, PatternsOfTheProgram)
{
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 4, 42));
    // The letters mm mean the month, but minutes after hh: "yyyymmdd_hhmmss" gives 03 in the date
    // and 05 in the time.
    const struct {
        const char* muster;
        const char* erwartet;
    } faelle[] = {
        {"yyyy  mm  dd  tt", "2026  03  07  09:05:04"},
        {"yyyymmdd", "20260307"},
        {"yyyymmddtt", "2026030709:05:04"},
        {"yyyymmdd  tt", "20260307  09:05:04"},
        {"yyyymmdd_hhmmss", "20260307_090504"},
        {"yymmdd_hhnn", "260307_0905"},
        {"dd mm yyyy   tt", "07 03 2026   09:05:04"},
        {"dd.mm.yy   hh:mm", "07.03.26   09:05"},
        {"yymmdd", "260307"},
        {"yyyymmddt_z", "2026030709:05_42"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datum_formatieren(f.muster, t), QString(f.erwartet)) << f.muster;
    EXPECT_EQ(Datum_als_yymmdd(QDate(2026, 12, 17)), 261217);
    EXPECT_EQ(Datum_aus_yymmdd("261217"), QDate(2026, 12, 17));
    EXPECT_FALSE(Datum_aus_yymmdd("0").isValid());
    EXPECT_FALSE(Datum_aus_yymmdd("26x217").isValid());
}

TEST(Farben, BgrOrder)
{
    // Red sits in the lowest byte, so 0xDE9C9C has DE as its blue.
    EXPECT_EQ(Farbe(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(0x008000), QColor(0, 128, 0));
    EXPECT_EQ(Farbe(0xDE9C9C), QColor(0x9C, 0x9C, 0xDE));
}

TEST(Kodierung, BomUtf8AndWindows1252)
{
    Testordner o;
    // Bytes that are not valid UTF-8, like a lone FC, are read as Windows-1252. The UTF-16 row
    // needs its length of 6 given, because its zero bytes would end a plain literal early.
    const struct {
        QByteArray bytes;
        QString text;
    } faelle[] = {
        {"", ""},
        {"\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F", QString::fromUtf8("grüß")},
        {"gr\xC3\xBC\xC3\x9F", QString::fromUtf8("grüß")},
        {"gr\xFC\xDF \x80 \x93x\x94", QString::fromUtf8("grüß € “x”")},
        {QByteArray("\xFF\xFEh\0i\0", 6), "hi"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datei_als_UTF8_lesen(o.schreiben("a.txt", f.bytes)), f.text);
    EXPECT_EQ(Datei_als_UTF8_lesen(o.datei("fehlt.txt")), QString());
}
