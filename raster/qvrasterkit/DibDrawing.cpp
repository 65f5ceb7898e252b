// Palettes, drawing onto painters and the device-dependent bitmaps.
#include <algorithm>
#include <array>
#include <memory>

#include <QPainter>

#include "ColorCube.h"
#include "DeviceBitmap.h"
#include "DibImage.h"
#include "LogicalPalette.h"
#include "RasterFailure.h"
#include "SourceDib.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rasterkit;

namespace {

// Draws a picture at its own size or stretched (nearest pixel, as COLORONCOLOR
// does); a negative width or height mirrors it.
void drawPicture(QPainter& painter, const QImage& image, int x, int y, int width, int height,
                 bool stretch) {
    // Save and restore keep the render hint and composition mode set here from leaking into the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Source mode replaces the target pixels outright instead of blending with what the painter
    // already holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!stretch) {
        painter.drawImage(QPoint(x, y), image);
    } else {
        QImage source = image;
        // Qt takes the mirroring from the image and not from the sign of the target rectangle, so
        // the picture is flipped first and then drawn into a rectangle of positive size.
        if (width < 0 || height < 0) source = image.mirrored(width < 0, height < 0);
        // For a negative extent, x or y names the last pixel and the rectangle grows backwards
        // from it: x = 100 with width = -50 gives a left edge of 51 and covers columns 51 to 100.
        const QRect target(width < 0 ? x + width + 1 : x, height < 0 ? y + height + 1 : y,
                           std::abs(width), std::abs(height));
        painter.drawImage(target, source);
    }
    painter.restore();
}

// Shared body of DrawDIB and StretchDIB, giving 1 after drawing and 0 otherwise. Compressed DIBs
// are let in because imageOf decodes them. A missing or inactive context returns 0 without a
// report here, while drawDdb reports it. Width and height count only when stretch is set.
int drawDib(const char* function, HDC dc, HDIB dib, int x, int y, int width, int height,
            bool stretch) {
    SourceDib source(dib);
    if (!source.check({.function = function, .os2Text = nullptr, .acceptsCompressed = true}))
        return 0;
    if (!dc || !dc->isActive()) return 0;
    drawPicture(*dc, imageOf(source), x, y, width, height, stretch);
    return 1;
}

// Shared body of DrawDDB and StretchDDB. The bitmap is tested before the context, so when both are
// missing the bitmap is the one reported.
int drawDdb(const char* function, HDC dc, HBITMAP bitmap, int x, int y, int width, int height,
            bool stretch) {
    if (!bitmap) {
        fail(function, kNoDdb);
        return 0;
    }
    if (!dc || !dc->isActive()) {
        fail(function, "Kein Speicherausgabekontext verfügbar!");
        return 0;
    }
    drawPicture(*dc, bitmap->image(), x, y, width, height, stretch);
    return 1;
}

// The colour table GetDIBits gives a picture of 1, 4 or 8 bits.
std::vector<Rgb> tableForDepth(int bits, HPALETTE palette) {
    // Index 0 is black and index 1 white, so a set bit in the finished DIB is a white pixel.
    if (bits == 1) return {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
    if (bits == 4)
        return {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {128, 128, 128},
                {192, 192, 192}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    std::vector<Rgb> table;
    if (palette) {
        for (const PaletteEntry& e : palette->entries())
            table.push_back(Rgb{e.red, e.green, e.blue});
    } else {
        // The stock default palette: the twenty static colours.
        table = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                 {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                 {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                 {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                 {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    }
    // The caller reads exactly 256 entries for 8 bits, so a shorter list is padded with default
    // entries (236 of them after the twenty static colours) and a longer palette is cut, since an
    // index must fit one byte.
    table.resize(256);
    return table;
}

}  // namespace

extern "C" {

// Builds the palette from the DIB's colour table, or from a fixed colour grid when a 24-bit DIB
// has none. The result is created with new and passes to the caller; nullptr means no palette was
// made.
HPALETTE CreateDIBPalette(HDIB dib) {
    SourceDib source(dib);
    if (!source.check({.function = "CreateDIBPalette",
                       .os2Text = "Keine Unterstützung von OS/2 DIBs!",
                       .acceptsCompressed = true}))
        return nullptr;
    const DibLayout& l = source.layout();
    std::vector<PaletteEntry> entries;
    // This comes before the depth test, so a 24-bit DIB that carries its own table gets that table
    // and not the fixed grid.
    if (l.colours != 0) {
        const Palette256 p = source.palette();
        for (std::uint32_t i = 0; i < l.colours; ++i)
            entries.push_back({p[i].r, p[i].g, p[i].b, 0});
    } else if (l.bits == 24) {
        // Eight steps of red, eight of green and four of blue make 8 × 8 × 4 = 256 entries, with
        // red changing fastest. Entry 77 has red 32 × 5 = 160, green 32 × 1 = 32 and blue 64 × 1 =
        // 64. The brightest entry is 224, 224, 192.
        for (int i = 0; i < 256; ++i)
            entries.push_back({static_cast<std::uint8_t>(32 * (i % 8)),
                               static_cast<std::uint8_t>(32 * ((i / 8) % 8)),
                               static_cast<std::uint8_t>(64 * (i / 64)), 0});
    } else {
        return nullptr;
    }
    return new LogicalPalette(std::move(entries));
}

// The palette argument is ignored, since imageOf already gives true colour. The zero sizes are
// placeholders that the unstretched path does not read.
int DrawDIB(HDC dc, HDIB dib, HPALETTE, int x, int y) {
    return drawDib("DrawDIB", dc, dib, x, y, 0, 0, false);
}

// A negative width or height mirrors the picture on that axis; the palette argument has no effect.
int StretchDIB(HDC dc, HDIB dib, HPALETTE, int x, int y, int width, int height) {
    return drawDib("StretchDIB", dc, dib, x, y, width, height, true);
}

int DrawDDB(HDC dc, HBITMAP bitmap, HPALETTE, int x, int y) {
    return drawDdb("DrawDDB", dc, bitmap, x, y, 0, 0, false);
}

int StretchDDB(HDC dc, HBITMAP bitmap, HPALETTE, int x, int y, int width, int height) {
    return drawDdb("StretchDDB", dc, bitmap, x, y, width, height, true);
}

// The DIB is decoded into a true-colour image that the new bitmap takes over, so the palette
// argument plays no part. The caller receives the bitmap as its own.
HBITMAP DIBtoDDB(HDIB dib, HPALETTE) {
    SourceDib source(dib);
    if (!source.check({.function = "DIBtoDDB", .os2Text = nullptr, .acceptsCompressed = true}))
        return nullptr;
    QImage image = imageOf(source);
    // QImage is also null for a zero width or height, so a null image counts as lack of memory
    // only when both sizes are positive. An empty DIB still gives a bitmap.
    if (image.isNull() && source.layout().width > 0 && source.layout().height > 0) {
        fail("DIBtoDDB", kNoMemory);
        return nullptr;
    }
    return new DeviceBitmap(std::move(image));
}

// Converts in a fixed order: check the request, allocate the DIB, fill table and colour cube for
// up to 8 bits, then write the pixels. The palette matters only for 8 bits, as tableForDepth
// ignores it for 1 and 4.
HDIB DDBtoDIB(HBITMAP bitmap, HPALETTE palette, int bitsPerPixel, std::uint32_t compression) {
    constexpr const char* kName = "DDBtoDIB";
    if (!bitmap) {
        fail(kName, kNoDdb);
        return nullptr;
    }
    // Zero asks for the bitmap's own depth, which must then pass the same depth check as an
    // explicit one.
    const int bits = bitsPerPixel ? bitsPerPixel : bitmap->depth();
    if (compression != BI_RGB) {
        // Our bitmaps are never handed out compressed: the size stays unknown.
        fail(kName, "Fehler in GetDIBits bei RLE-DIBs!");
        return nullptr;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        fail(kName, "Fehler in GetDIBits bei Datenübertragung!");
        return nullptr;
    }
    const std::uint32_t colours = bits <= 8 ? (1u << bits) : 0;
    NewDib out;
    if (!out.allocate(kName, makeHeader(bitmap->width(), bitmap->height(), bits, colours, 0)))
        return nullptr;
    // The loop below reads scan lines as QRgb values, which holds only for a 32-bit format.
    const QImage image = bitmap->image().convertToFormat(QImage::Format_RGB32);
    std::vector<Rgb> table;
    ColorCube cube;
    if (bits <= 8) {
        table = tableForDepth(bits, palette);
        for (std::uint32_t i = 0; i < colours; ++i) out.setTableEntry(i, table[i]);
        if (!cube.allocate()) {
            fail(kName, kNoMemory);
            return nullptr;
        }
        // The cube is filled once from the finished table, so each pixel below needs a single
        // lookup instead of a search through up to 256 colours.
        cube.mapNearest(table.data(), int(colours), true, [](int) {});
    }
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(out.height() - 1 - y));
        std::uint8_t* row = out.row(y);
        for (int x = 0; x < out.width(); ++x) {
            const int r = qRed(src[x]), g = qGreen(src[x]), b = qBlue(src[x]);
            switch (bits) {
                case 24:
                case 32: {
                    // Bytes go in the order blue, green, red. At 32 bits the pixel step is four
                    // bytes and the fourth is left as allocated.
                    std::uint8_t* p = row + std::size_t(x) * (bits / 8);
                    p[0] = static_cast<std::uint8_t>(b);
                    p[1] = static_cast<std::uint8_t>(g);
                    p[2] = static_cast<std::uint8_t>(r);
                    break;
                }
                default: {
                    const std::uint32_t index = cube[ColorCube::cellOf(r, g, b)];
                    if (bits == 8)
                        row[x] = static_cast<std::uint8_t>(index);
                    else if (bits == 4)
                        row[x >> 1] |= static_cast<std::uint8_t>((x & 1) ? index : index << 4);
                    else
                        row[x >> 3] |= static_cast<std::uint8_t>(index << (7 - (x & 7)));
                }
            }
        }
    }
    return out.release();
}

}  // extern "C"
