/*
 * Copies a language's set of files over the program folder once and records the choice in a marker
 * file. Apply returns early when the marker exists; otherwise it passes the set's files to
 * ReplaceFile one by one and writes the marker last. Chosen reads the language back from that
 * marker.
 */
#include "ContentLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"

namespace {

QString MarkerPath(const QString& programDir) {
    return programDir + QStringLiteral("/qvdata/lang/chosen");
}

// Replaces `target` by a copy of `source`: the old file stays until the new
// one is complete.
bool ReplaceFile(const QString& source, const QString& target, QString* error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());
        return false;
    }
    QString reason;
    if (!QDir().mkpath(QFileInfo(target).path()) ||
        !qv::AtomicFile::writeFile(target, in.readAll(), &reason)) {
        if (error) *error = QStringLiteral("%1 cannot be replaced: %2").arg(target, reason);
        return false;
    }
    return true;
}

}  // namespace

bool CContentLanguage::Apply(const QString& programDir, const QString& language, QString* error) {
    // An empty language succeeds without writing the marker, so a later call that names a language
    // can still choose.
    if (language.isEmpty() || QFile::exists(MarkerPath(programDir))) return true;
    const QString set = programDir + QStringLiteral("/qvdata/lang/") + language;
    // A language without a set folder copies nothing but still gets its marker, which makes that
    // choice final too.
    if (QFileInfo(set).isDir()) {
        QDirIterator it(set, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The path below the set is kept: qvdata/lang/en/a/b.txt replaces a/b.txt in the
            // program folder. Files replaced before a failure stay replaced, and the next run
            // copies the set from the beginning.
            if (!ReplaceFile(file, programDir + u'/' + QDir(set).relativeFilePath(file), error))
                return false;
        }
    }
    QString reason;
    if (!QDir().mkpath(QFileInfo(MarkerPath(programDir)).path()) ||
        !qv::AtomicFile::writeFile(MarkerPath(programDir), language.toUtf8() + '\n', &reason)) {
        if (error) *error = QStringLiteral("%1: %2").arg(MarkerPath(programDir), reason);
        return false;
    }
    return true;
}

QString CContentLanguage::Chosen(const QString& programDir) {
    QFile marker(MarkerPath(programDir));
    if (!marker.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(marker.readAll()).trimmed();
}
