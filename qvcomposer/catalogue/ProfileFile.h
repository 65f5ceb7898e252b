#pragma once

#include <map>
#include <optional>

#include <QString>

// A file in the Windows profile ("INI") format, read as the platform's
// profile functions read it: sections and keys without regard to case, the
// first of duplicate keys wins, values trimmed and stripped of one pair of
// surrounding quotes, at most 99 characters (the callers' 100-character
// buffers), text in Windows-1252 (UTF-8 when the file starts with its mark).
class CProfileFile {
public:
    static constexpr int kMaxValueLength = 99;
    // Larger files are not profile files of this program; they read as empty.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    // An empty profile when the file is missing or unreadable.
    explicit CProfileFile(const QString& path);
    // The profile in the bytes of a file.
    static CProfileFile FromBytes(const QByteArray& bytes);

    bool IsLoaded() const { return m_bLoaded; }
    QString GetString(const QString& section, const QString& key) const;
    // The leading decimal number of the value as GetPrivateProfileInt reads it; 0 when none.
    int GetInt(const QString& section, const QString& key) const;

private:
    CProfileFile() = default;
    void Parse(const QByteArray& bytes);
    std::optional<QString> Find(const QString& section, const QString& key) const;

    bool m_bLoaded = false;
    // Lower-case "section\nkey" -> value.
    std::map<QString, QString> m_values;
};
