#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// IFF/ILBM pictures (Electronic Arts' interchange format), our own codec:
// reads FORM ILBM (1-8 planes with a colour map, extra-half-brite, HAM6/HAM8, 24
// and 32 planes, optional mask plane, uncompressed or ByteRun1) and FORM PBM
// (chunky 8-bit); writes uncompressed ILBM with 1, 4 or 8 planes and a colour map
// (indexed pictures) or 24 planes.
bool isIlbm(const QByteArray& data);
ImageStatus ilbmRead(const QByteArray& data, QImage& out, int& bitsPerPixel);
// image: Format_Indexed8 (bitsPerPixel 1, 4, 8) or Format_RGB32 (24).
ImageStatus ilbmWrite(const QImage& image, int bitsPerPixel, QByteArray& out);

}  // namespace qv::detail
