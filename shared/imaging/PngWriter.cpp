#include "imaging/PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include "platform/CheckedArithmetic.h"

namespace qv::detail {
namespace {

void putBe32(QByteArray& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
    out.append(b, 4);
}

// Appends a chunk: length, type, data, CRC of type and data.
void chunk(QByteArray& out, const char type[4], const char* data, qsizetype size) {
    putBe32(out, static_cast<std::uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(data, size);
    const auto* crcFrom = reinterpret_cast<const unsigned char*>(out.constData() + start);
    putBe32(out, crc32_gzip_refl(0, crcFrom, static_cast<std::uint64_t>(size + 4)));
}

// Rows to filter at a time: about a megabyte, so the filtered copy stays small.
constexpr std::size_t kChunkBytes = 1u << 20;

// ISA-L's level-1 deflate body (its assembly, isal_deflate_icf_body_hash_hist_*)
// files the third byte of a stream under a hash of a register it never loads
// on its first-byte path, which holds the isal_zstream's address. The match
// choices, and so the bytes, then depend on where the stream object lies: one
// picture in a few dozen came out different from run to run. The body takes
// that path only while the stream has no match history, and the finish step
// sets up the history correctly. So the first bytes go alone, with a sync
// flush, in a piece too short for the body (at most its 16 bytes of input
// padding) and long enough for the finish step to start the history.
constexpr std::uint32_t kHistoryStartBytes = 16;

bool startHistory(isal_zstream& stream) {
    stream.flush = SYNC_FLUSH;
    for (int call = 0;
         call < 4 && (stream.avail_in > 0 || stream.internal_state.state != ZSTATE_NEW_HDR);
         ++call) {
        if (isal_deflate(&stream) != COMP_OK || stream.avail_out == 0) return false;
    }
    return stream.avail_in == 0 && stream.internal_state.state == ZSTATE_NEW_HDR &&
           stream.internal_state.has_hist != IGZIP_NO_HIST;
}

}  // namespace

QByteArray encodePng(const QImage& image) {
    const bool rgb = image.format() == QImage::Format_RGB32;
    const bool indexed = image.format() == QImage::Format_Indexed8;
    if (image.isNull() || (!rgb && !indexed)) return {};
    const int width = image.width();
    const int height = image.height();
    const int pixelBytes = rgb ? 3 : 1;
    const auto rowBytes =
        checkedAdd<std::size_t>(std::size_t{1}, static_cast<std::size_t>(width) * pixelBytes);
    const auto rawBytes = rowBytes
                              ? checkedMul<std::size_t>(*rowBytes, static_cast<std::size_t>(height))
                              : std::nullopt;
    if (!rawBytes || *rawBytes > (std::size_t{1} << 34)) return {};

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putBe32(header, static_cast<std::uint32_t>(width));
    putBe32(header, static_cast<std::uint32_t>(height));
    header.append(static_cast<char>(8));            // bit depth
    header.append(static_cast<char>(rgb ? 2 : 3));  // colour type: RGB or palette
    header.append("\0\0\0", 3);                     // deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", header.constData(), header.size());
    if (indexed) {
        const QVector<QRgb> table = image.colorTable();
        const int colours =
            static_cast<int>(std::min<qsizetype>(std::max<qsizetype>(table.size(), 1), 256));
        QByteArray palette, alpha;
        bool anyAlpha = false;
        for (int i = 0; i < colours; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            palette.append(static_cast<char>(qRed(c)))
                .append(static_cast<char>(qGreen(c)))
                .append(static_cast<char>(qBlue(c)));
            alpha.append(static_cast<char>(qAlpha(c)));
            anyAlpha = anyAlpha || qAlpha(c) != 255;
        }
        chunk(out, "PLTE", palette.constData(), palette.size());
        if (anyAlpha) chunk(out, "tRNS", alpha.constData(), alpha.size());
    }
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray phys;
        putBe32(phys, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        putBe32(phys, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        phys.append(static_cast<char>(1));  // metres
        chunk(out, "pHYs", phys.constData(), phys.size());
    }

    // IDAT: its length is patched once the stream is complete.
    const qsizetype idatAt = out.size();
    putBe32(out, 0);
    out.append("IDAT", 4);
    const qsizetype dataAt = out.size();
    // Level 1 stays close to the raw size; room for the worst case is kept.
    const std::size_t room = *rawBytes + *rawBytes / 100 + 1024;
    out.resize(dataAt + static_cast<qsizetype>(room));

    isal_zstream stream;
    isal_deflate_init(&stream);
    std::vector<std::uint8_t> levelBuffer(ISAL_DEF_LVL1_DEFAULT);
    stream.level = 1;
    stream.level_buf = levelBuffer.data();
    stream.level_buf_size = static_cast<std::uint32_t>(levelBuffer.size());
    stream.gzip_flag = IGZIP_ZLIB;
    stream.next_out = reinterpret_cast<std::uint8_t*>(out.data() + dataAt);
    stream.avail_out = static_cast<std::uint32_t>(std::min<std::size_t>(room, UINT32_MAX));

    const int rowsPerChunk = static_cast<int>(std::max<std::size_t>(1, kChunkBytes / *rowBytes));
    std::vector<std::uint8_t> filtered(static_cast<std::size_t>(rowsPerChunk) * *rowBytes);
    for (int y0 = 0; y0 < height; y0 += rowsPerChunk) {
        const int rows = std::min(rowsPerChunk, height - y0);
        std::uint8_t* to = filtered.data();
        for (int y = y0; y < y0 + rows; ++y) {
            const uchar* line = image.constScanLine(y);
            if (rgb) {
                // Sub filter: each byte less the same channel of the pixel to its left.
                *to++ = 1;
                const auto* px = reinterpret_cast<const QRgb*>(line);
                std::uint8_t pr = 0, pg = 0, pb = 0;
                for (int x = 0; x < width; ++x) {
                    const QRgb p = px[x];
                    const auto r = static_cast<std::uint8_t>(p >> 16),
                               g = static_cast<std::uint8_t>(p >> 8),
                               b = static_cast<std::uint8_t>(p);
                    to[0] = static_cast<std::uint8_t>(r - pr);
                    to[1] = static_cast<std::uint8_t>(g - pg);
                    to[2] = static_cast<std::uint8_t>(b - pb);
                    to += 3;
                    pr = r;
                    pg = g;
                    pb = b;
                }
            } else {
                *to++ = 0;  // palette indices compress best unfiltered
                std::memcpy(to, line, static_cast<std::size_t>(width));
                to += width;
            }
        }
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<std::uint32_t>(to - filtered.data());
        if (y0 == 0 && stream.avail_in > kHistoryStartBytes) {
            const std::uint32_t all = stream.avail_in;
            stream.avail_in = kHistoryStartBytes;
            if (!startHistory(stream)) return {};
            stream.avail_in = all - kHistoryStartBytes;
        }
        stream.end_of_stream = y0 + rows >= height ? 1 : 0;
        stream.flush = NO_FLUSH;
        while (stream.avail_in > 0 ||
               (stream.end_of_stream && stream.internal_state.state != ZSTATE_END)) {
            if (isal_deflate(&stream) != COMP_OK || stream.avail_out == 0) return {};
        }
    }
    if (stream.total_out > 0x7FFFFFFFu) return {};  // past a chunk's largest length
    const qsizetype dataSize = static_cast<qsizetype>(stream.total_out);
    out.resize(dataAt + dataSize);
    const char lengthBytes[4] = {static_cast<char>(dataSize >> 24),
                                 static_cast<char>(dataSize >> 16),
                                 static_cast<char>(dataSize >> 8), static_cast<char>(dataSize)};
    std::memcpy(out.data() + idatAt, lengthBytes, 4);
    putBe32(out,
            crc32_gzip_refl(0, reinterpret_cast<const unsigned char*>(out.constData() + idatAt + 4),
                            static_cast<std::uint64_t>(dataSize + 4)));
    chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace qv::detail
