/*
 * Builds the ordered list of file patterns for a folder search; the position of a pattern decides
 * when its pictures come up.
 */
#include "SlideshowSettings.h"

namespace qv::slideshow {

QStringList pictureSuffixPatterns(bool withJpeg2000) {
    QStringList patterns{QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.tif"),
                         QStringLiteral("*.png"), QStringLiteral("*.pcx"), QStringLiteral("*.gif"),
                         QStringLiteral("*.psd")};
    // Appended last, so the seven patterns before them keep their order either way.
    if (withJpeg2000) {
        patterns << QStringLiteral("*.jp2") << QStringLiteral("*.j2k");
    }
    return patterns;
}

}  // namespace qv::slideshow
