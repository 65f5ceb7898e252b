#include "imaging/PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QIODevice>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include "imaging/PngRowFilter.h"

namespace qv::detail {
namespace {

// Filtered rows gathered before each call to the compressor (a piece), and
// the size of the IDAT chunks: large enough that calls, writes and the
// filtering thread of each piece cost next to nothing, small enough to stay
// in the processor's cache.
constexpr std::size_t kInputBytes = 512 * 1024;
constexpr std::size_t kChunkBytes = 256 * 1024;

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

void putBe32(std::uint8_t* to, std::uint32_t v) {
    to[0] = static_cast<std::uint8_t>(v >> 24);
    to[1] = static_cast<std::uint8_t>(v >> 16);
    to[2] = static_cast<std::uint8_t>(v >> 8);
    to[3] = static_cast<std::uint8_t>(v);
}

// Writes a chunk: length, type, data, CRC of type and data.
bool writeChunk(QIODevice& device, const char type[4], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    putBe32(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    std::uint32_t crc = crc32_gzip_refl(0, head + 4, 4);
    if (size > 0) crc = crc32_gzip_refl(crc, data, size);
    std::uint8_t tail[4];
    putBe32(tail, crc);
    return device.write(reinterpret_cast<const char*>(head), 8) == 8 &&
           (size == 0 || device.write(reinterpret_cast<const char*>(data),
                                      static_cast<qint64>(size)) == static_cast<qint64>(size)) &&
           device.write(reinterpret_cast<const char*>(tail), 4) == 4;
}

bool writeHeaderChunks(const QImage& image, QIODevice& device) {
    const bool rgb = image.format() == QImage::Format_RGB32;
    if (device.write("\x89PNG\r\n\x1a\n", 8) != 8) return false;
    std::uint8_t header[13];
    putBe32(header, static_cast<std::uint32_t>(image.width()));
    putBe32(header + 4, static_cast<std::uint32_t>(image.height()));
    header[8] = 8;                             // bit depth
    header[9] = rgb ? 2 : 3;                   // colour type: RGB or palette
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filtering, no interlace
    if (!writeChunk(device, "IHDR", header, sizeof header)) return false;
    if (!rgb) {
        const QVector<QRgb> table = image.colorTable();
        const int colours =
            static_cast<int>(std::min<qsizetype>(std::max<qsizetype>(table.size(), 1), 256));
        std::uint8_t palette[768], alpha[256];
        bool anyAlpha = false;
        for (int i = 0; i < colours; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            palette[3 * i] = static_cast<std::uint8_t>(qRed(c));
            palette[3 * i + 1] = static_cast<std::uint8_t>(qGreen(c));
            palette[3 * i + 2] = static_cast<std::uint8_t>(qBlue(c));
            alpha[i] = static_cast<std::uint8_t>(qAlpha(c));
            anyAlpha = anyAlpha || qAlpha(c) != 255;
        }
        if (!writeChunk(device, "PLTE", palette, 3 * static_cast<std::size_t>(colours)))
            return false;
        if (anyAlpha && !writeChunk(device, "tRNS", alpha, static_cast<std::size_t>(colours)))
            return false;
    }
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        std::uint8_t phys[9];
        putBe32(phys, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        putBe32(phys + 4, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        phys[8] = 1;  // metres
        if (!writeChunk(device, "pHYs", phys, sizeof phys)) return false;
    }
    return true;
}

// The image data: rows filtered into a reused buffer, compressed into a reused
// output buffer, each full output buffer written as one IDAT chunk.
class IdatWriter {
public:
    explicit IdatWriter(QIODevice& device)
        : device_(device), level_(ISAL_DEF_LVL1_DEFAULT), out_(kChunkBytes) {
        isal_deflate_init(&stream_);
        stream_.level = 1;
        stream_.level_buf = level_.data();
        stream_.level_buf_size = static_cast<std::uint32_t>(level_.size());
        stream_.gzip_flag = IGZIP_ZLIB;
        resetOutput();
    }

    // Compresses `size` bytes; `last` ends the stream.
    bool compress(std::uint8_t* data, std::size_t size, bool last) {
        stream_.next_in = data;
        stream_.avail_in = static_cast<std::uint32_t>(size);
        if (!started_) {
            started_ = true;
            if (size > kHistoryStartBytes) {
                stream_.avail_in = kHistoryStartBytes;
                if (!startHistory()) return false;
                stream_.avail_in = static_cast<std::uint32_t>(size - kHistoryStartBytes);
            }
        }
        stream_.end_of_stream = last ? 1 : 0;
        stream_.flush = NO_FLUSH;
        for (bool done = false; !done;) {
            if (isal_deflate(&stream_) != COMP_OK) return false;
            done = stream_.avail_in == 0 && (!last || stream_.internal_state.state == ZSTATE_END);
            // A full buffer may hold all there was; the next call then has nothing to add.
            if (stream_.avail_out == 0 && !flushOutput()) return false;
        }
        return !last || flushOutput();
    }

private:
    void resetOutput() {
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<std::uint32_t>(out_.size());
    }

    bool flushOutput() {
        const std::size_t n = out_.size() - stream_.avail_out;
        if (n > 0 && !writeChunk(device_, "IDAT", out_.data(), n)) return false;
        resetOutput();
        return true;
    }

    bool startHistory() {
        stream_.flush = SYNC_FLUSH;
        for (int call = 0;
             call < 4 && (stream_.avail_in > 0 || stream_.internal_state.state != ZSTATE_NEW_HDR);
             ++call) {
            // The output buffer is empty here and far larger than 16 bytes' worth.
            if (isal_deflate(&stream_) != COMP_OK || stream_.avail_out == 0) return false;
        }
        return stream_.avail_in == 0 && stream_.internal_state.state == ZSTATE_NEW_HDR &&
               stream_.internal_state.has_hist != IGZIP_NO_HIST;
    }

    QIODevice& device_;
    isal_zstream stream_;
    std::vector<std::uint8_t> level_, out_;
    bool started_ = false;
};

}  // namespace

bool pngWritable(const QImage& image) {
    return !image.isNull() &&
           (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_Indexed8);
}

bool writePng(const QImage& image, QIODevice& device) {
    if (!pngWritable(image) || !writeHeaderChunks(image, device)) return false;
    const bool rgb = image.format() == QImage::Format_RGB32;
    PngRowFilter filter(image.width(), rgb);
    const std::size_t rowBytes = filter.rowBytes();
    const int rowsPerInput = static_cast<int>(std::max<std::size_t>(1, kInputBytes / rowBytes));
    const int height = image.height();
    const auto filterRows = [&](int y0, std::uint8_t* into) {
        const int rows = std::min(rowsPerInput, height - y0);
        for (int i = 0; i < rows; ++i)
            filter.filter(image.constScanLine(y0 + i),
                          into + static_cast<std::size_t>(i) * rowBytes);
    };
    // Two buffers: while one piece is compressed, the next is filtered on a
    // second thread, so filtering costs no time where a second core is free.
    // The pieces are filtered in order; the bytes are those of one thread.
    std::vector<std::uint8_t> pieces[2];
    for (auto& piece : pieces) piece.resize(static_cast<std::size_t>(rowsPerInput) * rowBytes);
    IdatWriter idat(device);
    filterRows(0, pieces[0].data());
    for (int y0 = 0, current = 0; y0 < height; y0 += rowsPerInput, current ^= 1) {
        const int next = y0 + rowsPerInput;
        std::thread ahead;
        if (next < height) ahead = std::thread(filterRows, next, pieces[current ^ 1].data());
        const int rows = std::min(rowsPerInput, height - y0);
        const bool compressed = idat.compress(
            pieces[current].data(), static_cast<std::size_t>(rows) * rowBytes, next >= height);
        if (ahead.joinable()) ahead.join();
        if (!compressed) return false;
    }
    return writeChunk(device, "IEND", nullptr, 0);
}

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePng(image, buffer)) return {};
    buffer.close();
    return bytes;
}

}  // namespace qv::detail
