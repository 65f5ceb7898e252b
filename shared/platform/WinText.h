#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace qv {

// 8-bit texts in the suite's files are Windows-1252, the code page of the
// installations the files come from.
class WinText {
public:
    static QString decode(const QByteArray& bytes);
    static QString decode(const char* bytes, qsizetype length);
    // Null when a character has no Windows-1252 form: such a text is refused,
    // never silently altered.
    static std::optional<QByteArray> encode(const QString& text);
    static bool isEncodable(const QString& text);
    // The first character of `text` that has no Windows-1252 form, or a null QChar.
    static QChar firstUnencodable(const QString& text);
};

}  // namespace qv
