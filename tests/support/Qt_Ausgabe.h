// Readable Qt values in test failure messages (included into every test).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }
inline void PrintTo(QChar c, std::ostream* os) { *os << "U+" << std::hex << int(c.unicode()) << std::dec; }
inline void PrintTo(const QVariant& v, std::ostream* os) { *os << v.toString().toStdString(); }
