#include "imaging/PngReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <libdeflate.h>

#include "imaging/Bitmap.h"
#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
}

// Undoes one row's filter in place; `previous` is the row above, unfiltered (null for the first).
bool unfilter(int type, std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
              int bpp) {
    switch (type) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = static_cast<std::size_t>(bpp); i < size; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
            return true;
        case 2:
            if (previous)
                for (std::size_t i = 0; i < size; ++i)
                    row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
            return true;
        case 3:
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

}  // namespace

bool decodePng(const QByteArray& data, QImage& out) {
    out = QImage();
    const auto* d = reinterpret_cast<const std::uint8_t*>(data.constData());
    const std::size_t size = static_cast<std::size_t>(data.size());
    if (size < 8 + 25 || std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    std::size_t pos = 8;
    std::uint32_t width = 0, height = 0;
    int colourType = -1;
    QVector<QRgb> palette;
    QByteArray alpha;
    int xppm = 0, yppm = 0;
    std::vector<std::uint8_t> joined;  // image data of several IDAT chunks
    const std::uint8_t* idat = nullptr;
    std::size_t idatSize = 0;
    int idatChunks = 0;
    bool ended = false;
    while (pos + 12 <= size) {
        const std::uint32_t length = be32(d + pos);
        const std::uint8_t* type = d + pos + 4;
        const std::uint8_t* body = d + pos + 8;
        if (length > size - pos - 12) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return false;
            width = be32(body);
            height = be32(body + 4);
            // 8 bits, RGB or palette, deflate, adaptive filters, no interlace.
            if (body[8] != 8 || (body[9] != 2 && body[9] != 3) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0)
                return false;
            colourType = body[9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (length % 3 != 0 || length > 768) return false;
            for (std::uint32_t i = 0; i < length; i += 3)
                palette.push_back(qRgb(body[i], body[i + 1], body[i + 2]));
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            alpha = QByteArray(reinterpret_cast<const char*>(body), static_cast<qsizetype>(length));
        } else if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && body[8] == 1) {
            xppm = static_cast<int>(std::min<std::uint32_t>(be32(body), 0x7FFFFFFF));
            yppm = static_cast<int>(std::min<std::uint32_t>(be32(body + 4), 0x7FFFFFFF));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            ++idatChunks;
            if (idatChunks == 1) {
                idat = body;
                idatSize = length;
            } else {
                if (idatChunks == 2) joined.assign(idat, idat + idatSize);
                joined.insert(joined.end(), body, body + length);
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
            break;
        } else if (!(type[0] & 0x20)) {
            return false;  // a critical chunk this path does not know
        }
        pos += 12 + length;
    }
    if (!ended || colourType < 0 || idatChunks == 0 || width == 0 || height == 0) return false;
    if (colourType == 3 && palette.isEmpty()) return false;
    const auto pixels = checkedMul<std::int64_t>(width, height);
    if (width > static_cast<std::uint32_t>(Bitmap::kMaxDimension) ||
        height > static_cast<std::uint32_t>(Bitmap::kMaxDimension) || !pixels ||
        *pixels > Bitmap::kMaxPixels)
        return false;
    if (idatChunks > 1) {
        idat = joined.data();
        idatSize = joined.size();
    }
    const int bpp = colourType == 2 ? 3 : 1;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bpp;
    const auto rawSize = checkedMul<std::size_t>(rowBytes + 1, height);
    if (!rawSize) return false;
    // Not cleared: the inflater must fill every byte (the exact size is required below).
    std::unique_ptr<std::uint8_t[]> raw(new (std::nothrow) std::uint8_t[*rawSize]);
    if (!raw) return false;
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) return false;
    // The exact size is required: a stream that gives fewer rows is damaged.
    if (libdeflate_zlib_decompress(inflater.get(), idat, idatSize, raw.get(), *rawSize, nullptr) !=
        LIBDEFLATE_SUCCESS)
        return false;

    QImage image(static_cast<int>(width), static_cast<int>(height),
                 colourType == 2 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull()) return false;
    if (colourType == 3) {
        for (int i = 0; i < palette.size() && i < alpha.size(); ++i)
            palette[i] = qRgba(qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]),
                               static_cast<std::uint8_t>(alpha[i]));
        image.setColorTable(palette);
    }
    const std::uint8_t* previous = nullptr;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = raw.get() + static_cast<std::size_t>(y) * (rowBytes + 1);
        uchar* line = image.scanLine(static_cast<int>(y));
        if (row[0] == 1 && colourType == 2) {
            // The rows this layer writes: undo "sub" and make the pixels in one pass.
            auto* px = reinterpret_cast<QRgb*>(line);
            std::uint8_t* p = row + 1;
            std::uint8_t r = 0, g = 0, b = 0;
            for (std::uint32_t x = 0; x < width; ++x, p += 3) {
                r = static_cast<std::uint8_t>(r + p[0]);
                g = static_cast<std::uint8_t>(g + p[1]);
                b = static_cast<std::uint8_t>(b + p[2]);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                px[x] = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
                        (static_cast<std::uint32_t>(g) << 8) | b;
            }
            previous = row + 1;
            continue;
        }
        if (!unfilter(row[0], row + 1, previous, rowBytes, bpp)) return false;
        previous = row + 1;
        if (colourType == 3) {
            const auto colours = static_cast<std::uint8_t>(palette.size() - 1);
            for (std::uint32_t x = 0; x < width; ++x) line[x] = std::min(row[1 + x], colours);
        } else {
            auto* px = reinterpret_cast<QRgb*>(line);
            const std::uint8_t* p = row + 1;
            for (std::uint32_t x = 0; x < width; ++x, p += 3)
                px[x] = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
        }
    }
    if (xppm > 0) image.setDotsPerMeterX(xppm);
    if (yppm > 0) image.setDotsPerMeterY(yppm);
    out = image;
    return true;
}

}  // namespace qv::detail
