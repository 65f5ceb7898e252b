/*
 * Keeps a bounded list of addresses in memory and mirrors it to a text file, one UTF-8 line per
 * entry. load() replaces the list from the file; remember() appends and saves at once, so its
 * callers need no save() of their own. toUrl() does not touch the list.
 */
#include "AddressList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qvbrowser {

void AddressList::load() {
    entries_.clear();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    while (!file.atEnd() && entries_.size() < kMaxEntries) {
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (!line.isEmpty()) entries_.append(line);
    }
}

bool AddressList::save() const {
    if (path_.isEmpty()) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    for (const QString& entry : entries_) file.write(entry.toUtf8() + '\n');
    // commit() puts the new file in place of the old one and fails if an earlier write failed, so
    // the loop above need not check its writes.
    return file.commit();
}

bool AddressList::contains(const QString& address) const {
    return entries_.contains(address, Qt::CaseInsensitive);
}

bool AddressList::remember(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty() || contains(text)) return false;
    entries_.append(text);
    while (entries_.size() > kMaxEntries) entries_.removeFirst();
    save();
    return true;
}

QUrl AddressList::toUrl(const QString& text, const QString& workingDir) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // A web address is never taken for a file name, even if a file of that name exists.
    const QUrl parsed(t, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // Other schemes fall through: "localhost:8080" parses with the scheme "localhost" and ends up
    // at fromUserInput() below, unless a file has that name.
    if (parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("ftp") || scheme == QLatin1String("qrc") ||
                             scheme == QLatin1String("file")))
        return parsed;
    if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + t);
    const QFileInfo file(workingDir.isEmpty() ? QDir::current() : QDir(workingDir), t);
    if (file.exists()) return QUrl::fromLocalFile(file.absoluteFilePath());
    return QUrl::fromUserInput(t, workingDir);
}

}  // namespace qvbrowser
