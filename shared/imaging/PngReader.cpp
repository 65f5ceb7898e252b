/*
 * Decodes 8-bit RGB and palette PNGs in one forward pass over a PngSource. decodePng walks the
 * chunks, keeps the header, palette, alpha and resolution, and hands the image data piece by piece
 * to a RowDecoder, which inflates it into a sliding window and writes finished rows into a QImage.
 * The calls on RowDecoder must run start, feed for each piece, then finish. The caller's picture
 * is set only after everything has succeeded.
 */
#include "imaging/PngReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <isa-l/igzip_lib.h>

#include "imaging/Bitmap.h"
#include "imaging/PngSource.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

// The first byte is widened to unsigned before its shift, since a value of 128 or more shifted by
// 24 would not fit an int.
std::uint32_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Ties go to a, then b. The order must match the encoder's, or the restored bytes drift from there
// on.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
}

// Undoes one row's filter in place; `previous` is the row above, unfiltered (null for the first).
bool unfilter(int type, std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
              int bpp) {
    // Rows are restored from left to right, so row[i - bpp] already holds its final value when it
    // is read. Neighbours outside the picture count as zero, and sums wrap modulo 256.
    switch (type) {
        case 0:
            return true;
        case 1:
            // The first pixel has no left neighbour and is already right as stored.
            for (std::size_t i = static_cast<std::size_t>(bpp); i < size; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
            return true;
        case 2:
            if (previous)
                for (std::size_t i = 0; i < size; ++i)
                    row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
            return true;
        case 3:
            // The mean is taken in int, so left + up cannot wrap. A stored 250 with left 10 and up
            // 20 gives 250 + 15 = 265, kept as 9.
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
                const int up = previous ? previous[i] : 0;
                row[i] = static_cast<std::uint8_t>(row[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
                const int up = previous ? previous[i] : 0;
                const int upLeft =
                    previous && i >= static_cast<std::size_t>(bpp) ? previous[i - bpp] : 0;
                row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, up, upLeft));
            }
            return true;
        default:
            return false;
    }
}

// Bytes of inflated rows the window holds at most (rows of a wider picture: three).
constexpr std::size_t kWindowBytes = 256 * 1024;

// The picture being decoded: the image data is inflated into a window of a few
// rows (filter byte and pixels each), and every whole row is unfiltered in
// place and turned into the picture's row. The row above a row stays in the
// window, as filters read it.
class RowDecoder {
public:
    // `colours` is 0 for an RGB picture without a palette; the maximum with 1 keeps the last index
    // from wrapping to 255.
    RowDecoder(std::uint32_t width, std::uint32_t height, int colourType, int colours)
        : width_(width),
          height_(height),
          rgb_(colourType == 2),
          lastIndex_(static_cast<std::uint8_t>(std::max(colours, 1) - 1)) {}

    // Sizes the window and creates the inflater and the picture; false when a size overflows or an
    // allocation fails. Must succeed before feed.
    bool start() {
        const auto rowBytes = checkedMul<std::size_t>(width_, rgb_ ? 3u : 1u);
        if (!rowBytes) return false;
        rowBytes_ = *rowBytes;
        stride_ = rowBytes_ + 1;
        // At least three slots: the row above, one whole row and room for a partial one. An RGB
        // row of 4000 pixels has a stride of 12001, giving 21 + 1 slots; a stride of 150001 gives
        // the minimum of three.
        const std::size_t rows = std::max<std::size_t>(2, kWindowBytes / stride_) + 1;
        const auto capacity = checkedMul<std::size_t>(rows, stride_);
        if (!capacity) return false;
        window_.reset(new (std::nothrow) std::uint8_t[*capacity]);
        inflater_.reset(new (std::nothrow) inflate_state{});
        if (!window_ || !inflater_) return false;
        capacity_ = *capacity;
        // That slot is never read for the first row, as takeRows passes null for its row above.
        start_ = filled_ = stride_;  // the first slot holds the row above
        // Initialising resets the state, so the wrapper flag has to be set after it.
        isal_inflate_init(inflater_.get());
        inflater_->crc_flag = ISAL_ZLIB;  // zlib wrapper, its checksum verified
        image_ = QImage(static_cast<int>(width_), static_cast<int>(height_),
                        rgb_ ? QImage::Format_RGB32 : QImage::Format_Indexed8);
        return !image_.isNull();
    }

    // Inflates compressed bytes (any piece of the image data).
    bool feed(const std::uint8_t* data, std::size_t size) {
        // Each piece is used up before a successful return, since the source may reuse its memory
        // on the next call.
        if (finished_) return true;  // bytes after the end of the stream are ignored
        inflater_->next_in = const_cast<std::uint8_t*>(data);
        inflater_->avail_in = static_cast<std::uint32_t>(size);
        for (;;) {
            inflater_->next_out = window_.get() + filled_;
            inflater_->avail_out = static_cast<std::uint32_t>(capacity_ - filled_);
            const std::uint32_t inBefore = inflater_->avail_in;
            if (isal_inflate(inflater_.get()) != ISAL_DECOMP_OK) return false;
            const auto produced =
                static_cast<std::size_t>(inflater_->next_out - window_.get()) - filled_;
            filled_ += produced;
            // A full window can mean that more output is waiting inside the inflater, so the loop
            // goes on even when no input is left.
            const bool outputLeft = inflater_->avail_out > 0;
            // Rows are taken before the end of the stream is checked, so that the last ones are
            // not lost.
            if (!takeRows()) return false;
            if (inflater_->block_state == ISAL_BLOCK_FINISH) {
                finished_ = true;
                return true;
            }
            if (inflater_->avail_in == 0 && outputLeft) return true;             // wants more input
            // Without this check, a round that neither reads nor writes would repeat forever.
            if (produced == 0 && inflater_->avail_in == inBefore) return false;  // stuck
            compact();
        }
    }

    // After the last image data: every row there, nothing more, the checksum right.
    bool finish(QImage& out) {
        // One more call without input lets the inflater hand over what it still holds. Then the
        // stream must have ended, with the full number of rows and no partial row left.
        if (!finished_ && !feed(nullptr, 0)) return false;
        if (!finished_ || y_ != height_ || filled_ != start_) return false;
        // Moved, not shared: setting the colour table or the resolution on a
        // shared picture would copy all of it.
        out = std::move(image_);
        return true;
    }

private:
    bool takeRows() {
        while (filled_ - start_ >= stride_) {
            // Also keeps scanLine from being asked for a row outside the picture.
            if (y_ >= height_) return false;  // more data than rows
            std::uint8_t* row = window_.get() + start_;
            // One stride back is the slot of the row above; the extra 1 passes over its filter
            // byte.
            const std::uint8_t* previous = y_ > 0 ? row - stride_ + 1 : nullptr;
            if (!takeRow(row, previous, image_.scanLine(static_cast<int>(y_)))) return false;
            start_ += stride_;
            ++y_;
        }
        return true;
    }

    bool takeRow(std::uint8_t* row, const std::uint8_t* previous, uchar* line) {
        if (row[0] == 1 && rgb_) {
            // The rows this layer writes: undo "sub" and make the pixels in one pass.
            auto* px = reinterpret_cast<QRgb*>(line);
            std::uint8_t* p = row + 1;
            std::uint8_t r = 0, g = 0, b = 0;
            for (std::uint32_t x = 0; x < width_; ++x, p += 3) {
                r = static_cast<std::uint8_t>(r + p[0]);
                g = static_cast<std::uint8_t>(g + p[1]);
                b = static_cast<std::uint8_t>(b + p[2]);
                // The restored bytes go back into the window because the next row's filter may
                // read them as its row above.
                p[0] = r;
                p[1] = g;
                p[2] = b;
                px[x] = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
                        (static_cast<std::uint32_t>(g) << 8) | b;
            }
            return true;
        }
        if (!unfilter(row[0], row + 1, previous, rowBytes_, rgb_ ? 3 : 1)) return false;
        const std::uint8_t* p = row + 1;
        if (!rgb_) {
            // Indices beyond the palette become its last entry, so every pixel has a colour: with
            // four colours, 9 becomes 3.
            for (std::uint32_t x = 0; x < width_; ++x) line[x] = std::min(p[x], lastIndex_);
            return true;
        }
        auto* px = reinterpret_cast<QRgb*>(line);
        for (std::uint32_t x = 0; x < width_; ++x, p += 3)
            px[x] = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
        return true;
    }

    // Moves the row above and the partial row to the front once less than half
    // the window is free, so the inflater always has room for whole rows.
    void compact() {
        // With capacity 264022, stride 12001, start_ 144012 and filled_ 150000, only 114022 bytes
        // are free, less than half. The 17989 bytes from 132011 on move to the front; start_
        // becomes 12001 and the partial row keeps its 5988 bytes.
        if (capacity_ - filled_ >= capacity_ / 2 && capacity_ - filled_ >= stride_) return;
        const std::size_t from = start_ - stride_;
        // The two ranges can overlap, which memcpy does not allow.
        std::memmove(window_.get(), window_.get() + from, filled_ - from);
        filled_ -= from;
        start_ = stride_;
    }

    const std::uint32_t width_, height_;
    const bool rgb_;
    const std::uint8_t lastIndex_;
    // Once started, start_ is the first byte of the next row to take and filled_ the end of the
    // inflated bytes, with stride_ <= start_ <= filled_ <= capacity_.
    std::size_t rowBytes_ = 0, stride_ = 0, capacity_ = 0, start_ = 0, filled_ = 0;
    std::uint32_t y_ = 0;
    bool finished_ = false;
    std::unique_ptr<std::uint8_t[]> window_;
    std::unique_ptr<inflate_state> inflater_;
    QImage image_;
};

}  // namespace

bool decodePng(PngSource& source, QImage& out) {
    out = QImage();
    std::uint8_t signature[8];
    if (!source.read(signature, 8) || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0)
        return false;
    std::uint32_t width = 0, height = 0;
    // Stays -1 until IHDR is read, which is how a second IHDR or image data without one is
    // noticed.
    int colourType = -1;
    QVector<QRgb> palette;
    std::uint8_t alpha[256];
    std::size_t alphaCount = 0;
    int xppm = 0, yppm = 0;
    std::unique_ptr<RowDecoder> rows;
    for (;;) {
        std::uint8_t head[8];
        if (!source.read(head, 8)) return false;  // cut short before IEND
        const std::uint32_t length = be32(head);
        const std::uint8_t* type = head + 4;
        // The PNG limit for a chunk length; it also lets any piece of image data fit the
        // inflater's 32-bit count.
        if (length > 0x7FFFFFFFu) return false;
        // Room for the largest palette, 256 colours of three bytes.
        std::uint8_t body[768];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13 || colourType >= 0 || !source.read(body, 13)) return false;
            width = be32(body);
            height = be32(body + 4);
            // 8 bits, RGB or palette, deflate, adaptive filters, no interlace.
            if (body[8] != 8 || (body[9] != 2 && body[9] != 3) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0)
                return false;
            colourType = body[9];
            // The size is checked here, before the first IDAT makes the decoder allocate a picture
            // from it.
            const auto pixels = checkedMul<std::int64_t>(width, height);
            if (width == 0 || height == 0 ||
                width > static_cast<std::uint32_t>(Bitmap::kMaxDimension) ||
                height > static_cast<std::uint32_t>(Bitmap::kMaxDimension) || !pixels ||
                *pixels > Bitmap::kMaxPixels)
                return false;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            // A palette after the first IDAT is refused, as the decoder has already fixed its
            // highest index from the number of colours.
            if (length % 3 != 0 || length > 768 || rows || !source.read(body, length)) return false;
            palette.clear();
            for (std::uint32_t i = 0; i < length; i += 3)
                palette.push_back(qRgb(body[i], body[i + 1], body[i + 2]));
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            // At most 256 alphas are kept and the rest passed over. They are applied after the
            // loop, when the palette is complete.
            alphaCount = std::min<std::size_t>(length, sizeof alpha);
            if (!source.read(alpha, alphaCount) || !source.skip(length - alphaCount)) return false;
        } else if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            if (!source.read(body, 9)) return false;
            // Unit 1 means pixels per metre, which is what QImage stores; the values are capped to
            // fit its int.
            if (body[8] == 1) {
                xppm = static_cast<int>(std::min<std::uint32_t>(be32(body), 0x7FFFFFFF));
                yppm = static_cast<int>(std::min<std::uint32_t>(be32(body + 4), 0x7FFFFFFF));
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The image data is one zlib stream that may be cut anywhere between IDAT chunks, so
            // all of them feed the same decoder.
            if (!rows) {
                if (colourType < 0 || (colourType == 3 && palette.isEmpty())) return false;
                rows = std::make_unique<RowDecoder>(width, height, colourType,
                                                    static_cast<int>(palette.size()));
                if (!rows->start()) return false;
            }
            for (std::size_t left = length; left > 0;) {
                const std::uint8_t* data = nullptr;
                // A source may return fewer bytes than asked for, but not more, so the loop never
                // reads past this chunk.
                const std::size_t n = source.next(&data, left);
                if (n == 0 || !rows->feed(data, n)) return false;
                left -= n;
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (!(type[0] & 0x20)) {
            return false;  // a critical chunk this path does not know
        } else if (!source.skip(length)) {
            return false;
        }
        if (!source.skip(4)) return false;  // the chunk's CRC
    }
    QImage image;
    if (!rows || !rows->finish(image)) return false;
    if (colourType == 3) {
        // Colours without an alpha of their own stay opaque, as qRgb made them, and surplus alphas
        // are ignored.
        for (std::size_t i = 0; i < static_cast<std::size_t>(palette.size()) && i < alphaCount; ++i)
            palette[static_cast<qsizetype>(i)] =
                qRgba(qRed(palette[static_cast<qsizetype>(i)]),
                      qGreen(palette[static_cast<qsizetype>(i)]),
                      qBlue(palette[static_cast<qsizetype>(i)]), alpha[i]);
        image.setColorTable(palette);
    }
    // Zero means that no resolution was given, and the picture keeps its default.
    if (xppm > 0) image.setDotsPerMeterX(xppm);
    if (yppm > 0) image.setDotsPerMeterY(yppm);
    out = std::move(image);
    return true;
}

bool decodePng(const QByteArray& data, QImage& out) {
    MemoryPngSource source(data);
    return decodePng(source, out);
}

}  // namespace qv::detail
