/*
 * Builds DIBs for the tests, takes DIBs apart again and fetches reference pixels from ImageMagick.
 * Offsets, strides and table sizes are worked out here from the raw header bytes, so a wrong
 * layout in the library shows up as a difference. Stored rows are counted from the bottom, while
 * the pixel lists used for comparison start at the top left. Handles passed in are only locked for
 * reading, and new DIBs are returned as owning GlobalMemory.
 */
#include "DibTestSupport.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include <QProcess>

namespace qv::rktest {

// The handler stores each text and answers with the default. It holds this pointer, so the log
// must stay at its address while it is active. One message with another caption or style clears
// captionsOk_ for good.
MessageLog::MessageLog()
    : handler_([this](const MessageRequest& m) {
          texts_ << m.text;
          if (m.caption != QStringLiteral("QVRASTERKIT.DLL") ||
              m.style != (MB_OK | MB_ICONWARNING | MB_TASKMODAL))
              captionsOk_ = false;
          return m.defaultAnswer();
      }) {}

namespace {

// Rounds the bits of a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31)
// / 32 is 4, so the row takes 16 bytes.
std::size_t strideOf(int width, int bits) {
    return (std::size_t(width) * bits + 31) / 32 * 4;
}

// Copying the bytes avoids a misaligned read; the value comes out in the machine's own byte order.
std::uint32_t u32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::int32_t i32(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t u16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// A count given in the header wins at any depth. If it is 0, the depth decides: 4 bits mean 16
// entries, 24 bits mean none.
std::uint32_t tableCount(const std::uint8_t* h) {
    const std::uint32_t used = u32(h + 32);
    if (used) return used;
    const int bits = u16(h + 14);
    return bits < 24 ? (1u << bits) : 0;
}

}  // namespace

// Asks pixel(x, y) for each value, row by row in storage order, so y = 0 is the bottom line. The
// value is a table index up to 8 bits and 0xRRGGBB at 24. Palette pictures need a non-empty table:
// its size goes into the header, and a 0 there would make tableCount assume a full table that was
// not written.
GlobalMemory makeDib(int width, int height, int bits, const std::vector<Colour>& table,
                     const std::function<std::uint32_t(int, int)>& pixel) {
    const std::size_t stride = strideOf(width, bits);
    const std::size_t size = 40 + 4 * table.size() + stride * std::size_t(height);
    GlobalMemory mem = GlobalMemory::allocate(size);
    GlobalLockGuard lock(mem.get());
    std::uint8_t* h = lock.data();
    const std::uint32_t fields[] = {40, std::uint32_t(width), std::uint32_t(height)};
    std::memcpy(h, fields, 12);
    const std::uint16_t planesBits[] = {1, std::uint16_t(bits)};
    std::memcpy(h + 12, planesBits, 4);
    const std::uint32_t rest[] = {0,    std::uint32_t(stride * height), 2835,
                                  2835, std::uint32_t(table.size()),    0};
    std::memcpy(h + 16, rest, 24);
    std::uint8_t* t = h + 40;
    for (const Colour& c : table) {
        *t++ = c.b;
        *t++ = c.g;
        *t++ = c.r;
        *t++ = 0;
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = t + stride * std::size_t(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = pixel(x, y);
            switch (bits) {
                case 1:
                    // The leftmost pixel takes the highest bit: x = 10 lands in byte 1, bit 5. The
                    // |= here and at 4 bits needs the row to start out zeroed.
                    row[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    // Even x fills the high half of the byte, odd x the low half.
                    row[x / 2] |= std::uint8_t(x % 2 ? (v & 15) : (v & 15) << 4);
                    break;
                case 8:
                    row[x] = std::uint8_t(v);
                    break;
                default:
                    // Blue is stored first, so the low byte of 0xRRGGBB goes in front.
                    row[3 * x] = std::uint8_t(v);
                    row[3 * x + 1] = std::uint8_t(v >> 8);
                    row[3 * x + 2] = std::uint8_t(v >> 16);
            }
        }
    }
    return mem;
}

DibFacts factsOf(HDIB dib) {
    DibFacts f;
    GlobalLockGuard lock(dib);
    // A null handle or a block shorter than a header gives the default facts instead of a failure.
    if (!lock || lock.size() < 40) return f;
    const std::uint8_t* h = lock.data();
    f.size = u32(h);
    f.width = i32(h + 4);
    f.height = i32(h + 8);
    f.bits = u16(h + 14);
    f.compression = u32(h + 16);
    f.sizeImage = u32(h + 20);
    f.xPels = i32(h + 24);
    f.yPels = i32(h + 28);
    f.clrUsed = u32(h + 32);
    f.clrImportant = u32(h + 36);
    f.blockSize = lock.size();
    const std::uint32_t n = tableCount(h);
    // Stops at the end of the block, so a table cut short yields fewer entries than the header
    // claims.
    for (std::uint32_t i = 0; i < n && 40 + 4 * i + 4 <= lock.size(); ++i)
        f.table.push_back(Colour{h[40 + 4 * i + 2], h[40 + 4 * i + 1], h[40 + 4 * i]});
    return f;
}

// Returns one stored row with its padding bytes. Nothing is checked: the DIB must be valid and row
// below its height, with row 0 at the bottom.
std::vector<std::uint8_t> rowBytes(HDIB dib, int row) {
    GlobalLockGuard lock(dib);
    const std::uint8_t* h = lock.data();
    const std::size_t stride = strideOf(i32(h + 4), u16(h + 14));
    const std::uint8_t* p = h + 40 + 4 * tableCount(h) + stride * std::size_t(row);
    return std::vector<std::uint8_t>(p, p + stride);
}

// Gives the table index, or 0xRRGGBB at 24 bits, from the same addressing as rowBytes. It locks
// the block on each call and does not check x or row.
std::uint32_t rawPixel(HDIB dib, int x, int row) {
    GlobalLockGuard lock(dib);
    const std::uint8_t* h = lock.data();
    const int bits = u16(h + 14);
    const std::size_t stride = strideOf(i32(h + 4), bits);
    const std::uint8_t* p = h + 40 + 4 * tableCount(h) + stride * std::size_t(row);
    switch (bits) {
        case 1:
            return (p[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return x % 2 ? p[x / 2] & 15 : p[x / 2] >> 4;
        case 8:
            return p[x];
        default:
            return p[3 * x] | (p[3 * x + 1] << 8) | (p[3 * x + 2] << 16);
    }
}

std::vector<Colour> rgbTopDown(HDIB dib) {
    const DibFacts f = factsOf(dib);
    std::vector<Colour> out;
    out.reserve(std::size_t(f.width) * f.height);
    // Rows are stored bottom up, so going from the last to the first puts the top line in front.
    for (int y = f.height - 1; y >= 0; --y)
        for (int x = 0; x < f.width; ++x) {
            const std::uint32_t v = rawPixel(dib, x, y);
            if (f.bits == 24)
                out.push_back(Colour{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
            else
                out.push_back(v < f.table.size() ? f.table[v] : Colour{});
        }
    return out;
}

// Returns the exit code, or -1 when the program does not start within 10 seconds, does not finish
// within 120, or crashes. Output is handed over only once the program has finished.
int run(const QString& program, const QStringList& args, QByteArray* out) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    // Closes the child's input, so a program that reads it sees the end instead of waiting.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        return -1;
    }
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool haveMagick() {
    return run(QStringLiteral("convert"), {QStringLiteral("-version")}) == 0;
}

// Asks for the size first, then for the pixels as bare RGB bytes from the top left. On false,
// width and height may already have been overwritten.
bool magickPixels(const QString& path, int* width, int* height, std::vector<Colour>* pixels) {
    QByteArray size;
    if (run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"), path},
            &size) != 0)
        return false;
    std::istringstream in(size.toStdString());
    in >> *width >> *height;
    QByteArray raw;
    if (run(QStringLiteral("convert"),
            {path, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("RGB:-")},
            &raw) != 0)
        return false;
    // Without a header in the data, its length is the one check that it fits the size: 2 × 2
    // pixels must give 12 bytes.
    if (raw.size() != qsizetype(3) * *width * *height) return false;
    pixels->resize(std::size_t(*width) * *height);
    for (std::size_t i = 0; i < pixels->size(); ++i)
        (*pixels)[i] = Colour{std::uint8_t(raw[3 * i]), std::uint8_t(raw[3 * i + 1]),
                              std::uint8_t(raw[3 * i + 2])};
    return true;
}

// A 24-bit test picture of gradients, a disc and noise. The noise starts from seed, so repeated
// calls with the same arguments give the same picture.
GlobalMemory photoDib(int width, int height, std::uint32_t seed) {
    std::uint32_t state = seed * 2654435761u + 1;
    auto noise = [&state]() {
        state = state * 1664525u + 1013904223u;
        // The top four bits give 0 to 15, so the noise runs from -8 to 7.
        return int(state >> 28) - 8;
    };
    // Limits the value before converting, since turning a negative double into an unsigned type is
    // undefined.
    auto clamp = [](double v) { return std::uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return makeDib(width, height, 24, {}, [&](int x, int y) {
        const double u = double(x) / width, v = double(y) / height;
        double r = 255 * u, g = 180 * v + 40 * std::sin(9 * u), b = 200 * (1 - u) * v + 30;
        const double dx = u - 0.6, dy = v - 0.4;
        // 0.04 is 0.2 squared, so the disc reaches a fifth of the width and of the height from its
        // centre.
        if (dx * dx + dy * dy < 0.04) {
            r = 230 - 100 * v;
            g = 120 + 60 * u;
            b = 40;
        }
        return (clamp(r + noise()) << 16) | (clamp(g + noise()) << 8) | clamp(b + noise());
    });
}

// Text for a failed comparison: differing sizes, or the first differing pixel. At width 10, index
// 23 is reported as x = 3, y = 2 from the top.
std::string describe(const std::vector<Colour>& a, const std::vector<Colour>& b, int width) {
    if (a.size() != b.size())
        return "sizes differ: " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) {
            std::ostringstream s;
            s << "first difference at x=" << i % width << " y(top)=" << i / width << ": ("
              << int(a[i].r) << "," << int(a[i].g) << "," << int(a[i].b) << ") vs (" << int(b[i].r)
              << "," << int(b[i].g) << "," << int(b[i].b) << ")";
            return s.str();
        }
    return "same";
}

}  // namespace qv::rktest
