#pragma once

#include <QImage>

namespace qv {

// The information icon of the disc mark: 32 x 32 pixels, a blue disc with a
// white letter "i", transparent around the disc.
class InfoIcon {
public:
    static const QImage& image();
};

}  // namespace qv
