#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// TIFF through libtiff directly: reading, writing uncompressed RGB or palette
// files with a description, and the file information. (Qt's TIFF reader
// refuses or garbles 16-bit planar, Lab and other layouts libtiff reads.) (ImageMagick's TIFF coder
// is kept out of the process: it installs libtiff error handlers that break every other libtiff
// user.)
struct TiffHeader {
    int width = 0;  // upright: orientations 5-8 swap the stored width and height
    int height = 0;
    int bitsPerPixel = 0;
    int compression = 1;     // TIFF compression tag value
    int photometric = 2;     // TIFF photometric tag value
    double xResolution = 0;  // dots per inch
    double yResolution = 0;
    int orientation = 1;  // TIFF orientation tag value, 1-8
    QString description;
};

ImageStatus tiffInfo(const QByteArray& data, TiffHeader& out);
// The first picture of the file, upright whatever its orientation tag, through
// libtiff's RGBA reader (every layout and colour space it decodes: 8 and 16
// bits, planar, tiled, CMYK, MinIsWhite, Lab, YCbCr, palette) or, for samples
// that reader cannot take, the sample reader of TiffSamples.h. Format_RGB32, or
// ARGB32 (not premultiplied) with alpha. A file libtiff reports damaged is refused.
ImageStatus tiffRead(const QByteArray& data, QImage& out);
// A picture stored in a TIFF orientation (1-8), turned upright: 2-4 mirror or
// turn it half round, 5-8 also swap rows and columns. 32-bit pixels.
QImage tiffUpright(const QImage& stored, int orientation);
// image: Format_RGB32 (bitsPerPixel 24 or 32, written as RGB) or Format_Indexed8
// (1, 4, 8 bits, written as a palette picture).
ImageStatus tiffWrite(const QImage& image, int bitsPerPixel, const QString& description,
                      int dotsPerInch, QByteArray& out);

}  // namespace qv::detail
