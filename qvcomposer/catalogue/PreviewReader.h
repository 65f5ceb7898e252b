#pragma once

#include <QImage>

class QIODevice;
#include <QString>

// The preview picture that every design template file carries after its
// header (21 bytes; int32 width, int32 height, int32 length + 1; the picture
// stream). Checking is cheap (header and framing); decoding is left for when
// a cell of the catalogue becomes visible.
class CPreviewReader {
public:
    // The largest preview side accepted: previews are 150 pixels; anything far
    // larger is a damaged or foreign file.
    static constexpr int kMaxSide = 2048;

    // True when the file is a design template whose preview record is whole
    // and of a sensible size.
    static bool HasPreview(const QString& path);
    // The decoded preview; a null image when there is none or it does not decode.
    static QImage Read(const QString& path);
    // The same on an open device, from its start.
    static bool HasPreview(QIODevice& device);
    static QImage Read(QIODevice& device);
};
