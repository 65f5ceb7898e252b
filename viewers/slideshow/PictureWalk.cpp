/*
 * Walks a folder lazily: a pattern is listed only when the files of the one before are used up,
 * and a finished walk keeps returning nothing.
 */
#include "PictureWalk.h"

#include "platform/FileNames.h"

namespace qv::slideshow {

PictureWalk::PictureWalk(QString folder, QStringList patterns)
    : folder_(std::move(folder)), patterns_(std::move(patterns)) {}

std::optional<QString> PictureWalk::next() {
    while (file_ >= files_.size()) {
        if (pattern_ + 1 >= patterns_.size()) {
            return std::nullopt;
        }
        ++pattern_;
        files_ = FileNames::listNoCase(folder_, patterns_.at(pattern_));
        file_ = 0;
    }
    return FileNames::join(folder_, files_.at(file_++));
}

}  // namespace qv::slideshow
