#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// File names as the suite uses them: paths are built with "/", and names are
// found without regard to case, as on the file systems the suite came from.
class FileNames {
public:
    // Joins with exactly one "/" between the parts.
    static QString join(const QString& dir, const QString& name);
    // `path` itself when it exists; otherwise the existing file or folder whose
    // path differs only in case (component by component); otherwise `path`.
    static QString resolveNoCase(const QString& path);
    // Names of the files in `dir` matching a wildcard such as "*.lqd", ignoring
    // case, sorted without regard to case.
    static QStringList listNoCase(const QString& dir, const QString& wildcard);
};

}  // namespace qv
