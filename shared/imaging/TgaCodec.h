#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// Truevision Targa: colour-mapped, true-colour and grey pictures, raw or
// run-length encoded (types 1, 2, 3, 9, 10, 11), in all four orientations of
// the descriptor, with the image ID field skipped. 15/16-bit colours are
// widened to the full 0-255 range. Grey and 8-bit colour-mapped pictures come
// back indexed (depth 8), the rest as RGB32, or ARGB32 when the file says it
// has alpha bits. Pixel data that ends early is refused.
ImageStatus tgaRead(const QByteArray& data, QImage& out, int& bitsPerPixel);

}  // namespace qv::detail
