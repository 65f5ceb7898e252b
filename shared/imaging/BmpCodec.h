#pragma once

#include <QByteArray>

#include "imaging/Bitmap.h"
#include "imaging/ImageStatus.h"

namespace qv::detail {

// BMP files through the layer's own DIB conversion, so that a file reads the
// same here as through the raster library: Windows headers (40, 52, 56, 108,
// 124 bytes), OS/2 1.x (12) and 2.x (16-64) headers, 1/4/8/16/24/32 bits,
// RLE8 and RLE4 (runs past a row's end are cut there), bit fields widened to
// the full 0-255 range, colour tables before true-colour pixels skipped.
// Refused with InvalidFormat: kinds it does not read (JPEG or PNG inside,
// OS/2 Huffman and RLE24, 2 and 64 bits), for another reader to try;
// ReadFailed: uncompressed pixels that end early.
ImageStatus bmpRead(const QByteArray& data, Bitmap& out);

// True for the kinds bmpRead refuses as not its own (others may read them).
bool bmpIsForeignKind(const QByteArray& data);

}  // namespace qv::detail
