/*
 * Turns bytes of unknown encoding into text by trying the certain signs first: a BOM, then a
 * decoding as UTF-8 without errors, and last a single-byte table that accepts every byte.
 */
#include "platform/Kodierung.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Windows-1252 for 0x80..0x9F; the other bytes map to the same code points.
const char16_t cp1252_hoch[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString aus_cp1252(const QByteArray& b)
{
    QString s;
    s.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        // 0x80 takes entry 0, 0x20AC; 0xFC lies outside the table and stays U+00FC.
        s += (u >= 0x80 && u <= 0x9F) ? QChar(cp1252_hoch[u - 0x80]) : QChar(u);
    }
    return s;
}

} // namespace

QString Bytes_als_UTF8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The BOM is cut off before decoding, so it does not end up in the text. UTF-16 without one is
    // not recognised.
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion to QString does the decoding, so hasError has an answer only after this line.
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    return aus_cp1252(bytes);
}

QString Datei_als_UTF8_lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return Bytes_als_UTF8(f.readAll());
}
