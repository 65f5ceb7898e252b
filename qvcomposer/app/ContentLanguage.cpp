#include "ContentLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString MarkerPath(const QString& programDir) {
    return programDir + QStringLiteral("/qvdata/lang/chosen");
}

// Replaces `target` by a copy of `source`: the old file stays until the new
// one is complete.
bool ReplaceFile(const QString& source, const QString& target, QString* error) {
    QFile in(source);
    QSaveFile out(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || !in.open(QIODevice::ReadOnly) ||
        !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size() || !out.commit()) {
        if (error)
            *error = QStringLiteral("%1 cannot be replaced: %2")
                         .arg(target,
                              out.errorString().isEmpty() ? in.errorString() : out.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool CContentLanguage::Apply(const QString& programDir, const QString& language, QString* error) {
    if (language.isEmpty() || QFile::exists(MarkerPath(programDir))) return true;
    const QString set = programDir + QStringLiteral("/qvdata/lang/") + language;
    if (QFileInfo(set).isDir()) {
        QDirIterator it(set, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!ReplaceFile(file, programDir + u'/' + QDir(set).relativeFilePath(file), error))
                return false;
        }
    }
    QSaveFile marker(MarkerPath(programDir));
    if (!QDir().mkpath(QFileInfo(MarkerPath(programDir)).path()) ||
        !marker.open(QIODevice::WriteOnly) || marker.write(language.toUtf8() + '\n') < 0 ||
        !marker.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(MarkerPath(programDir), marker.errorString());
        return false;
    }
    return true;
}

QString CContentLanguage::Chosen(const QString& programDir) {
    QFile marker(MarkerPath(programDir));
    if (!marker.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(marker.readAll()).trimmed();
}
