#pragma once

#include <QByteArray>

#include "imaging/Bitmap.h"

class QIODevice;

namespace qv {

// The picture stream of the template file (and of the promotion-picture
// container): the picture's bytes, lossless (PNG), inside the file's
// length-delimited record:
//   int32 width, int32 height, int32 length = byte count + 1, byte count bytes.
// All integers little-endian. An empty picture is written as 0, 0, 1.
class PictureStream {
public:
    // Largest stream the readers accept (a length field beyond it is broken framing).
    static constexpr qint64 kMaxStreamBytes = 512LL * 1024 * 1024;

    // PNG bytes of the picture (24 bits written as RGB, 32 as RGB, 8 and below as
    // palette); empty for an empty picture.
    static QByteArray encode(const Bitmap& picture);
    // The picture in the bytes, at the given depth (0: as stored); an empty bitmap
    // for bytes that do not decode, never a crash.
    static Bitmap decode(const QByteArray& bytes, int bitsPerPixel = 0);
    // The size of the picture as the first kHeadBytes of its stream declare it
    // (the PNG header), without decoding; 0 x 0 when they declare no picture
    // within the layer's limits.
    static constexpr qint64 kHeadBytes = 33;
    static QSize storedSize(const QByteArray& head);
    // The picture in the `count` bytes at the device's position, read block by
    // block (the stream is never held whole), leaving the position right after
    // them. False only when the device holds fewer bytes; bytes that do not
    // decode give an empty picture.
    static bool decode(QIODevice& device, qint64 count, Bitmap& picture, int bitsPerPixel = 0);

    // Writes the whole record at the device's position. False when writing fails.
    // On a device that can seek, the stream goes to it as it is compressed.
    static bool write(QIODevice& device, const Bitmap& picture);
    // Reads a record from the device's position and leaves the position right after
    // it. False only when the record itself cannot be read (short file, a length
    // below 1 or past the end of the device); a stream that does not decode
    // still returns true with an empty picture.
    static bool read(QIODevice& device, Bitmap& picture, int bitsPerPixel = 0);

private:
    static bool writeInPlace(QIODevice& device, const Bitmap& picture);
};

}  // namespace qv
