#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// GEM raster pictures (".img" of the GEM desktop), our own reader: 1 to 8 bit
// planes, solid, pattern and literal runs and line repeats; the colour table
// of an "XIMG" header (RGB in thousandths) when present, else black and white
// (one plane) or the desktop's standard colours.
bool looksLikeGemImg(const QByteArray& data);
ImageStatus gemImgRead(const QByteArray& data, QImage& out, int& bitsPerPixel);

}  // namespace qv::detail
