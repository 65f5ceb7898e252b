#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// The first picture of a GIF file through giflib, as an 8-bit indexed picture
// of the logical screen (one byte a pixel: a 20-megapixel GIF takes 20 MB,
// not the 80 MB of a true-colour decode). The screen starts as the transparent
// colour, or the background colour when there is none, so a damaged stream
// gives a defined partial picture: the rows decoded before the damage, the
// rest in that colour.
ImageStatus gifRead(const QByteArray& data, QImage& out);

}  // namespace qv::detail
