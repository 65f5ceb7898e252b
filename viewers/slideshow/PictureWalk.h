#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace qv::slideshow {

// The files of one folder, pattern by pattern: every file of the first
// pattern, then of the next, and so on. Patterns without a match are passed
// over, so a folder of JPEG and PNG pictures shows both. Names match without
// regard to case and come in a case-blind sorted order within a pattern.
class PictureWalk {
public:
    PictureWalk(QString folder, QStringList patterns);

    // The next file's full path; nothing after the last pattern.
    std::optional<QString> next();
    // The index of the pattern the last file came from (-1 before the first).
    int patternIndex() const { return pattern_; }

private:
    QString folder_;
    QStringList patterns_;
    int pattern_ = -1;
    QStringList files_;
    int file_ = 0;
};

}  // namespace qv::slideshow
