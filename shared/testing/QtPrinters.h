/*
 * PrintTo overloads in the global namespace, where GoogleTest finds them by argument-dependent
 * lookup for the Qt types declared there.
 */
#pragma once
// Lets GoogleTest print Qt values readably in failure messages (included into every test).

#ifdef __cplusplus
#include <ostream>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Gives the full size but at most 64 bytes in hex: "abc" prints as QByteArray(3) 61 62 63.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << "QByteArray(" << b.size() << ") " << b.left(64).toHex(' ').toStdString();
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}
#endif
