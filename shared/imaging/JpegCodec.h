#pragma once

#include <QByteArray>
#include <QImage>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// JPEG through libjpeg directly, for complete files that Qt's reader gives up
// on because libjpeg stops with an error. The rows libjpeg produced before the
// error are kept (an error after the last row, in the markers that follow the
// picture, loses nothing). When the error comes before any row (a damaged
// later scan of a progressive or multi-scan file), the file is cut at the
// marker where libjpeg stopped and decoded again: the picture of the scans
// before it. Rows never decoded stay black. Format_RGB32, or Format_Grayscale8
// for grey files. Refused when no row can be had.
ImageStatus jpegSalvage(const QByteArray& data, QImage& out);

}  // namespace qv::detail
