/*
 * Unpacks a MacPaint picture into a one-bit QImage, row by row. The lengths are checked before
 * bytes are read or copied, and out is set only once all 720 rows are complete, so a short or
 * damaged file gives a failure and a null image.
 */
#include "imaging/MacPaintCodec.h"

#include <algorithm>
#include <cstdint>

namespace qv::detail {

ImageStatus macPaintRead(const QByteArray& bytes, QImage& out) {
    constexpr int kWidth = 576;
    constexpr int kHeight = 720;
    constexpr int kRowBytes = kWidth / 8;
    out = QImage();
    // Picture data starts at 512, or at 640 behind a wrapper. The length test below comes first,
    // so the bytes at 0 and 65 exist when they are looked at.
    qsizetype pos = 512;
    // A MacBinary wrapper names the file type "PNTG" at offset 65.
    if (bytes.size() >= 128 + 512 && bytes[0] == '\0' && bytes.mid(65, 4) == "PNTG") pos += 128;
    if (bytes.size() <= pos)
        return ImageStatus::failure(ImageStatus::ReadFailed,
                                    QStringLiteral("the MacPaint file ends in its header"));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const qsizetype size = bytes.size();
    QImage image(kWidth, kHeight, QImage::Format_Mono);
    if (image.isNull())
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = image.scanLine(y);
        int done = 0;
        while (done < kRowBytes) {
            if (pos >= size)
                return ImageStatus::failure(ImageStatus::ReadFailed,
                                            QStringLiteral("the MacPaint picture data ends early"));
            // The control byte is signed: 2 announces 3 bytes to copy, -2 one byte to repeat 3
            // times, and -128 does nothing. A run may not cross the end of its 72-byte row, so one
            // of 128 bytes is refused.
            const auto n = static_cast<std::int8_t>(data[pos++]);
            if (n >= 0) {
                const int literal = n + 1;
                if (size - pos < literal || done + literal > kRowBytes)
                    return ImageStatus::failure(
                        ImageStatus::ReadFailed,
                        QStringLiteral("the MacPaint picture data is damaged"));
                std::copy_n(data + pos, literal, row + done);
                pos += literal;
                done += literal;
            } else if (n != -128) {
                const int repeat = 1 - n;
                if (pos >= size || done + repeat > kRowBytes)
                    return ImageStatus::failure(
                        ImageStatus::ReadFailed,
                        QStringLiteral("the MacPaint picture data is damaged"));
                std::fill_n(row + done, repeat, data[pos++]);
                done += repeat;
            }
        }
    }
    out = image;
    return ImageStatus::success();
}

}  // namespace qv::detail
