/*
 * Builds DIBs in global memory, reads them back, and records the message requests raised while a
 * recorder lives, with small helpers for files and shell commands beside them. Writer and reader
 * agree on one layout: a 40-byte header, a colour table of 4-byte entries, then rows stored bottom
 * up and padded to the stride. The builders return an unlocked handle; a view locks it for as long
 * as the view exists. Test palettes go in as plain colours and come back from the view as the same
 * type, so a test can compare them directly.
 */
#pragma once

// Helpers that the GIF and TIFF tests share: message recording, DIB building
// and reading, test palettes, running the reference tools, whole files.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "platform/GlobalMemory.h"
#include "platformui/MessageLayer.h"

namespace raster_test {

// Records the message boxes of the library, answering each with its default button.
class MessageRecorder {
public:
    struct Message {
        std::string text, caption;
        unsigned style;
    };
    std::vector<Message> messages;
    // A non-zero value is returned for the requests that follow, until a test changes it.
    int answer = 0;  // 0: the default button
    // The handler captures `this`, so the recorder has to stay at one address while the handler is
    // installed.
    MessageRecorder()
        : scope_([this](const qv::MessageRequest& r) {
              messages.push_back({r.text.toStdString(), r.caption.toStdString(), r.style});
              return answer ? answer : r.defaultAnswer();
          }) {}
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.text);
        return t;
    }

private:
    // Declared last, so the list and the answer exist before the handler is installed and outlive
    // it.
    qv::ScopedMessageHandler scope_;
};

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Bytes of a row, rounded up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) /
// 32 = 3 words, so 12 bytes of which 9 hold pixels.
inline std::size_t strideOf(int width, int bits) {
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// A packed DIB with the given table; pixel(x, y) gives the index (or 0xRRGGBB
// for 24 bits) of column x, row y counted from the top.
inline qv::HDIB makeDib(int width, int height, int bits, const std::vector<Rgb>& table,
                        const std::function<std::uint32_t(int, int)>& pixel,
                        std::uint32_t clrUsed = 0, std::uint32_t tableRoom = 0) {
    // `tableRoom` reserves a table of another size than the header announces. DibView places the
    // pixels by the header alone, so it reads such a DIB correctly only when both sizes agree.
    const std::uint32_t entries =
        bits == 24 ? 0 : (tableRoom ? tableRoom : (clrUsed ? clrUsed : 1u << bits));
    const std::size_t stride = strideOf(width, bits);
    // The zero fill of GHND matters: the compression field, unset table entries and row padding
    // are not written below, and the 4-bit and 1-bit pixels are ORed in.
    qv::HDIB dib = qv::GlobalAlloc(qv::GHND, 40 + 4 * entries + stride * height);
    auto* p = static_cast<std::uint8_t*>(qv::GlobalLock(dib));
    auto put32 = [&](int at, std::uint32_t v) { std::memcpy(p + at, &v, 4); };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(height));
    p[12] = 1;
    p[14] = static_cast<std::uint8_t>(bits);
    put32(20, static_cast<std::uint32_t>(stride * height));
    put32(24, 2953);
    put32(28, 2953);
    put32(32, clrUsed);
    for (std::size_t i = 0; i < table.size() && i < entries; ++i) {
        // Table entries are stored blue, green, red, with the fourth byte left at zero.
        p[40 + 4 * i] = table[i].b;
        p[41 + 4 * i] = table[i].g;
        p[42 + 4 * i] = table[i].r;
    }
    std::uint8_t* pixels = p + 40 + 4 * entries;
    for (int y = 0; y < height; ++y) {
        // Row 0 of the picture is the last one in memory.
        std::uint8_t* row = pixels + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = pixel(x, y);
            if (bits == 24) {
                row[3 * x] = v & 0xFF;
                row[3 * x + 1] = (v >> 8) & 0xFF;
                row[3 * x + 2] = (v >> 16) & 0xFF;
            } else if (bits == 8) {
                row[x] = static_cast<std::uint8_t>(v);
            } else if (bits == 4) {
                // The left pixel of a pair takes the high half: indices 9 and 7 give the byte
                // 0x97.
                row[x / 2] |= static_cast<std::uint8_t>((v & 15) << ((x & 1) ? 0 : 4));
            } else {
                // The leftmost pixel is the top bit: column 10 is bit 5 of byte 1.
                row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - (x & 7)));
            }
        }
    }
    qv::GlobalUnlock(dib);
    return dib;
}

// Reads pixels of a locked DIB (40-byte header, uncompressed).
class DibView {
public:
    explicit DibView(qv::HDIB dib) : lock_(dib) {}
    const std::uint8_t* header() const { return lock_.data(); }
    std::uint32_t u32(int at) const {
        std::uint32_t v;
        std::memcpy(&v, lock_.data() + at, 4);
        return v;
    }
    int width() const { return static_cast<int>(u32(4)); }
    int height() const { return static_cast<int>(u32(8)); }
    int bits() const { return lock_.data()[14]; }
    // A zero count in the header means a full table, such as 256 entries at 8 bits.
    std::uint32_t colours() const { return bits() == 24 ? 0 : (u32(32) ? u32(32) : 1u << bits()); }
    const std::uint8_t* pixels() const { return lock_.data() + 40 + 4 * colours(); }
    // For 8, 4 and 1 bits only; a 24-bit DIB has no indices and is read through rgb(). Coordinates
    // are not checked.
    std::uint32_t index(int x, int y) const {
        const std::uint8_t* row = pixels() + strideOf(width(), bits()) * (height() - 1 - y);
        if (bits() == 8) return row[x];
        if (bits() == 4) return (x & 1) ? row[x / 2] & 15 : row[x / 2] >> 4;
        return (row[x / 8] >> (7 - (x & 7))) & 1;
    }
    Rgb tableEntry(std::uint32_t i) const {
        const std::uint8_t* t = lock_.data() + 40 + 4 * i;
        return {t[2], t[1], t[0]};
    }
    Rgb rgb(int x, int y) const {
        if (bits() == 24) {
            const std::uint8_t* p = pixels() + strideOf(width(), 24) * (height() - 1 - y) + 3 * x;
            return {p[2], p[1], p[0]};
        }
        return tableEntry(index(x, y));
    }

private:
    qv::GlobalLockGuard lock_;
};

// Runs a shell command and returns its standard output; exit status in *status.
inline std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int rc = pclose(p);
    // This is the wait status from pclose, not the bare exit code; zero means that the command
    // succeeded.
    if (status) *status = rc;
    return out;
}

inline bool haveTool(const char* name) {
    int status = 0;
    run(std::string("command -v ") + name + " >/dev/null 2>&1", &status);
    return status == 0;
}

// A file that cannot be opened gives the same empty result as an empty one.
inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::vector<std::uint8_t> data;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            data.insert(data.end(), buffer, buffer + n);
        std::fclose(f);
    }
    return data;
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

// Test colours: entry i of a palette of n.
inline Rgb colour(int i) {
    // The casts wrap modulo 256: entry 7 has red 259 - 256 = 3. As 37 is odd, red alone differs
    // between any two entries of a 256-colour palette.
    return {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11 + 3),
            static_cast<std::uint8_t>(255 - i * 5)};
}
inline std::vector<Rgb> palette(int n) {
    std::vector<Rgb> t;
    for (int i = 0; i < n; ++i) t.push_back(colour(i));
    return t;
}

// An RLE8-compressed DIB of 4 × 2 pixels: top row 9 9 9 9, bottom row 7 7 7 7.
inline qv::HDIB rle8Dib(const std::vector<Rgb>& table) {
    // Pairs of count and value, bottom row first: four 7s, end of line (0 0), four 9s, end of
    // bitmap (0 1).
    const std::uint8_t data[] = {4, 7, 0, 0, 4, 9, 0, 1};
    qv::HDIB dib = qv::GlobalAlloc(qv::GHND, 40 + 1024 + sizeof data);
    auto* p = static_cast<std::uint8_t*>(qv::GlobalLock(dib));
    // The fourth word packs two 16-bit fields, 1 plane and 8 bits per pixel; the 1 after it marks
    // RLE8 compression.
    const std::uint32_t header[] = {40, 4, 2, 1 | (8 << 16), 1, sizeof data, 2953, 2953, 256, 0};
    std::memcpy(p, header, 40);
    // The table has room for 256 entries, and a longer one would run into the compressed data at
    // 1064.
    for (std::size_t i = 0; i < table.size(); ++i) {
        p[40 + 4 * i] = table[i].b;
        p[41 + 4 * i] = table[i].g;
        p[42 + 4 * i] = table[i].r;
    }
    std::memcpy(p + 1064, data, sizeof data);
    qv::GlobalUnlock(dib);
    return dib;
}

}  // namespace raster_test
