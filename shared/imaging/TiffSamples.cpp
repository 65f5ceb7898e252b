/*
 * Converts stored TIFF samples to 32-bit pixels in two passes. Rows or tiles decoded by libtiff
 * are first scaled to 8 bits and laid side by side in one channel buffer, and that buffer is then
 * turned into RGB with alpha and ink handling. The tags are checked and gathered into a layout
 * before anything is decoded, and both the strip and the tile route hand their rows to the same
 * unpacking step. The caller's image gets its pixels only after the whole decode has succeeded, so
 * a failed read leaves them as they were.
 */
#include "imaging/TiffSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QSysInfo>

#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

enum class SampleKind { Unsigned, Signed, Float };

// How one stored sample becomes 8 bits.
struct SampleFormat {
    // at() relies on the check in tiffReadSamples: 1 to 32 or 64 for integers, and 16, 32 or 64
    // for floats. Other values would break the shifts or fall into the wrong default case.
    int bits = 8;
    SampleKind kind = SampleKind::Unsigned;

    // Sample `index` of a row that starts on a byte boundary. Widths of 16, 24,
    // 32 and 64 bits are in the machine's byte order (libtiff swaps them);
    // other widths are packed from the high bit down.
    std::uint8_t at(const std::uint8_t* row, std::size_t index) const {
        if (kind == SampleKind::Float) return fromFloat(floatAt(row, index));
        const std::uint64_t raw = rawAt(row, index);
        if (kind == SampleKind::Signed) {
            // Only the positive half of the range carries brightness. With 8 bits the sign bit is
            // 128 and the maximum 127, so a raw 64 becomes (64 * 255 + 63) / 127 = 129.
            const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
            if (raw & sign) return 0;  // negative values are below black
            return scale(raw, sign - 1);
        }
        // Shifting a 64-bit one by 64 is undefined, so the 64-bit maximum is written out. With 12
        // bits the maximum is 4095 and a sample of 2048 becomes 128.
        return scale(raw, bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1);
    }

private:
    static std::uint8_t scale(std::uint64_t v, std::uint64_t max) {
        // A signed 1-bit sample has no positive range, so its maximum is 0 and the division below
        // must not be reached.
        if (max == 0) return 0;
        v = std::min(v, max);
        // Up to 32 bits the product with 255 fits in 64 bits, and adding half the maximum rounds
        // to nearest. For 64-bit samples the product could overflow, so they go through long
        // double.
        if (max <= 0xFFFFFFFFu) return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
        return static_cast<std::uint8_t>(
            std::lround(static_cast<long double>(v) * 255 / static_cast<long double>(max)));
    }
    static std::uint8_t fromFloat(double v) {
        // Written as a negated comparison because every comparison with NaN is false; "v <= 0"
        // would let NaN through to lround. Infinity is caught by the next test.
        if (!(v > 0)) return 0;  // also not a number
        if (v >= 1) return 255;
        return static_cast<std::uint8_t>(std::lround(v * 255));
    }
    // Expands a 16-bit half float: 1 sign, 5 exponent and 10 mantissa bits. Exponent 0 means zero
    // or a subnormal without the implied leading 1024, and 31 means infinity or NaN. For 0x3800
    // the exponent is 14 and the mantissa 0, giving 1024 * 2^-11 = 0.5.
    static double halfToDouble(std::uint16_t h) {
        const int exponent = (h >> 10) & 0x1F;
        const int mantissa = h & 0x3FF;
        const double sign = (h & 0x8000) ? -1.0 : 1.0;
        if (exponent == 0) return sign * std::ldexp(mantissa, -24);
        if (exponent == 31) return mantissa ? std::nan("") : sign * HUGE_VAL;
        return sign * std::ldexp(mantissa + 1024, exponent - 25);
    }
    template <typename T>
    static T native(const std::uint8_t* p) {
        // Copied byte by byte because a sample address in the row buffer is not guaranteed to be
        // aligned for T, and a pointer cast would also break the aliasing rules.
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    double floatAt(const std::uint8_t* row, std::size_t index) const {
        switch (bits) {
            case 16:
                return halfToDouble(native<std::uint16_t>(row + index * 2));
            case 32:
                return native<float>(row + index * 4);
            default:
                return native<double>(row + index * 8);
        }
    }
    std::uint64_t rawAt(const std::uint8_t* row, std::size_t index) const {
        switch (bits) {
            case 8:
                return row[index];
            case 16:
                return native<std::uint16_t>(row + index * 2);
            case 24: {
                const std::uint8_t* p = row + index * 3;
                // No native 24-bit type exists, so the value is assembled by hand in the machine's
                // order. Bytes 01 02 03 give 0x030201 on a little-endian machine and 0x010203 on a
                // big-endian one.
                return QSysInfo::ByteOrder == QSysInfo::LittleEndian
                           ? p[0] | (p[1] << 8) | (std::uint32_t{p[2]} << 16)
                           : (std::uint32_t{p[0]} << 16) | (p[1] << 8) | p[2];
            }
            case 32:
                return native<std::uint32_t>(row + index * 4);
            case 64:
                return native<std::uint64_t>(row + index * 8);
            default:
                break;
        }
        // Collects the sample bit by bit, so it may cross byte boundaries. With 12 bits and the
        // bytes AB CD EF, sample 0 is 0xABC; sample 1 starts at bit 12, the low half of the second
        // byte, and is 0xDEF.
        std::uint64_t v = 0;
        std::size_t bit = index * static_cast<std::size_t>(bits);
        for (int k = 0; k < bits; ++k, ++bit) v = (v << 1) | ((row[bit / 8] >> (7 - bit % 8)) & 1);
        return v;
    }
};

// Filled once by tiffReadSamples and only read afterwards. `used` is also the pixel stride of the
// channel buffer and never exceeds `samples` by the time the readers run.
struct Layout {
    int width = 0;
    int height = 0;
    int samples = 1;      // samples per pixel in the file
    int colours = 1;      // 1 grey, 3 RGB, 4 CMYK
    int used = 1;         // colours, and the alpha sample when there is one
    bool planar = false;  // one plane per sample
    bool minIsWhite = false;
    SampleFormat format;
};

// For layouts that are valid TIFF but not handled here; damaged() reports data that fails to
// decode, under a different status code.
ImageStatus refuse(const QString& why) {
    return ImageStatus::failure(
        ImageStatus::InvalidFormat,
        QStringLiteral("this kind of TIFF picture cannot be read: %1").arg(why));
}

ImageStatus damaged(const QString& libtiffError) {
    return ImageStatus::failure(
        ImageStatus::ReadFailed,
        QStringLiteral("the TIFF picture data cannot be decoded: %1")
            .arg(libtiffError.isEmpty() ? QStringLiteral("the data is damaged") : libtiffError));
}

// The samples of `count` pixels of one stored row (starting at pixel `x`) into
// the 8-bit channel buffer. `plane` is the sample a planar row holds.
void unpackRow(const Layout& l, const std::uint8_t* row, int y, int x, int count, int plane,
               std::vector<std::uint8_t>& channels) {
    // Source and destination advance by different steps: the row by the samples it stores per
    // pixel, the buffer by `used`. An RGB file with two extra samples and alpha steps by 5 and 4,
    // so the last extra sample is skipped.
    const int perPixel = l.planar ? 1 : l.samples;
    // The cast comes first so that the offset is computed in size_t; in int it could overflow for
    // large pictures.
    std::uint8_t* to = channels.data() + (static_cast<std::size_t>(y) * l.width + x) * l.used;
    for (int i = 0; i < count; ++i, to += l.used) {
        const std::size_t first = static_cast<std::size_t>(i) * perPixel;
        if (l.planar) {
            to[plane] = l.format.at(row, first);
        } else {
            for (int s = 0; s < l.used; ++s) to[s] = l.format.at(row, first + s);
        }
    }
}

ImageStatus readStrips(TIFF* tiff, const Layout& l, std::vector<std::uint8_t>& channels,
                       const QString& libtiffError) {
    const int perPixel = l.planar ? 1 : l.samples;
    // The width comes from the caller's image and the row size from the file, so they are compared
    // before at() indexes the row. Five pixels of three 12-bit samples need 180 bits, rounded up
    // to 23 bytes.
    const auto needed = checkedProduct<std::int64_t>({static_cast<std::uint64_t>(l.width),
                                                      static_cast<std::uint64_t>(perPixel),
                                                      static_cast<std::uint64_t>(l.format.bits)});
    const std::int64_t scanline = TIFFScanlineSize64(tiff);
    if (!needed || scanline <= 0 || (*needed + 7) / 8 > scanline) return damaged(libtiffError);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(scanline));
    // Contiguous files take one pass with plane 0, which unpackRow ignores. Planar files take one
    // pass for each used plane, so further extra planes are not decoded. Rows go upwards because
    // compressed strips decode sequentially.
    for (int plane = 0; plane < (l.planar ? l.used : 1); ++plane)
        for (int y = 0; y < l.height; ++y) {
            if (TIFFReadScanline(tiff, row.data(), static_cast<std::uint32_t>(y),
                                 static_cast<std::uint16_t>(plane)) < 0)
                return damaged(libtiffError);
            unpackRow(l, row.data(), y, 0, l.width, plane, channels);
        }
    return ImageStatus::success();
}

ImageStatus readTiles(TIFF* tiff, const Layout& l, std::vector<std::uint8_t>& channels,
                      const QString& libtiffError) {
    std::uint32_t tileWidth = 0, tileHeight = 0;
    // Both sizes stay 0 when the tag is absent. The check below must reject that before the loops,
    // where a step of 0 would never advance.
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    const int perPixel = l.planar ? 1 : l.samples;
    const auto needed =
        checkedProduct<std::int64_t>({tileWidth, static_cast<std::uint64_t>(perPixel),
                                      static_cast<std::uint64_t>(l.format.bits)});
    const std::int64_t rowBytes = TIFFTileRowSize64(tiff);
    const std::int64_t tileBytes = TIFFTileSize64(tiff);
    // Makes sure that every row of the tile, at its offset r * rowBytes, lies inside the tile
    // buffer.
    const auto allRows = checkedMul<std::int64_t>(rowBytes, tileHeight);
    if (tileWidth == 0 || tileHeight == 0 || !needed || rowBytes <= 0 ||
        (*needed + 7) / 8 > rowBytes || !allRows || *allRows > tileBytes)
        return damaged(libtiffError);
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileBytes));
    for (int plane = 0; plane < (l.planar ? l.used : 1); ++plane)
        for (std::uint32_t ty = 0; ty < static_cast<std::uint32_t>(l.height); ty += tileHeight)
            for (std::uint32_t tx = 0; tx < static_cast<std::uint32_t>(l.width); tx += tileWidth) {
                if (TIFFReadTile(tiff, tile.data(), tx, ty, 0, static_cast<std::uint16_t>(plane)) <
                    0)
                    return damaged(libtiffError);
                // Tiles at the right and bottom edges are stored full size with padding, which is
                // cut off here and in the row loop. With a width of 1000 and tiles of 256, the
                // last tile starts at 768 and gives 232 pixels.
                const int count = static_cast<int>(
                    std::min<std::uint32_t>(tileWidth, static_cast<std::uint32_t>(l.width) - tx));
                for (std::uint32_t r = 0;
                     r < tileHeight && ty + r < static_cast<std::uint32_t>(l.height); ++r)
                    unpackRow(l, tile.data() + static_cast<std::size_t>(r) * rowBytes,
                              static_cast<int>(ty + r), static_cast<int>(tx), count, plane,
                              channels);
            }
    return ImageStatus::success();
}

}  // namespace

// Looks at tags only and decodes nothing. Absent tags count as 1-bit unsigned black-is-zero, which
// yields false. Signed samples of the ordinary widths also yield false, as does 8-bit CMYK.
bool tiffNeedsSampleReader(TIFF* tiff) {
    std::uint16_t bits = 1, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    if (format == SAMPLEFORMAT_IEEEFP) return true;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) return true;
    return photometric == PHOTOMETRIC_SEPARATED && bits == 16;
}

ImageStatus tiffReadSamples(TIFF* tiff, QImage& stored, bool alpha, bool associatedAlpha,
                            const QString& libtiffError) {
    std::uint16_t bits = 1, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_MINISBLACK,
                  samples = 1, planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet);
    // Without a photometric tag the sample count decides: three or more samples are taken as RGB,
    // fewer as grey.
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;

    Layout l;
    l.width = stored.width();
    l.height = stored.height();
    l.samples = samples;
    l.planar = planar == PLANARCONFIG_SEPARATE;
    l.format.bits = bits;
    l.format.kind = format == SAMPLEFORMAT_IEEEFP ? SampleKind::Float
                    : format == SAMPLEFORMAT_INT  ? SampleKind::Signed
                                                  : SampleKind::Unsigned;
    // Integer widths from 33 to 63 are refused, as are floats of any width without a case in
    // floatAt.
    if (l.format.kind == SampleKind::Float ? (bits != 16 && bits != 32 && bits != 64)
                                           : (bits < 1 || bits > 64 || (bits > 32 && bits != 64)))
        return refuse(QStringLiteral("%1-bit samples").arg(bits));
    switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
            l.minIsWhite = true;
            [[fallthrough]];
        case PHOTOMETRIC_MINISBLACK:
            l.colours = 1;
            break;
        case PHOTOMETRIC_RGB:
            l.colours = 3;
            break;
        case PHOTOMETRIC_SEPARATED:
            if (inkSet != INKSET_CMYK) return refuse(QStringLiteral("inks other than CMYK"));
            l.colours = 4;
            break;
        default:
            return refuse(
                QStringLiteral("colour space %1 with %2-bit samples").arg(photometric).arg(bits));
    }
    l.used = l.colours + (alpha ? 1 : 0);
    // The alpha sample is expected straight after the colours. With too few samples, unpackRow
    // would take values from the next pixel and run past the end of the row.
    if (l.samples < l.used)
        return refuse(QStringLiteral("%1 samples per pixel for colour space %2")
                          .arg(l.samples)
                          .arg(photometric));

    const auto channelBytes = checkedProduct<std::size_t>({static_cast<std::uint64_t>(l.width),
                                                           static_cast<std::uint64_t>(l.height),
                                                           static_cast<std::uint64_t>(l.used)});
    if (!channelBytes)
        return ImageStatus::failure(ImageStatus::TooLarge,
                                    QStringLiteral("the picture is too large"));
    std::vector<std::uint8_t> channels;
    try {
        // The size comes from the picture's dimensions, so running out of memory is reported as a
        // status. A 4000 x 3000 RGBA picture takes 48,000,000 bytes here.
        channels.assign(*channelBytes, 0);
    } catch (const std::bad_alloc&) {
        return ImageStatus::failure(ImageStatus::NoMemory,
                                    QStringLiteral("no memory for the picture"));
    }
    const ImageStatus read = TIFFIsTiled(tiff) ? readTiles(tiff, l, channels, libtiffError)
                                               : readStrips(tiff, l, channels, libtiffError);
    if (!read) return read;

    const std::uint8_t* from = channels.data();
    for (int y = 0; y < l.height; ++y) {
        auto* to = reinterpret_cast<QRgb*>(stored.scanLine(y));
        for (int x = 0; x < l.width; ++x, from += l.used) {
            int v[4] = {from[0], 0, 0, 0};
            for (int c = 1; c < l.colours; ++c) v[c] = from[c];
            const int a = alpha ? from[l.colours] : 255;
            // Divides the stored colour by alpha with rounding: 64 at alpha 128 becomes (64 * 255
            // + 64) / 128 = 128. Alpha 0 would divide by zero and gives 0; a colour larger than
            // its alpha is capped at 255. This precedes the grey inversion and the CMYK
            // conversion, since the stored values are what alpha was multiplied into.
            if (alpha && associatedAlpha)
                for (int c = 0; c < l.colours; ++c)
                    v[c] = a == 0 ? 0 : std::min(255, (v[c] * 255 + a / 2) / a);
            int r = v[0], g = v[0], b = v[0];
            if (l.colours == 1 && l.minIsWhite) r = g = b = 255 - v[0];
            if (l.colours == 3) g = v[1], b = v[2];
            if (l.colours == 4) {
                // 255 means full ink, so each channel is the light left by its ink times the light
                // left by black. Cyan 100 with black 55 gives red 155 * 200 / 255 = 121.
                const int k = 255 - v[3];
                r = (255 - v[0]) * k / 255;
                g = (255 - v[1]) * k / 255;
                b = (255 - v[2]) * k / 255;
            }
            to[x] = qRgba(r, g, b, a);
        }
    }
    return ImageStatus::success();
}

}  // namespace qv::detail
