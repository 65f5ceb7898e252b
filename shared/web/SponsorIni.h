#pragma once

#include <QHash>
#include <QString>

namespace qv::web {

// A Windows profile file ("[section]" lines and "key=value" lines) as the
// sponsor settings file "htmdat/htmlctrlurl.ini" is written: sections and keys
// are matched without regard to case, values are trimmed, text is Windows-1252.
// A missing file reads as empty, so every value falls back to its default.
class SponsorIni {
public:
    SponsorIni() = default;
    static SponsorIni load(const QString& path);
    static SponsorIni parse(const QByteArray& bytes);

    // The value, cut to `maxLength` characters, or `fallback` when absent.
    QString value(const QString& section, const QString& key, const QString& fallback,
                  int maxLength = 255) const;

    // The sponsor settings file below a program folder (found without regard to case).
    static QString pathIn(const QString& programDir);

    // True for a value that may become part of a path: a plain file name
    // without folder separators, drive colons or "..", and not empty.
    static bool isPlainName(const QString& name);

private:
    QHash<QString, QString> values_;  // "section\nkey" in lower case -> value
};

}  // namespace qv::web
