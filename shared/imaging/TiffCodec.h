#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// TIFF through libtiff directly, for what Qt's reader does not give: writing
// uncompressed RGB or palette files with a description, and the file
// information. (ImageMagick's TIFF coder is kept out of the process: it
// installs libtiff error handlers that break every other libtiff user.)
struct TiffHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int compression = 1;   // TIFF compression tag value
    int photometric = 2;   // TIFF photometric tag value
    double xResolution = 0;  // dots per inch
    double yResolution = 0;
    QString description;
};

ImageStatus tiffInfo(const QByteArray& data, TiffHeader& out);
// image: Format_RGB32 (bitsPerPixel 24 or 32, written as RGB) or Format_Indexed8
// (1, 4, 8 bits, written as a palette picture).
ImageStatus tiffWrite(const QImage& image, int bitsPerPixel, const QString& description, int dotsPerInch,
                      QByteArray& out);

}  // namespace qv::detail
