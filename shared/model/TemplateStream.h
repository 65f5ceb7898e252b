#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include "imaging/Bitmap.h"

class QIODevice;

namespace qv {

// How a template's pictures are read: decoded, or only as far as their size
// (for callers that never look at the pixels, such as printing a template's
// contents as text).
enum class PictureLoad { Pixels, SizesOnly };

// The open template file as its records see it: little-endian integers and
// doubles, counted Windows-1252 strings and embedded picture streams. Every
// read is bounded by what is left of the file, so no length taken from the file
// makes the reader allocate or read beyond its end. Each call answers false on
// failure and leaves the stream at an unspecified position.
class TemplateStream {
public:
    explicit TemplateStream(QIODevice* device);

    qint64 remaining() const;

    bool readInt32(std::int32_t* value);
    bool readDouble(double* value);
    bool readByte(std::uint8_t* value);
    bool readRaw(void* data, qint64 size);
    bool skip(qint64 size);
    // A counted string: int32 n, then n bytes. A count of 0 is the empty string;
    // a negative count or one above `maxBytes` fails. The text ends at its first
    // NUL byte, as a NUL-terminated string does.
    bool readCountedString(std::int32_t maxBytes, QString* text);
    // An embedded picture stream: width, height, length L, then L - 1 bytes of
    // the stored picture. Fails when L < 1 or the bytes run past the end of the
    // file; bytes that do not decode give an empty picture and still succeed.
    // The picture comes at `bitsPerPixel` (0: as stored). With PictureLoad::SizesOnly
    // the picture stays empty and `storedSize` (when given) receives the size its
    // stream declares (0 x 0 when the stream is no picture); otherwise
    // `storedSize` is left alone.
    bool readPicture(Bitmap* picture, int bitsPerPixel, QSize* storedSize = nullptr);
    // Skips a picture stream without decoding it (the preview).
    bool skipPicture();

    bool writeInt32(std::int32_t value);
    bool writeDouble(double value);
    bool writeByte(std::uint8_t value);
    bool writeRaw(const void* data, qint64 size);
    // Fails for a text without a Windows-1252 form or longer than `maxBytes`.
    bool writeCountedString(const QString& text, std::int32_t maxBytes);
    // A null picture is written as width 0, height 0, length 1 and no bytes.
    bool writePicture(const Bitmap& picture);

    // In-memory copies of objects (undo steps): pictures are not encoded but
    // kept in `pictures`, shared with the object, and the record holds their
    // index there. Such a record is for this process only, never for a file.
    void setSharedPictures(std::vector<Bitmap>* pictures) { shared_ = pictures; }
    void setPictureLoad(PictureLoad load) { load_ = load; }

    // Why the last refused text could not be written; empty otherwise.
    QString refusal() const { return refusal_; }

private:
    QIODevice* device_;
    QString refusal_;
    std::vector<Bitmap>* shared_ = nullptr;
    PictureLoad load_ = PictureLoad::Pixels;
};

}  // namespace qv
