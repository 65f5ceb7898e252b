#pragma once

#include <QByteArray>
#include <QString>

#include "imaging/Bitmap.h"
#include "imaging/ImageStatus.h"

class QIODevice;

namespace qv {

// File format numbers as the open-image and save-as-image dialogs use them.
// Numbers 200 and up are this layer's own, for readable types the dialogs'
// table does not number.
inline constexpr int kFormatPcx = 1;
inline constexpr int kFormatGif = 2;
inline constexpr int kFormatTiff = 3;  // TIFF, RGB, uncompressed (saved this way)
inline constexpr int kFormatTga = 4;
inline constexpr int kFormatInternal = 5;  // the template file's picture stream
inline constexpr int kFormatBmp = 6;
inline constexpr int kFormatJpeg = 10;  // JPEG, YUV 4:4:4
inline constexpr int kFormatTiffOther = 11;
inline constexpr int kFormatOs2Bmp = 14;
inline constexpr int kFormatWmf = 15;
inline constexpr int kFormatTiffLzw = 17;
inline constexpr int kFormatJpeg411 = 21;
inline constexpr int kFormatJpeg422 = 23;
inline constexpr int kFormatPhotoCd = 57;
inline constexpr int kFormatOs2Bmp2 = 74;
inline constexpr int kFormatPng = 75;
inline constexpr int kFormatPsd = 76;
inline constexpr int kFormatBmpRle = 84;
inline constexpr int kFormatIco = 91;
inline constexpr int kFormatCur = 92;
inline constexpr int kFormatIff = 111;
inline constexpr int kFormatJp2 = 163;
inline constexpr int kFormatJ2k = 164;
inline constexpr int kFormatSunRaster = 201;
inline constexpr int kFormatXwd = 202;
inline constexpr int kFormatMacPaint = 203;
inline constexpr int kFormatGemImg = 204;
inline constexpr int kFormatWebp = 205;
inline constexpr int kFormatTiffPackBits = 206;

// What GetInfo reports about a file without decoding all of it.
struct ImageFileInfo {
    int format = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    qint64 fileSize = 0;
    qint64 memorySize = 0;  // bytes of the picture in memory (packed rows)
    int xResolution = 0;    // dots per inch (96 when the file says nothing)
    int yResolution = 0;
    QString compression;  // compression text of the format table
};

struct LoadOptions {
    int bitsPerPixel = 0;  // 0: as stored; else 1, 4, 8, 24 or 32
    ColorOrder order = ColorOrder::BgrOrGray;
    int wmfResolution = 0;  // dots per inch of metafiles, 0 the reader's default
    int pcdResolution =
        1;  // Photo CD size step: 1 = 192 × 128, each step doubles, up to 5 = 3072 × 2048
};

// JPEG 2000 rate control.
struct Jpeg2000Options {
    enum Mode : int { Lossless = 0, CompressionRatio = 1, TargetSize = 2, Quality = 3 };
    int mode = Quality;
    float compressionRatio = 0.2f;  // compressed size / raw size (factor % × 0.01)
    qint64 targetSize = 0;          // bytes
    int quality = 80;               // 0-100
};

struct SaveOptions {
    // JPEG quality factor: 2 best ... 255 worst (quality percent q gives 257 - q × 255 / 100).
    int qualityFactor = 2;
    QString comment;  // written by JPEG, TIFF and JPEG 2000
    Jpeg2000Options jpeg2000;
};

// Loading, saving and inspecting picture files. Files are recognised by their
// content, never by their name, except for the types without a signature
// (Targa, ICO/CUR, XWD, MacPaint, WMF placeable-less), which need the name's extension.
class ImageFile {
public:
    static ImageStatus load(const QString& path, Bitmap& out, const LoadOptions& options = {});
    // nameHint gives the extension for the types without a signature.
    static ImageStatus loadFromMemory(const QByteArray& data, Bitmap& out,
                                      const LoadOptions& options = {},
                                      const QString& nameHint = QString());
    static ImageStatus info(const QString& path, ImageFileInfo& out);
    static ImageStatus infoFromMemory(const QByteArray& data, ImageFileInfo& out,
                                      const QString& nameHint = QString());
    // The comment a JPEG, PNG or TIFF file carries (empty when none).
    static QString readComment(const QString& path);

    // Saves in one of the export formats (6, 10, 21, 23, 3, 75, 1, 111, 164, 76) or
    // the picture stream (5). bitsPerPixel 0 keeps the picture's depth; the export
    // saves at 24.
    static ImageStatus save(const QString& path, const Bitmap& bitmap, int format, int bitsPerPixel,
                            const SaveOptions& options = {});
    static ImageStatus saveToMemory(QByteArray& out, const Bitmap& bitmap, int format,
                                    int bitsPerPixel, const SaveOptions& options = {});

    // A picture inside an open file: read `length` bytes from `offset` and decode them
    // by content. The device position afterwards is offset + length.
    static ImageStatus loadOffset(QIODevice& file, qint64 offset, qint64 length, Bitmap& out,
                                  const LoadOptions& options = {});
    // Writes the picture at `offset`; *written gets the number of bytes.
    static ImageStatus saveOffset(QIODevice& file, qint64 offset, const Bitmap& bitmap, int format,
                                  int bitsPerPixel, const SaveOptions& options, qint64* written);

    // The format the bytes are in (0 when unknown).
    static int detectFormat(const QByteArray& head, const QString& nameHint = QString());
    static bool canSave(int format);
    // Texts of the image-information table ("" for numbers it lacks).
    static QString formatText(int format);
    static QString compressionText(int format);
};

}  // namespace qv
