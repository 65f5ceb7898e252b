#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/GlobalMemory.h"
#include "platformui/MessageLayer.h"

namespace qv::rktest {

// Records every message box of a scope (and checks the library's caption and style).
class MessageLog {
public:
    MessageLog();
    const QStringList& texts() const { return texts_; }
    QString joined() const { return texts_.join(QStringLiteral(" | ")); }
    bool captionsOk() const { return captionsOk_; }

private:
    QStringList texts_;
    bool captionsOk_ = true;
    ScopedMessageHandler handler_;
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Builds a DIB block the way a caller would: 40-byte header, `table`, pixel
// rows in storage order (bottom row first). `pixel(x, storedRow)` returns a
// palette index (1/4/8 bits) or 0xRRGGBB (24 bits).
GlobalMemory makeDib(int width, int height, int bits, const std::vector<Colour>& table,
                     const std::function<std::uint32_t(int x, int row)>& pixel);

// Header fields and pixels of a DIB, read here without the library.
struct DibFacts {
    std::uint32_t size = 0;
    int width = 0, height = 0, bits = 0;
    std::uint32_t compression = 0, sizeImage = 0, clrUsed = 0, clrImportant = 0;
    std::int32_t xPels = 0, yPels = 0;
    std::vector<Colour> table;
    std::size_t blockSize = 0;
};
DibFacts factsOf(HDIB dib);
// Palette index (or 0xRRGGBB for 24 bits) of pixel x in stored row `row`.
std::uint32_t rawPixel(HDIB dib, int x, int row);
// The picture as RGB, top row first.
std::vector<Colour> rgbTopDown(HDIB dib);
// The bytes of one stored row, padding included.
std::vector<std::uint8_t> rowBytes(HDIB dib, int row);

// Runs a program; returns its exit code (-1 if it did not run) and its output.
int run(const QString& program, const QStringList& args, QByteArray* out = nullptr);
// Pixels of a picture file as ImageMagick decodes them, RGB top row first.
bool magickPixels(const QString& path, int* width, int* height, std::vector<Colour>* pixels);
bool haveMagick();

// A smooth, photo-like test picture (gradients, circles and noise) as a 24-bit DIB.
GlobalMemory photoDib(int width, int height, std::uint32_t seed = 1);

std::string describe(const std::vector<Colour>& a, const std::vector<Colour>& b, int width);

}  // namespace qv::rktest
