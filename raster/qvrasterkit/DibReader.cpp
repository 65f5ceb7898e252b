/*
 * Reads a BMP stream into one movable memory block holding header, colour table and pixels in that
 * order. read() has readInfo check the headers and build the first two parts, then moves to the
 * pixels, enlarges the block and fills in the rest. Both steps share the source's read position,
 * so their order matters. Old 12-byte headers and top-down pictures are converted on the way, so
 * the resulting block has a 40-byte header and a positive height. looksLikeBmp stands apart and
 * only tests the leading fields.
 */
#include "DibReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "DibLayout.h"
#include "RasterFailure.h"
#include "platformui/WaitCursor.h"

namespace qv::rasterkit {

namespace {

constexpr const char* kReadDib = "ReadDIB";
constexpr const char* kReadDibInfo = "ReadDIBInfo";

// Each run-length coding is accepted only with its own depth, so 4-bit coding in an 8-bit picture
// is refused.
bool supportedKind(int bits, std::uint32_t compression) {
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
    return compression == BI_RGB || (compression == BI_RLE8 && bits == 8) ||
           (compression == BI_RLE4 && bits == 4);
}

}  // namespace

// Carries the results of readInfo over to read(). It owns the block until read() releases it, so
// an early return frees the memory.
struct DibReader::Info {
    GlobalMemory block;       // header and colour table
    BitmapInfoHeader header;  // 40-byte form, height made positive
    std::uint32_t colours = 0;
    std::uint32_t bitsOffset = 0;  // from the file header, 0 when unset
    bool topDown = false;
};

// On success the block holds header and table, and the source stands just behind the table, which
// is where the pixels are taken from if the file gives no offset.
bool DibReader::readInfo(Info& info) {
    std::uint8_t fileHeader[kFileHeaderSize];
    if (source_.read(fileHeader, sizeof fileHeader) != sizeof fileHeader) {
        fail(kReadDibInfo, "Fehler beim Lesen des BMP-Dateikopfs!");
        return false;
    }
    if (loadU16(fileHeader) != kBmpMagic) {
        fail(kReadDibInfo, "Keine gültige BMP-Datei!");
        return false;
    }
    info.bitsOffset = loadU32(fileHeader + 10);

    std::uint8_t raw[kInfoHeaderSize] = {};
    // The size field is read alone first, because it decides whether 36 or 8 more bytes belong to
    // the header.
    if (source_.read(raw, 4) != 4) {
        fail(kReadDibInfo, "Fehler beim Lesen des DIB-Informationsblocks!");
        return false;
    }
    const std::uint32_t headerSize = loadU32(raw);
    if (headerSize != kInfoHeaderSize && headerSize != kCoreHeaderSize) {
        fail(kReadDibInfo, "Unbekanntes DIB-Format!");
        return false;
    }
    // A core header needs its own 12 bytes only, even in a file shorter than 54 bytes.
    if (source_.read(raw + 4, headerSize - 4) != headerSize - 4) {
        fail(kReadDibInfo, "Fehler beim Lesen des DIB-Informationsblocks!");
        return false;
    }
    const bool core = headerSize == kCoreHeaderSize;
    BitmapInfoHeader& h = info.header;
    if (core) {
        h = BitmapInfoHeader{};
        // Sizes in the short header are unsigned 16-bit values, so such a picture is never
        // top-down. Compression and colour count keep their zero defaults, and the table size then
        // follows from the depth.
        h.biWidth = loadU16(raw + 4);
        h.biHeight = loadU16(raw + 6);
        h.biPlanes = loadU16(raw + 8);
        h.biBitCount = loadU16(raw + 10);
        h.biXPelsPerMeter = kDefaultPelsPerMeter;
        h.biYPelsPerMeter = kDefaultPelsPerMeter;
    } else {
        h = loadHeader(raw);
    }
    if (!supportedKind(h.biBitCount, h.biCompression)) {
        fail(kReadDibInfo, "Unbekanntes DIB-Format!");
        return false;
    }
    // Top-down pictures (negative height) are turned over after reading;
    // compressed ones cannot be stored that way.
    info.topDown = h.biHeight < 0;
    // Negating the lowest 32-bit height would overflow an int, hence 64 bits. Such a height then
    // fails the size limit, since rows take at least 4 bytes, so the cast back below fits.
    const std::int64_t height = info.topDown ? -std::int64_t{h.biHeight} : h.biHeight;
    const auto bytes = imageBytes(h.biWidth, height, h.biBitCount);
    if (h.biWidth <= 0 || height <= 0 || (info.topDown && h.biCompression != BI_RGB) || !bytes ||
        *bytes > maxPixelBytes_) {
        fail(kReadDibInfo, "Keine gültige BMP-Datei!");
        return false;
    }
    h.biHeight = static_cast<std::int32_t>(height);
    // For uncompressed pixels the file's own size is replaced by the computed one. A compressed
    // size is kept if given; otherwise the unpacked size stands in until read() limits it to what
    // is left in the file.
    if (h.biSizeImage == 0 || h.biCompression == BI_RGB)
        h.biSizeImage = static_cast<std::uint32_t>(*bytes);
    info.colours = colourCount(h);
    std::uint64_t skippedTable = 0;
    if (h.biBitCount == 24 && info.colours > kMaxColours) {
        // A colour table before true-colour pixels only hints at a palette for
        // displays; one longer than any palette is skipped, and the block holds none.
        skippedTable = (core ? 3u : 4u) * std::uint64_t{info.colours};
        info.colours = 0;
    }
    if (info.colours > kMaxColours) {
        fail(kReadDibInfo, "Keine gültige BMP-Datei!");
        return false;
    }
    h.biClrUsed = info.colours;

    const std::size_t tableBytes = 4 * std::size_t{info.colours};
    // GHND supplies zeroed memory, on which the handling of a short colour table below depends.
    info.block = GlobalMemory::allocate(kInfoHeaderSize + tableBytes, GHND);
    if (!info.block) {
        fail(kReadDibInfo, kNoMemory);
        return false;
    }
    // The lock ends with this method, so the block is unlocked again when read() resizes it.
    GlobalLockGuard lock(info.block.get());
    storeHeader(lock.data(), h);
    std::uint8_t* table = lock.data() + kInfoHeaderSize;
    // A short colour table leaves the missing entries black.
    if (core) {
        source_.read(table, 3 * std::size_t{info.colours});
        // Widen the three-byte entries in place, last entry first.
        for (std::uint32_t i = info.colours; i-- > 0;) {
            // Going backwards keeps unread entries intact: entry 1 moves from bytes 3-5 to 4-6
            // before entry 0 clears byte 3. The two ranges can overlap, which calls for memmove.
            std::memmove(table + 4 * i, table + 3 * i, 3);
            table[4 * i + 3] = 0;
        }
    } else {
        source_.read(table, tableBytes);
    }
    // Matters when the file gives no pixel offset, because reading then goes on from here.
    if (skippedTable) source_.seek(source_.position() + skippedTable);
    return true;
}

// Returns a block that the caller owns, or nullptr. When the headers are at fault, this report
// follows the more exact one from readInfo.
HDIB DibReader::read() {
    Info info;
    if (!readInfo(info)) {
        fail(kReadDib, "Fehler beim Lesen der BMP-Datei!");
        return nullptr;
    }
    if (info.bitsOffset != 0) source_.seek(info.bitsOffset);

    BitmapInfoHeader& h = info.header;
    std::size_t pixelBytes = h.biSizeImage;
    if (h.biCompression != BI_RGB) {
        // The stream cannot be longer than what the file still holds.
        pixelBytes =
            static_cast<std::size_t>(std::min<std::uint64_t>(pixelBytes, source_.remaining()));
        // The stored header has to name the shortened length, as layoutOf uses it to bound the
        // stream.
        h.biSizeImage = static_cast<std::uint32_t>(pixelBytes);
    } else if (pixelBytes > source_.remaining() + kShortReadAllowance) {
        // Uncompressed pixels may fall short by up to kShortReadAllowance bytes. Testing this
        // before the block grows spares a large allocation for a small file that claims a huge
        // picture.
        fail(kReadDib, "Fehler beim Lesen der BMP-Datei!");
        return nullptr;
    }
    const std::size_t offset = kInfoHeaderSize + 4 * std::size_t{info.colours};
    // Grown without zeroing: only what the file does not supply is cleared.
    HGLOBAL grown = GlobalReAlloc(info.block.get(), offset + pixelBytes, GMEM_MOVEABLE);
    // A failed GlobalReAlloc leaves the old block valid, and info still owns and frees it.
    if (!grown) {
        fail(kReadDib, kNoMemory);
        return nullptr;
    }
    // The old handle was used up by the reallocation, so it is let go first; reset alone would
    // free it.
    info.block.release();
    info.block.reset(grown);

    // The address is taken only now, because growing a movable block may have moved it.
    GlobalLockGuard lock(info.block.get());
    storeHeader(lock.data(), h);
    std::uint8_t* pixels = lock.data() + offset;
    {
        WaitCursor wait;
        const std::size_t got = source_.read(pixels, pixelBytes);
        // Clears the tail the file did not supply, which would otherwise hold leftover memory
        // contents.
        if (got < pixelBytes) std::memset(pixels + got, 0, pixelBytes - got);
    }
    if (info.topDown) {
        // The stride has a value here, since readInfo already computed the image size from the
        // same width and depth.
        const std::size_t stride = *rowStride(h.biWidth, h.biBitCount);
        std::vector<std::uint8_t> swap(stride);
        // Rows are swapped from the outside inwards: with 5 rows, 0 and 4 then 1 and 3 change
        // places, and the middle one stays.
        for (std::int32_t top = 0, bottom = h.biHeight - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = pixels + stride * std::size_t(top);
            std::uint8_t* b = pixels + stride * std::size_t(bottom);
            std::memcpy(swap.data(), a, stride);
            std::memcpy(a, b, stride);
            std::memcpy(b, swap.data(), stride);
        }
    }
    return info.block.release();
}

bool looksLikeBmp(ByteSource& source) {
    std::uint8_t fileHeader[kFileHeaderSize];
    std::uint8_t infoHeader[kInfoHeaderSize];
    if (source.read(fileHeader, sizeof fileHeader) != sizeof fileHeader) return false;
    if (loadU16(fileHeader) != kBmpMagic) return false;
    // All 40 bytes are asked for even though only the size field is used, so a file below 54 bytes
    // is turned down whichever header it has.
    if (source.read(infoHeader, sizeof infoHeader) != sizeof infoHeader) return false;
    const std::uint32_t size = loadU32(infoHeader);
    return size == kInfoHeaderSize || size == kCoreHeaderSize;
}

}  // namespace qv::rasterkit
