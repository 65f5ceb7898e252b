/*
 * Parses a small profile file into one flat hash and answers lookups from it. load() hands the
 * bytes to parse(), and value() builds its key with the same keyOf() as parse(), so both sides
 * trim and fold case alike. An object without values answers each lookup with the fallback.
 */
#include "SponsorIni.h"

#include <QFile>
#include <QList>

#include "platform/FileNames.h"
#include "platform/WinText.h"

namespace qv::web {
namespace {

// Parsed lines are split at newlines, so no section or key from a file contains the separator;
// "Video" and "File" become "video\nfile".
QString keyOf(const QString& section, const QString& key) {
    return section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower();
}

}  // namespace

SponsorIni SponsorIni::load(const QString& path) {
    QFile file(path);
    // The file is a few hundred bytes; anything far larger is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) return {};
    return parse(file.readAll());
}

SponsorIni SponsorIni::parse(const QByteArray& bytes) {
    SponsorIni ini;
    QString section;
    const QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray line : lines) {
        // This also takes off the "\r" of Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            // For "[Start]" end is 6 and mid(1, 5) gives "Start"; without a closing bracket, -1
            // takes the rest of the line.
            section = qv::WinText::decode(line.mid(1, end < 0 ? -1 : end - 1));
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Skips lines without "=" or with nothing before it, and entries ahead of the first
        // section.
        if (eq <= 0 || section.isNull()) continue;
        QString value = qv::WinText::decode(line.mid(eq + 1)).trimmed();
        // The size check keeps a single quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        const QString key = keyOf(section, qv::WinText::decode(line.left(eq)));
        if (!ini.values_.contains(key)) ini.values_.insert(key, value);  // the first one counts
    }
    return ini;
}

QString SponsorIni::value(const QString& section, const QString& key, const QString& fallback,
                          int maxLength) const {
    const auto it = values_.constFind(keyOf(section, key));
    if (it == values_.constEnd()) return fallback;
    // Only a stored value is cut; the fallback comes back at full length.
    return it->left(maxLength);
}

QString SponsorIni::pathIn(const QString& programDir) {
    return qv::FileNames::resolveNoCase(
        qv::FileNames::join(programDir, QStringLiteral("htmdat/htmlctrlurl.ini")));
}

bool SponsorIni::isPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 0x20)
            return false;
    }
    return true;
}

}  // namespace qv::web
