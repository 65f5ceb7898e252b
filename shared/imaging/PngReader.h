#pragma once

#include <QByteArray>
#include <QImage>

namespace qv::detail {

// Fast path for the PNG streams this layer writes (8-bit RGB or 8-bit palette,
// not interlaced): the image data is inflated in one piece by libdeflate and
// unfiltered straight into the picture, about twice as fast as libpng's
// row-by-row reading. Every filter type is handled. Returns false, leaving
// `out` null, for any other kind of PNG or damaged data; the caller then
// reads the stream with the general PNG reader.
bool decodePng(const QByteArray& data, QImage& out);

}  // namespace qv::detail
