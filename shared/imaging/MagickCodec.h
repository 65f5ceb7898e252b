#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "imaging/ImageStatus.h"

namespace qv::detail {

// What a ping (header read without pixels) of ImageMagick tells.
struct MagickHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    double xResolution = 0;  // dots per inch, 0 when the file says nothing
    double yResolution = 0;
    QString compression;  // ImageMagick's compression name ("None", "LZW", "JPEG", "RLE" ...)
    QString colorSpace;   // "sRGB", "CMYK", "Gray", "YCbCr" ...
    QString comment;
};

struct MagickWriteOptions {
    int quality = 0;         // 1-100, 0 the writer's default
    QString samplingFactor;  // JPEG: "1x1", "2x1", "4x1"
    QString comment;
    QString jp2Rate;     // jp2:rate (compression ratio N:1)
    QString jp2Quality;  // jp2:quality (PSNR in dB)
    int density = 0;     // dots per inch written into the file, 0 none
};

// ImageMagick behind one door: every call names the coder ("PCX", "PSD", "JP2" ...)
// so that content never picks a coder (no delegates, no scripts), runs under the
// layer's resource limits and turns every exception into a status.
// density: dots per inch for vector types (0 the coder's default); scene: the
// picture of a multi-picture file (Photo CD: its size step 1-5), 0 the first.
ImageStatus magickRead(const QByteArray& data, const char* coder, QImage& out, int& bitsPerPixel,
                       int density = 0, int scene = 0);
ImageStatus magickPing(const QByteArray& data, const char* coder, MagickHeader& out);
// image: Format_RGB32 or Format_Indexed8; bitsPerPixel the depth to write.
ImageStatus magickWrite(const QImage& image, int bitsPerPixel, const char* coder,
                        const MagickWriteOptions& options, QByteArray& out);

}  // namespace qv::detail
