#pragma once

#include <QImage>
#include <QString>

#include <tiffio.h>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// TIFF pictures that libtiff's RGBA reader cannot decode or decodes wrongly:
// integer samples of other widths than 1, 2, 4, 8 and 16 bits (12, 24, 32 ...),
// floating-point samples (16, 32, 64 bits, taken as 0…1 and clamped), and
// 16-bit CMYK. Grey, RGB and CMYK (ink set CMYK) with or without an alpha
// sample, strips or tiles, contiguous or planar. Every sample is scaled to
// 8 bits.
bool tiffNeedsSampleReader(TIFF* tiff);

// Reads the picture in stored order (no orientation applied) into `stored`,
// which the caller has made width × height of Format_RGB32, or Format_ARGB32
// when `alpha` is set (the first extra sample, associated or not; associated
// alpha is taken out of the colours). `libtiffError` is the first error libtiff
// reported, for the reason.
ImageStatus tiffReadSamples(TIFF* tiff, QImage& stored, bool alpha, bool associatedAlpha,
                            const QString& libtiffError);

}  // namespace qv::detail
