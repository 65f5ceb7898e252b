/*
 * Builds paths and finds files whose names may differ in case from what the caller wrote. The
 * case-blind search walks the path from its start and scans a folder only where the exact name is
 * missing there.
 */
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString FileNames::join(const QString& dir, const QString& name) {
    if (dir.isEmpty()) return name;
    if (name.isEmpty()) return dir;
    const bool dirSlash = dir.endsWith('/');
    const bool nameSlash = name.startsWith('/');
    if (dirSlash && nameSlash) return dir + name.mid(1);
    if (dirSlash || nameSlash) return dir + name;
    return dir + '/' + name;
}

QString FileNames::resolveNoCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith('/');
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    // current is the folder being searched and needs "." to start a relative path; built is the
    // answer and leaves that "." out, so "Pics/A.bmp" can become "pics/a.bmp" but not
    // "./pics/a.bmp".
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString built = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        const QString exact = join(current, part);
        QString found;
        if (QFileInfo::exists(exact)) {
            found = part;
        } else {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
        }
        // One part without a match gives up the whole search, so the caller gets its own spelling
        // back, not a half-corrected path.
        if (found.isEmpty()) return path;
        current = join(current, found);
        built = built.isEmpty() ? found : join(built, found);
    }
    return built;
}

QStringList FileNames::listNoCase(const QString& dir, const QString& wildcard) {
    QDir d(dir);
    d.setNameFilters({wildcard});
    d.setFilter(QDir::Files);  // name filters ignore case unless QDir::CaseSensitive is set
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

}  // namespace qv
