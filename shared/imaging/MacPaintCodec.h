#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// MacPaint pictures, our own reader (ImageMagick's misreads netpbm's files):
// an optional 128-byte MacBinary header, a 512-byte header, then 720 rows of 576
// one-bit pixels (1 black), each row PackBits-compressed.
ImageStatus macPaintRead(const QByteArray& data, QImage& out);

}  // namespace qv::detail
