#pragma once

#include <QImage>

#include "RasterHandles.h"

namespace qv {

// A device-dependent bitmap: a picture in the form our painters draw fastest.
// DIBtoDDB makes them in true colour without alpha (our screens' form); any
// QImage may be wrapped to hand a picture to DrawDDB, StretchDDB or DDBtoDIB.
class DeviceBitmap {
public:
    DeviceBitmap() = default;
    explicit DeviceBitmap(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // Bits per pixel of the bitmap (planes × bits on the platforms that have planes).
    int depth() const { return image_.depth(); }

private:
    QImage image_;
};

}  // namespace qv
