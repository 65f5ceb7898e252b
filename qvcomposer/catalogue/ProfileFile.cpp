/*
 * Parses a profile file once, at construction, into a map from lower-cased section and key to
 * value. The getters then look up that map and do not touch the file again. An unopened or
 * oversized file leaves the map empty and the loaded flag false.
 */
#include "catalogue/ProfileFile.h"

#include <QFile>

#include "platform/WinText.h"

CProfileFile::CProfileFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return;
    Parse(file.readAll());
}

CProfileFile CProfileFile::FromBytes(const QByteArray& bytes) {
    CProfileFile profile;
    if (bytes.size() <= kMaxFileSize) profile.Parse(bytes);
    return profile;
}

void CProfileFile::Parse(const QByteArray& bytes) {
    m_bLoaded = true;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = qv::WinText::decode(bytes);
    QString section;
    for (QStringView line : QStringView(text).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            // A header without its closing bracket takes the rest of the line as the section name.
            section = (end < 0 ? line.mid(1) : line.mid(1, end - 1)).trimmed().toString().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Skips lines without an equals sign and lines with nothing before it.
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toString().toLower();
        QString value = line.mid(eq + 1).trimmed().toString();
        if (value.size() >= 2 && ((value.startsWith('"') && value.endsWith('"')) ||
                                  (value.startsWith('\'') && value.endsWith('\''))))
            value = value.mid(1, value.size() - 2);
        // emplace leaves an existing entry alone, which makes the first duplicate win. The newline
        // is an unambiguous separator because the text was split at newlines, so no section or key
        // contains one. The length limit applies after the quotes are gone.
        m_values.emplace(section + '\n' + key, value.left(kMaxValueLength));
    }
}

std::optional<QString> CProfileFile::Find(const QString& section, const QString& key) const {
    const auto it = m_values.find(section.toLower() + '\n' + key.toLower());
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

QString CProfileFile::GetString(const QString& section, const QString& key) const {
    return Find(section, key).value_or(QString());
}

int CProfileFile::GetInt(const QString& section, const QString& key) const {
    const QString value = Find(section, key).value_or(QString());
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long n = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give nonsense;
    // the bound of 128 keeps to ASCII. "12 mm" gives 12 and "x5" gives 0.
    for (; i < value.size() && value[i].isDigit() && value[i].unicode() < 128; ++i) {
        n = n * 10 + (value[i].unicode() - '0');
        // Saturates before the sum can overflow; the negative limit is -2147483647.
        if (n > 0x7FFFFFFFLL) return negative ? -0x7FFFFFFF : 0x7FFFFFFF;
    }
    return static_cast<int>(negative ? -n : n);
}
