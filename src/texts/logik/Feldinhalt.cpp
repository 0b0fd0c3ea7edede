/*
 * Converts a copy of the value, and compares two values in converted form only when they differ as
 * stored.
 */
#include "texts/logik/Feldinhalt.h"

QString Wie_im_Memo(const QString& wert)
{
    QString aus = wert;
    // Must run before the loop, which would make two line feeds of each pair.
    aus.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : aus) {
        switch (c.unicode()) {
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return aus;
}

bool Gleicher_Memotext(const QString& a, const QString& b) { return a == b || Wie_im_Memo(a) == Wie_im_Memo(b); }
