#include "GifReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace qv::gif {

namespace {

void put16(std::uint8_t* p, std::uint16_t v) {
    std::memcpy(p, &v, 2);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}

constexpr std::size_t kHeaderBytes = 40;
constexpr std::size_t kTableRoom = 256 * 4;

// Reads a colour table of three-byte entries into the DIB's table.
void storeTable(std::uint8_t* table, const std::uint8_t* rgb, int entries) {
    for (int i = 0; i < entries; ++i) {
        table[4 * i + 0] = rgb[3 * i + 2];
        table[4 * i + 1] = rgb[3 * i + 1];
        table[4 * i + 2] = rgb[3 * i + 0];
        table[4 * i + 3] = 0;
    }
}

// The most indices an LZW stream of so many bytes can give: the string of
// every code is at most one byte longer than the one before it and never
// longer than the table.
std::uint64_t maxIndices(std::size_t dataBytes, int minCodeSize) {
    const std::uint64_t codes = dataBytes * 8 / static_cast<std::uint64_t>(minCodeSize + 1) + 1;
    return codes < 4096 ? codes * (codes + 1) / 2 : codes * 4096;
}

// Positions of the image rows in the buffer of an interlaced image: the four
// passes over the whole image height.
std::vector<std::uint32_t> interlacedRows(int height) {
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(height));
    std::uint32_t next = 0;
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int r = kStart[pass]; r < height; r += kStep[pass]) rows[r] = next++;
    return rows;
}

}  // namespace

// The file with a read position: all of it in memory, or a window onto an
// open file that is refilled as the reading goes on.
class GifReader::Input {
public:
    explicit Input(std::span<const std::uint8_t> data) : data_(data) {}
    explicit Input(std::FILE* file) : file_(file), window_(kWindowBytes) {}
    bool byte(std::uint8_t& v) {
        if (!ensure(1)) return false;
        v = data_[pos_++];
        return true;
    }
    bool word(int& v) {
        if (!ensure(2)) return false;
        v = data_[pos_] | (data_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    // Up to n bytes (fewer at the end of the file); n is at most a colour table.
    std::span<const std::uint8_t> take(std::size_t n) {
        ensure(n);
        n = std::min(n, data_.size() - pos_);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    static constexpr std::size_t kWindowBytes = 64 * 1024;

    // At least n bytes ahead unless the file ends first.
    bool ensure(std::size_t n) {
        if (data_.size() - pos_ >= n) return true;
        if (!file_) return false;
        const std::size_t rest = data_.size() - pos_;
        if (rest > 0) std::memmove(window_.data(), data_.data() + pos_, rest);
        const std::size_t got = std::fread(window_.data() + rest, 1, window_.size() - rest, file_);
        data_ = std::span<const std::uint8_t>(window_.data(), rest + got);
        pos_ = 0;
        return data_.size() >= n;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<std::uint8_t> window_;
};

HDIB GifReader::read(std::span<const std::uint8_t> file) {
    Input in(file);
    return read(in);
}

HDIB GifReader::read(std::FILE* file) {
    Input in(file);
    return read(in);
}

HDIB GifReader::read(Input& in) {
    drawn_ = false;
    const auto signature = in.take(6);
    if (signature.size() < 3 || std::memcmp(signature.data(), "GIF", 3) != 0) {
        messages_.warn("Keine GIF-Datei!");
        return nullptr;
    }
    if (signature.size() < 6 || (std::memcmp(signature.data() + 3, "87a", 3) != 0 &&
                                 std::memcmp(signature.data() + 3, "89a", 3) != 0)) {
        char text[64];
        char v[3] = {0, 0, 0};
        std::memcpy(v, signature.data() + 3, signature.size() - 3);
        std::snprintf(text, sizeof text, "Unbekannte GIF-Version: %c%c%c\n\rWeiter?", v[0], v[1],
                      v[2]);
        if (!messages_.askContinue(text)) return nullptr;
    }

    int screenWidth = 0, screenHeight = 0;
    std::uint8_t flags = 0, background = 0, aspect = 0;
    if (!in.word(screenWidth) || !in.word(screenHeight) || !in.byte(flags) ||
        !in.byte(background) || !in.byte(aspect)) {
        messages_.warn("Vorzeitiges Ende der GIF-Datei!");
        return nullptr;
    }
    const int sizeField = flags & 7;
    const int depth = sizeField == 0 ? 1 : sizeField <= 3 ? 4 : 8;
    // Width and height are 16-bit values: none of these products can overflow.
    const std::size_t stride = ((static_cast<std::size_t>(screenWidth) * depth + 31) / 32) * 4;
    const std::size_t imageBytes = stride * static_cast<std::size_t>(screenHeight);
    const std::size_t total = imageBytes + kHeaderBytes + kTableRoom;
    if (total > maxDibBytes_) {
        messages_.warn("Zu wenig Speicher für DIB vorhanden!");
        return nullptr;
    }
    GlobalMemory dibBlock = GlobalMemory::allocate(total);
    GlobalLockGuard lock(dibBlock.get());
    if (!lock) {
        messages_.warn("Zu wenig Speicher für DIB vorhanden!");
        return nullptr;
    }
    std::uint8_t* dib = lock.data();
    put32(dib + 0, 40);
    put32(dib + 4, static_cast<std::uint32_t>(screenWidth));
    put32(dib + 8, static_cast<std::uint32_t>(screenHeight));
    put16(dib + 12, 1);
    put16(dib + 14, static_cast<std::uint16_t>(depth));
    put32(dib + 16, 0);
    put32(dib + 20, static_cast<std::uint32_t>(imageBytes));
    put32(dib + 24, 2953);
    put32(dib + 28, 2953);
    put32(dib + 32, 1u << depth);
    put32(dib + 36, 0);

    bool haveTable = false;
    if (flags & 0x80) {
        const int entries = 2 << sizeField;
        const auto rgb = in.take(3 * static_cast<std::size_t>(entries));
        storeTable(dib + kHeaderBytes, rgb.data(), static_cast<int>(rgb.size() / 3));
        put32(dib + 36, static_cast<std::uint32_t>(entries));
        haveTable = true;
        if (rgb.size() < 3 * static_cast<std::size_t>(entries)) {
            messages_.warn("Vorzeitiges Ende der GIF-Datei!");
            return dibBlock.release();
        }
    }

    for (;;) {
        std::uint8_t introducer;
        if (!in.byte(introducer)) {
            messages_.warn("Vorzeitiges Ende der GIF-Datei!");
            break;
        }
        if (introducer == 0x00) continue;
        if (introducer == 0x3B) break;
        if (introducer == 0x21) {
            std::uint8_t label, length = 0;
            bool complete = in.byte(label);
            while (complete && in.byte(length) && length != 0)
                complete = in.take(length).size() == length;
            if (!complete || length != 0) {
                messages_.warn("Vorzeitiges Ende der GIF-Datei!");
                break;
            }
            continue;
        }
        if (introducer == 0x2C) {
            if (!readImage(in, dib, depth, screenWidth, screenHeight, stride, haveTable)) break;
            continue;
        }
        messages_.warn("Illegaler GIF-Block!");
        break;
    }
    return dibBlock.release();
}

bool GifReader::readImage(Input& in, std::uint8_t* dib, int depth, int screenWidth,
                          int screenHeight, std::size_t stride, bool& haveTable) {
    int left = 0, top = 0, width = 0, height = 0;
    std::uint8_t flags = 0;
    if (!in.word(left) || !in.word(top) || !in.word(width) || !in.word(height) || !in.byte(flags)) {
        messages_.warn("Vorzeitiges Ende der GIF-Datei!");
        return false;
    }
    if (flags & 0x80) {
        const int entries = 2 << (flags & 7);
        if (entries > (1 << depth)) {
            messages_.warn("Falsche Farbinformation im Image Descriptor");
            return false;
        }
        const auto rgb = in.take(3 * static_cast<std::size_t>(entries));
        put32(dib + 36, static_cast<std::uint32_t>(entries));
        storeTable(dib + kHeaderBytes, rgb.data(), static_cast<int>(rgb.size() / 3));
        haveTable = true;
        if (rgb.size() < 3 * static_cast<std::size_t>(entries)) {
            messages_.warn("Vorzeitiges Ende der GIF-Datei!");
            return false;
        }
    } else if (!haveTable) {
        messages_.warn("Dieses GIF-Bild besitzt keine Farbtabelle!");
        return false;
    }

    // The image data: the minimum code size and the sub-blocks.
    std::uint8_t minCodeSize = 0;
    if (!in.byte(minCodeSize)) {
        messages_.warn("Vorzeitiges Ende der GIF-Datei!");
        return false;
    }
    // The first image of an 8-bit screen that it fills (most GIF files) is
    // decoded into its place, sub-block by sub-block.
    if (depth == 8 && !drawn_ && left == 0 && top == 0 && width == screenWidth &&
        height == screenHeight && GifLzwDecoder::validMinCodeSize(minCodeSize)) {
        drawn_ = true;
        return readImageIntoDib(in, minCodeSize, dib + kHeaderBytes + (4u << depth), width, height,
                                stride, (flags & 0x40) != 0);
    }
    // Others are joined and decoded into an index buffer first, then drawn.
    std::vector<std::uint8_t> data;
    for (;;) {
        std::uint8_t length;
        if (!in.byte(length) || length == 0) break;
        const auto block = in.take(length);
        data.insert(data.end(), block.begin(), block.end());
        if (block.size() < length) {
            messages_.warn("Fehler in Leseschleife!");
            break;
        }
    }
    if (!GifLzwDecoder::validMinCodeSize(minCodeSize)) {
        messages_.warn("Fehler im LZW-Teil des GIF-Bildes!");
        return false;
    }

    // The index buffer holds the whole image, but never more than the data can
    // fill: the rest of the image stays index 0 either way.
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::uint64_t capacity = std::min(pixels, maxIndices(data.size(), minCodeSize));
    if (capacity + 256 > maxDibBytes_) {
        messages_.warn("Zu wenig Speicher für Bitmap vorhanden!");
        return false;
    }
    std::unique_ptr<std::uint8_t[]> buffer(
        new (std::nothrow) std::uint8_t[GifLzwDecoder::bufferSize(capacity + 256)]);
    if (!buffer) {
        messages_.warn("Zu wenig Speicher für Bitmap vorhanden!");
        return false;
    }
    const std::uint8_t* const indices = buffer.get() + GifLzwDecoder::kRootBytes;
    const auto result = decoder_.decode(minCodeSize, data, buffer.get(), capacity);
    if (result.stop == GifLzwDecoder::Stop::InvalidCode) {
        char text[64];
        std::snprintf(text, sizeof text, "Ungültiger LZW-Code %d!", result.invalidCode);
        messages_.warn(text);
        return false;
    }
    if (result.stop == GifLzwDecoder::Stop::DataEnd && result.produced != pixels) {
        messages_.warn("Fehler im LZW-Teil des GIF-Bildes!");
        return false;
    }

    // Placement on the screen. Images are drawn at their own left edge, also
    // where that edge falls inside a byte of a 1- or 4-bit row.
    if (top >= screenHeight || left >= screenWidth) return true;
    drawn_ = true;
    const int visibleHeight = std::min(height, screenHeight - top);
    const int visibleWidth = std::min(width, screenWidth - left);
    if (visibleWidth <= 0 || visibleHeight <= 0) return true;

    std::vector<std::uint32_t> rowPosition;
    if (flags & 0x40) rowPosition = interlacedRows(height);
    const std::size_t tableBytes = 4u << depth;
    std::uint8_t* const pixelsBase = dib + kHeaderBytes + tableBytes;
    std::vector<std::uint8_t> zeroRow;

    for (int r = 0; r < visibleHeight; ++r) {
        const std::uint64_t position =
            rowPosition.empty() ? static_cast<std::uint64_t>(r) : rowPosition[r];
        const std::uint64_t start = position * static_cast<std::uint64_t>(width);
        const std::uint8_t* src;
        if (start + static_cast<std::uint64_t>(visibleWidth) <= capacity) {
            src = indices + start;
        } else {
            // Rows the data never reached are index 0.
            zeroRow.assign(static_cast<std::size_t>(visibleWidth), 0);
            if (start < capacity) std::memcpy(zeroRow.data(), indices + start, capacity - start);
            src = zeroRow.data();
        }
        std::uint8_t* row =
            pixelsBase + stride * static_cast<std::size_t>(screenHeight - 1 - top - r);
        if (depth == 8) {
            std::memcpy(row + left, src, static_cast<std::size_t>(visibleWidth));
        } else if (depth == 4) {
            for (int x = 0; x < visibleWidth; ++x) {
                const int column = left + x;
                std::uint8_t& d = row[column / 2];
                d = (column & 1) ? static_cast<std::uint8_t>((d & 0xF0) | (src[x] & 0x0F))
                                 : static_cast<std::uint8_t>((d & 0x0F) | (src[x] << 4));
            }
        } else {
            for (int x = 0; x < visibleWidth; ++x) {
                const int column = left + x;
                const auto bit = static_cast<std::uint8_t>(0x80 >> (column & 7));
                std::uint8_t& d = row[column / 8];
                d = (src[x] & 1) ? static_cast<std::uint8_t>(d | bit)
                                 : static_cast<std::uint8_t>(d & ~bit);
            }
        }
    }
    return true;
}

bool GifReader::readImageIntoDib(Input& in, int minCodeSize, std::uint8_t* pixels, int width,
                                 int height, std::size_t stride, bool interlaced) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const std::size_t area = stride * h;
    // The indices go top row first, each row `width` long, from the start of
    // the pixels; the decoder's table of single bytes stands in the colour
    // table's last bytes meanwhile and is put back after.
    std::uint8_t* const buffer = pixels - GifLzwDecoder::kRootBytes;
    std::uint8_t kept[GifLzwDecoder::kRootBytes];
    std::memcpy(kept, buffer, sizeof kept);
    decoder_.begin(minCodeSize, buffer, w * h, area - w * h);
    for (;;) {
        std::uint8_t length;
        if (!in.byte(length) || length == 0) break;
        const auto block = in.take(length);
        decoder_.feed(block);
        if (block.size() < length) {
            messages_.warn("Fehler in Leseschleife!");
            break;
        }
    }
    const auto result = decoder_.finish();
    std::memcpy(buffer, kept, sizeof kept);
    // An image that does not decode is not drawn: the screen stays index 0.
    if (result.stop == GifLzwDecoder::Stop::InvalidCode) {
        std::memset(pixels, 0, area);
        char text[64];
        std::snprintf(text, sizeof text, "Ungültiger LZW-Code %d!", result.invalidCode);
        messages_.warn(text);
        return false;
    }
    if (result.stop == GifLzwDecoder::Stop::DataEnd && result.produced != w * h) {
        std::memset(pixels, 0, area);
        messages_.warn("Fehler im LZW-Teil des GIF-Bildes!");
        return false;
    }

    // Each row to its stride, from the last (every row moves forward), with
    // the padding zeroed.
    if (stride != w)
        for (std::size_t r = h; r-- > 0;) {
            std::memmove(pixels + r * stride, pixels + r * w, w);
            std::memset(pixels + r * stride + w, 0, stride - w);
        }
    // Then every row to its place in the DIB, bottom row first: slot s of the
    // decoded rows (in pass order for an interlaced image) goes to target[s].
    std::vector<std::uint32_t> target(h);
    if (interlaced) {
        const std::vector<std::uint32_t> position = interlacedRows(height);
        for (std::size_t r = 0; r < h; ++r)
            target[position[r]] = static_cast<std::uint32_t>(h - 1 - r);
    } else {
        for (std::size_t s = 0; s < h; ++s) target[s] = static_cast<std::uint32_t>(h - 1 - s);
    }
    // Moved cycle by cycle through two rows of room.
    std::vector<bool> placed(h);
    std::vector<std::uint8_t> carry(stride), spare(stride);
    for (std::size_t s = 0; s < h; ++s) {
        if (placed[s] || target[s] == s) continue;
        std::memcpy(carry.data(), pixels + s * stride, stride);
        std::size_t at = s;
        do {
            const std::size_t next = target[at];
            std::memcpy(spare.data(), pixels + next * stride, stride);
            std::memcpy(pixels + next * stride, carry.data(), stride);
            carry.swap(spare);
            placed[at] = true;
            at = next;
        } while (at != s);
    }
    return true;
}

}  // namespace qv::gif
