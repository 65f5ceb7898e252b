/*
 * Turns a TIFF held in memory into a DIB block of a 40-byte header, a colour table and bottom-up
 * rows. read() gathers the first directory into Tags, refuses what it cannot convert, sizes and
 * fills the block, and leaves the pixels to decodeStrips(), which relies on those checks.
 * Directory values are fetched through Input, which yields 0 outside the file, so a damaged offset
 * shows up as a missing or zero value. Failures are told through messages_ and end in a null
 * handle.
 */
#include "TiffReader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "PackBits.h"
#include "platform/CheckedArithmetic.h"

namespace qv::tiff {

namespace {

// Default for RowsPerStrip, meaning that the whole picture is a single strip.
constexpr std::uint32_t kOneStrip = 0xFFFFFFFFu;
// Field type of 16-bit values; values of other types are read as 32 bits where both widths are
// possible.
constexpr std::uint16_t kShort = 3;

void put16(std::uint8_t* p, std::uint16_t v) {
    std::memcpy(p, &v, 2);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}

// Pixels per metre from a resolution rational and the unit.
std::int32_t pixelsPerMetre(double value, int unit) {
    double perMetre;
    // Unit 3 counts pixels per centimetre.
    if (unit == 3) {
        perMetre = value * 100;
    } else if (unit == 2 || value != 0) {
        // Pixels per inch: 300 become 300 / 2.54 * 100, cut to 11811 per metre. A nonzero value
        // with an unknown unit is treated the same way.
        perMetre = value / 2.54 * 100;
    } else {
        // Reached only with a value of 0 and a unit other than 2 or 3; a zero in inches or
        // centimetres stays 0.
        return 2953;
    }
    // Written as a negation so that NaN is caught too. Casting a value beyond the 32-bit range
    // would be undefined.
    if (!(perMetre >= 0) || perMetre > 2147483647.0) return 0;
    return static_cast<std::int32_t>(perMetre);
}

}  // namespace

// The file in memory, read in its byte order; every read is bounded.
class TiffReader::Input {
public:
    Input(std::span<const std::uint8_t> data, bool bigEndian) : data_(data), big_(bigEndian) {}
    std::size_t size() const { return data_.size(); }
    // Subtracts from the size instead of adding offset and bytes, which could wrap. In a file of
    // 100 bytes, 4 bytes at 98 fail because 4 > 2.
    bool has(std::uint64_t offset, std::uint64_t bytes) const {
        return offset <= data_.size() && bytes <= data_.size() - offset;
    }
    std::uint16_t u16(std::uint64_t at) const {
        // A 0 may be a real value or a place outside the file; callers that must tell the two
        // apart ask has() first.
        if (!has(at, 2)) return 0;
        const std::uint8_t* p = data_.data() + at;
        return big_ ? static_cast<std::uint16_t>(p[0] << 8 | p[1])
                    : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
    }
    std::uint32_t u32(std::uint64_t at) const {
        if (!has(at, 4)) return 0;
        const std::uint8_t* p = data_.data() + at;
        return big_ ? (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                       std::uint32_t{p[2]} << 8 | p[3])
                    : (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                       std::uint32_t{p[1]} << 8 | p[0]);
    }
    // The part of [offset, offset + bytes) that lies in the file.
    std::span<const std::uint8_t> clipped(std::uint64_t offset, std::uint64_t bytes) const {
        // A range that runs past the end is shortened, not refused: 20 bytes at 90 in a file of
        // 100 give 10.
        if (offset >= data_.size()) return {};
        return data_.subspan(
            static_cast<std::size_t>(offset),
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes, data_.size() - offset)));
    }

private:
    std::span<const std::uint8_t> data_;
    bool big_;
};

// The tag values of the first directory (defaults where a tag is absent).
struct TiffReader::Tags {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitsPerSample = 1;
    int compression = 1;
    int photometric = 0;
    int fillOrder = 1;
    int samplesPerPixel = 1;
    std::uint32_t rowsPerStrip = kOneStrip;
    int planar = 1;
    int resolutionUnit = 2;
    int predictor = 1;
    int extraSamples = 0;
    std::uint32_t tileWidth = 0, tileLength = 0;
    double xResolution = 0, yResolution = 0;
    // Strip arrays: where their values stand, how many, and their width.
    bool haveOffsets = false, haveCounts = false;
    // These are places in the file, not the values; decodeStrips() fetches the values strip by
    // strip, so a large count in the directory costs no memory.
    std::uint64_t offsetsAt = 0, countsAt = 0;
    std::uint32_t offsetsCount = 0, countsCount = 0;
    bool offsetsShort = false, countsShort = false;
    bool haveColorMap = false;
    std::uint64_t colorMapAt = 0;
    std::uint32_t colorMapCount = 0;
};

HDIB TiffReader::read(std::span<const std::uint8_t> file) {
    bool big;
    if (file.size() >= 2 && file[0] == 'I' && file[1] == 'I') {
        big = false;
    } else if (file.size() >= 2 && file[0] == 'M' && file[1] == 'M') {
        big = true;
    } else {
        messages_.warn("Falsche Byte-Reihenfolge!\nKeine TIFF-Datei!");
        return nullptr;
    }
    const Input in(file, big);
    if (!in.has(2, 2) || in.u16(2) != 42) {
        messages_.warn("Falsche TIFF-Kennung!");
        return nullptr;
    }
    // A file of fewer than 8 bytes also ends here, since u32() then gives 0.
    const std::uint32_t ifd = in.u32(4);
    if (ifd == 0) {
        messages_.warn("Kein IFD-Eintrag!");
        return nullptr;
    }

    Tags tags;
    // An offset beyond the file gives 0 entries, and the absent strip tags are reported after the
    // loop.
    const std::uint32_t entries = in.u16(ifd);
    for (std::uint32_t e = 0; e < entries; ++e) {
        // Entries of 12 bytes follow the 2-byte count: with the directory at 8, the second one
        // stands at 22. The sum is made in 64 bits, as an offset near 2^32 would wrap.
        const std::uint64_t at = std::uint64_t{ifd} + 2 + 12 * std::uint64_t{e};
        if (!in.has(at, 12)) break;  // a directory cut off by the end of the file
        const std::uint16_t tag = in.u16(at);
        const std::uint16_t type = in.u16(at + 2);
        const std::uint32_t count = in.u32(at + 4);
        const std::uint64_t field = at + 8;
        // A 16-bit value fills only the first two bytes of the field. Read as 32 bits in a
        // big-endian file, 640 would come out as 640 * 65536.
        const std::uint32_t shortOrLong = type == kShort ? in.u16(field) : in.u32(field);
        const std::uint16_t first16 = in.u16(field);
        // Where an array of values stands: in the entry when it fits, else at the offset.
        auto valuesAt = [&](std::size_t bytesEach) -> std::uint64_t {
            // Two 16-bit values fit the 4-byte field and stand in it; three need 6 bytes, so the
            // field then holds their offset.
            return std::uint64_t{count} * bytesEach <= 4 ? field : in.u32(field);
        };
        switch (tag) {
            case 256:
                tags.width = shortOrLong;
                break;
            case 257:
                tags.height = shortOrLong;
                break;
            case 258:
                if (count <= 1) {
                    tags.bitsPerSample = first16;
                } else {
                    const std::uint64_t v = valuesAt(2);
                    // Of several samples only 8, 8, 8 is accepted. Other depths become 0, which
                    // matches no colour model below.
                    tags.bitsPerSample = (count >= 3 && in.has(v, 6) && in.u16(v) == 8 &&
                                          in.u16(v + 2) == 8 && in.u16(v + 4) == 8)
                                             ? 8
                                             : 0;
                }
                break;
            case 259:
                tags.compression = first16;
                break;
            case 262:
                tags.photometric = first16;
                break;
            case 266:
                tags.fillOrder = first16;
                break;
            case 273:
                tags.haveOffsets = true;
                tags.offsetsShort = type == kShort;
                tags.offsetsCount = count;
                tags.offsetsAt = valuesAt(tags.offsetsShort ? 2 : 4);
                break;
            case 277:
                tags.samplesPerPixel = first16;
                break;
            case 278:
                tags.rowsPerStrip = shortOrLong;
                break;
            case 279:
                tags.haveCounts = true;
                tags.countsShort = type == kShort;
                tags.countsCount = count;
                tags.countsAt = valuesAt(tags.countsShort ? 2 : 4);
                break;
            case 282:
            case 283: {
                const std::uint32_t offset = in.u32(field);
                // A rational is a numerator followed by a denominator. A zero denominator gives 0,
                // the same as an absent tag.
                const std::uint32_t num = in.u32(offset), den = in.u32(std::uint64_t{offset} + 4);
                const double value =
                    den != 0 ? static_cast<double>(num) / static_cast<double>(den) : 0.0;
                (tag == 282 ? tags.xResolution : tags.yResolution) = value;
                break;
            }
            case 284:
                tags.planar = first16;
                break;
            case 296:
                tags.resolutionUnit = first16;
                break;
            case 317:
                tags.predictor = first16;
                break;
            case 320:
                tags.haveColorMap = true;
                tags.colorMapCount = count;
                tags.colorMapAt = valuesAt(2);
                break;
            case 322:
                tags.tileWidth = shortOrLong;
                break;
            case 323:
                tags.tileLength = shortOrLong;
                break;
            case 338:
                tags.extraSamples = first16;
                break;
            default:
                break;
        }
    }

    if (!tags.haveOffsets || !tags.haveCounts) {
        messages_.warn("TIFF-Datenbereich ist nicht vorhanden!");
        return nullptr;
    }
    bool refused = false;
    // Reports without returning, so a file with several unsupported features names each of them
    // before read() gives up.
    auto refuse = [&](const char* text) {
        messages_.warn(text);
        refused = true;
    };
    if (tags.compression == 3) refuse("Gruppe 3 Fax-Format wird nicht unterstützt!");
    if (tags.compression == 4) refuse("Gruppe 4 Fax-Format wird nicht unterstützt!");
    if (tags.compression == 6) refuse("JPEG-Format wird nicht unterstützt!");
    if (tags.fillOrder != 1) refuse("Dieser Datenaufbau (Fillorder != 1) wird nicht unterstützt!");
    if (tags.planar != 1) refuse("Die Aufteilung in Farbebenen wird nicht unterstützt!");
    if (tags.extraSamples != 0) refuse("ExtraSamples werden nicht unterstützt!");
    // Differences are undone byte by byte in decodeStrips(), which fits samples of 8 bits only.
    if (tags.predictor != 1 && tags.bitsPerSample != 8)
        refuse("Predictor wird für dieses Farbformat nicht unterstützt!");
    if (tags.tileWidth != 0 || tags.tileLength != 0 || tags.offsetsCount == 0)
        refuse("Dieser Bildaufbau (Tiled Image) wird nicht unterstützt!");
    if (refused) return nullptr;

    // The colour model decides the depth and the colour table.
    int depth = 0;
    const int bits = tags.bitsPerSample;
    const bool oneSample = tags.samplesPerPixel == 1;
    // 0 and 1 are grey scales starting at white or black, 2 is RGB and 3 uses a palette. A
    // combination not accepted here leaves depth at 0 and is refused after the switch.
    switch (tags.photometric) {
        case 0:
        case 1:
            if (oneSample && (bits == 1 || bits == 4 || bits == 8)) depth = bits;
            break;
        case 2:
            if (tags.samplesPerPixel == 3 && bits == 8) depth = 24;
            break;
        case 3:
            // The map has three blocks of 2^bits 16-bit values: at 8 bits 768 values in 1536
            // bytes. All must lie in the file, as the table is later filled without further
            // checks.
            if (oneSample && (bits == 4 || bits == 8) && tags.haveColorMap &&
                tags.colorMapCount >= 3u << bits && in.has(tags.colorMapAt, 6u << bits))
                depth = bits;
            break;
        case 4:
            messages_.warn("Transparenzmasken-Farbformat wird nicht unterstützt!");
            return nullptr;
        case 5:
            messages_.warn("CMYK-Farbformat wird nicht unterstützt!");
            return nullptr;
        case 6:
            messages_.warn("YCbCr-Farbformat wird nicht unterstützt!");
            return nullptr;
        case 8:
            messages_.warn("CIE L*a*b*-Farbformat wird nicht unterstützt!");
            return nullptr;
        default:
            break;
    }
    if (depth == 0) {
        messages_.warn("Falsches Farbformat in der TIFF-Datei!");
        return nullptr;
    }

    const std::uint64_t colours = depth < 24 ? (1u << depth) : 0;
    const auto rowBits = checkedMul<std::uint64_t>(tags.width, depth);
    // Rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits and take 32 bytes. The 0 after
    // a failed multiplication is only a placeholder, since rowBits itself is tested below.
    const std::uint64_t stride = rowBits ? (*rowBits + 31) / 32 * 4 : 0;
    const auto pixelBytes = checkedMul<std::uint64_t>(stride, tags.height);
    const auto dibBytes =
        pixelBytes ? checkedAdd<std::uint64_t>(*pixelBytes, 4 * colours + 40) : std::nullopt;
    // Width and height must fit the signed header fields, and maxDibBytes_ limits the whole block
    // before anything is allocated.
    if (!rowBits || !dibBytes || tags.width > 0x7FFFFFFF || tags.height > 0x7FFFFFFF ||
        *dibBytes > maxDibBytes_) {
        messages_.warn("Zu wenig Speicher für DIB vorhanden!");
        return nullptr;
    }
    const std::uint64_t imageBytes = *pixelBytes;
    GlobalMemory dibBlock = GlobalMemory::allocate(static_cast<std::size_t>(*dibBytes));
    // Declared after dibBlock, so on every return the lock is given up before the block can be
    // freed.
    GlobalLockGuard lock(dibBlock.get());
    if (!lock) {
        messages_.warn("Zu wenig Speicher für DIB vorhanden!");
        return nullptr;
    }
    std::uint8_t* dib = lock.data();
    put32(dib + 0, 40);
    put32(dib + 4, tags.width);
    // The height is stored positive, which means bottom-up rows; decodeStrips() places them
    // accordingly.
    put32(dib + 8, tags.height);
    put16(dib + 12, 1);
    put16(dib + 14, static_cast<std::uint16_t>(depth));
    put32(dib + 16, 0);
    put32(dib + 20, static_cast<std::uint32_t>(imageBytes));
    put32(dib + 24,
          static_cast<std::uint32_t>(pixelsPerMetre(tags.xResolution, tags.resolutionUnit)));
    put32(dib + 28,
          static_cast<std::uint32_t>(pixelsPerMetre(tags.yResolution, tags.resolutionUnit)));
    put32(dib + 32, static_cast<std::uint32_t>(colours));
    put32(dib + 36, 0);
    std::uint8_t* table = dib + 40;
    if (tags.photometric == 3) {
        for (std::uint64_t i = 0; i < colours; ++i) {
            // The map lists all reds, then all greens, then all blues, while a DIB entry is blue,
            // green, red. The high byte of each 16-bit value is kept, so 65535 becomes 255.
            table[4 * i + 2] = static_cast<std::uint8_t>(in.u16(tags.colorMapAt + 2 * i) >> 8);
            table[4 * i + 1] =
                static_cast<std::uint8_t>(in.u16(tags.colorMapAt + 2 * (i + colours)) >> 8);
            table[4 * i + 0] =
                static_cast<std::uint8_t>(in.u16(tags.colorMapAt + 2 * (i + 2 * colours)) >> 8);
        }
    } else if (depth < 24) {
        // Spreads the indices over 0 to 255: 1 * 255, 15 * 17 and 255 * 1 all reach white.
        // Photometric 0 counts backwards, so at 4 bits index 0 becomes 15 * 17 = 255.
        const unsigned step = depth == 1 ? 255 : depth == 4 ? 17 : 1;
        for (std::uint64_t i = 0; i < colours; ++i) {
            const auto grey =
                static_cast<std::uint8_t>((tags.photometric == 0 ? (colours - 1 - i) : i) * step);
            table[4 * i + 0] = table[4 * i + 1] = table[4 * i + 2] = grey;
        }
    }

    // decodeStrips() may already have named the cause; this general message then follows it.
    if (!decodeStrips(in, tags, dib + 40 + 4 * colours, static_cast<std::size_t>(stride), depth)) {
        messages_.warn("Fehler beim Dekodieren der TIFF-Datei!");
        return nullptr;
    }
    // Hands the block to the caller. Until here dibBlock owns it and frees it on the early
    // returns.
    return dibBlock.release();
}

// Unpacks strip after strip and copies the rows to their places in the DIB. Invalid LZW data or a
// missing strip entry fails the picture, whereas a strip with too few bytes just leaves its
// remaining rows unwritten.
bool TiffReader::decodeStrips(const Input& in, const Tags& tags, std::uint8_t* pixels,
                              std::size_t stride, int depth) {
    const std::uint32_t height = tags.height;
    // A picture without pixels is no picture: refused rather than returned as an empty DIB.
    if (height == 0 || tags.width == 0) return false;
    // Rows in the file end on a full byte, those in the DIB on 4 bytes: 10 pixels at 1 bit take 2
    // bytes here and 4 in stride.
    const std::size_t rowBytes = (static_cast<std::size_t>(tags.width) * depth + 7) / 8;
    // Limiting this to the height keeps the buffer no larger than the picture needs, and replacing
    // 0 avoids a division by zero below.
    const std::uint32_t rowsPerStrip =
        (tags.rowsPerStrip == kOneStrip || tags.rowsPerStrip == 0 || tags.rowsPerStrip > height)
            ? height
            : tags.rowsPerStrip;
    // Rounded up: 100 rows in strips of 30 make 4 strips, the last with 10 rows.
    const std::uint32_t strips =
        static_cast<std::uint32_t>((std::uint64_t{height} + rowsPerStrip - 1) / rowsPerStrip);

    const int compression = tags.compression;
    // Accepted are 1 for uncompressed, 5 for LZW and 32773 for PackBits.
    if (compression != 1 && compression != 5 && compression != 32773) {
        messages_.warn(compression == 2 && depth == 1
                           ? "CCITT-Komprimierung wird nicht unterstützt!"
                           : "Unbekanntes Komprimierungsformat!");
        return false;
    }
    std::vector<std::uint8_t> buffer;
    // stride is at least rowBytes, so this holds every row of a strip and one more.
    const std::size_t capacity = stride * (std::size_t{rowsPerStrip} + 1);
    // Only PackBits needs this buffer: LZW output stays in the decoder, and uncompressed rows are
    // read straight from the file's bytes.
    if (compression == 32773) {
        try {
            buffer.assign(capacity, 0);
        } catch (const std::bad_alloc&) {
            messages_.warn("Zu wenig Speicher für die Dekomprimierung vorhanden!");
            return false;
        }
    }

    auto stripValue = [&](std::uint64_t at, bool isShort, std::uint32_t i, std::uint64_t& value) {
        const std::uint64_t where = at + std::uint64_t{i} * (isShort ? 2 : 4);
        if (!in.has(where, isShort ? 2 : 4)) return false;
        value = isShort ? in.u16(where) : in.u32(where);
        return true;
    };

    for (std::uint32_t s = 0; s < strips; ++s) {
        std::uint64_t offset = 0, bytes = 0;
        // Both arrays must have an entry for this strip. The counts are tested first, so no value
        // beyond the end of an array is taken for an offset or a length.
        if (s >= tags.offsetsCount || s >= tags.countsCount ||
            !stripValue(tags.offsetsAt, tags.offsetsShort, s, offset) ||
            !stripValue(tags.countsAt, tags.countsShort, s, bytes))
            return false;
        const auto data = in.clipped(offset, bytes);
        const std::uint8_t* rows = data.data();
        std::size_t available = data.size();
        if (compression == 5) {
            const auto result = lzw_->decode(data, capacity);
            if (!result.ok) return false;
            // Points into the decoder's own buffer, which the next decode() overwrites; the rows
            // are copied out before that.
            rows = lzw_->output();
            available = result.produced;
        } else if (compression == 32773) {
            // The buffer is not cleared between strips. Bytes left from an earlier one lie beyond
            // available and are never copied.
            available = PackBits::decode(data, buffer.data(), capacity);
            rows = buffer.data();
        }

        for (std::uint32_t j = 0; j < rowsPerStrip; ++j) {
            // Row number in the whole picture: strip 3 of 30 rows and j = 5 give row 95. The last
            // strip may hold fewer rows, so the loop stops at the height.
            const std::uint64_t r = std::uint64_t{s} * rowsPerStrip + j;
            if (r >= height) break;
            const std::size_t start = std::size_t{j} * rowBytes;
            if (start >= available) break;  // the rest of the strip stays zero
            // A row that is only partly there is copied as far as it goes.
            const std::size_t n = std::min(rowBytes, available - start);
            const std::uint8_t* src = rows + start;
            // TIFF rows run from the top, DIB rows from the bottom: of 100 rows, row 0 goes to
            // place 99.
            std::uint8_t* dst = pixels + stride * static_cast<std::size_t>(height - 1 - r);
            if (depth == 24) {
                // Swaps red and blue for the DIB, in whole pixels only; one or two bytes left over
                // from a cut-off row are dropped.
                const std::size_t whole = n / 3;
                for (std::size_t x = 0; x < whole; ++x) {
                    dst[3 * x + 0] = src[3 * x + 2];
                    dst[3 * x + 1] = src[3 * x + 1];
                    dst[3 * x + 2] = src[3 * x + 0];
                }
                // Each sample is stored as the difference from the same colour one pixel, or 3
                // bytes, earlier. Adding after the swap works because the colours keep that
                // distance, and the first pixel is stored in full.
                if (tags.predictor == 2)
                    for (std::size_t k = 3; k < 3 * whole; ++k)
                        dst[k] = static_cast<std::uint8_t>(dst[k] + dst[k - 3]);
            } else {
                std::memcpy(dst, src, n);
                // Running sum modulo 256: 10, 5, 250 become 10, 15, 9. It must go from left to
                // right, as each byte needs its finished neighbour.
                if (tags.predictor == 2 && depth == 8)
                    for (std::size_t k = 1; k < n; ++k)
                        dst[k] = static_cast<std::uint8_t>(dst[k] + dst[k - 1]);
            }
        }
    }
    return true;
}

}  // namespace qv::tiff
