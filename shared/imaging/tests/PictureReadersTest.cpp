// The general loader against reference decoders, kind by kind, on small
// fixtures made here: Targa in every orientation and layout, TIFF layouts
// through libtiff, JPEG files with junk between segments, BMP variants, and
// damaged GIF files that must give defined pixels.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <tiffio.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ImagingTestSupport.h"
#include "TestPaths.h"
#include "imaging/ImageFile.h"

namespace {

using qv::Bitmap;
using qv::ImageFile;
using qv::ImageStatus;
namespace t = qv::testing;

// Little-endian bytes, appended field by field.
struct Bytes {
    // The append methods return the object itself, so a whole header can be written as one chain
    // in file order.
    QByteArray data;
    // Masking to the low 8 bits lets callers pass wider values: u16 hands over v unmasked for its
    // low byte and v >> 8 for its high byte.
    Bytes& u8(int v) {
        data.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    Bytes& u16(int v) { return u8(v).u8(v >> 8); }
    // The low half goes first, so 0x07E0 becomes E0 07 00 00.
    Bytes& u32(std::uint32_t v) {
        return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>(v >> 16));
    }
    Bytes& raw(const QByteArray& b) {
        data.append(b);
        return *this;
    }
    Bytes& zeros(int n) {
        data.append(QByteArray(n, '\0'));
        return *this;
    }
};

// GoogleTest makes a new fixture object for each test, so each test writes into its own temporary
// folder, which is removed when the object goes. File names need to be unique only within one
// test.
class PictureReaders : public ::testing::Test {
protected:
    QString save(const QString& name, const QByteArray& bytes) const {
        return qv::testing::writeFile(dir_.filePath(name), bytes);
    }
    static Bitmap load(const QString& file) { return qv::testing::loadOk(file); }
    // Loads the file and expects ImageMagick (orientation applied) to see the same pixels.
    Bitmap loadAgreeingWithImageMagick(const QString& file, int tolerance = 0) const {
        const Bitmap b = load(file);
        const QImage reference = t::decodeWithImageMagick(file);
        // Checked apart from the pixels, so that a reference that could not be decoded is reported
        // as such and not just as a difference.
        EXPECT_FALSE(reference.isNull()) << file.toStdString();
        EXPECT_LE(t::maxDifference(b.image(), reference), tolerance)
            << file.toStdString() << " differs from ImageMagick";
        return b;
    }
    QTemporaryDir dir_;
};

// ---- Targa ----

// The 4 × 3 test picture, top row first.
QRgb tgaPixel(int x, int y) {
    // Red depends only on the column and green only on the row, so a mirrored picture shows in red
    // and a flipped one in green. The largest values are 190, 205 and 150, at x = 3 and y = 2, so
    // no channel overflows.
    return qRgb(x * 60 + 10, y * 100 + 5, (x + y) * 30);
}

// The kind settles the image type, the depth and the bytes of a pixel in makeTga, and the colours
// to expect in expectedTga; a new kind needs a place in both.
enum class TgaKind { True24, True32, True16, Grey8, GreyAlpha, Palette8 };

// Writes the picture as the given kind, with the rows and columns in the order
// the descriptor says, RLE or raw, with an ID field.
QByteArray makeTga(TgaKind kind, bool rle, bool topDown, bool rightToLeft, int idLength) {
    constexpr int w = 4, h = 3;
    const bool palette = kind == TgaKind::Palette8;
    const int depth = kind == TgaKind::True24      ? 24
                      : kind == TgaKind::True32    ? 32
                      : kind == TgaKind::True16    ? 16
                      : kind == TgaKind::GreyAlpha ? 16
                                                   : 8;
    // Adding 8 turns the raw types 1, 2 and 3 into their run-length forms 9, 10 and 11.
    const int type = (palette                                                  ? 1
                      : (kind == TgaKind::Grey8 || kind == TgaKind::GreyAlpha) ? 3
                                                                               : 2) +
                     (rle ? 8 : 0);
    Bytes b;
    b.u8(idLength).u8(palette ? 1 : 0).u8(type);
    b.u16(palette ? 2 : 0).u16(palette ? w * h : 0).u8(palette ? 24 : 0);  // map starts at index 2
    b.u16(0).u16(0).u16(w).u16(h).u8(depth);
    // The low four bits of the descriptor count the alpha bits per pixel. Bit 0x10 says that
    // columns run from right to left, and bit 0x20 that the top row comes first.
    b.u8((kind == TgaKind::True32      ? 8
          : kind == TgaKind::GreyAlpha ? 8
                                       : 0) |
         (rightToLeft ? 0x10 : 0) | (topDown ? 0x20 : 0));
    for (int i = 0; i < idLength; ++i) b.u8(0xEE);  // ID bytes that must not be read as pixels
    if (palette)
        for (int i = 0; i < w * h; ++i) {
            // Map entries follow the picture from its top left corner whatever the orientation;
            // only the indices written later change their order.
            const QRgb c = tgaPixel(i % w, i / w);
            b.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
        }
    std::vector<QByteArray> pixels;
    for (int r = 0; r < h; ++r) {
        // r and c count in file order, y and x in picture order. With both flags at the bottom-up,
        // right-to-left setting, the first pixel written is x = 3, y = 2.
        const int y = topDown ? r : h - 1 - r;
        for (int c = 0; c < w; ++c) {
            const int x = rightToLeft ? w - 1 - c : c;
            const QRgb p = tgaPixel(x, y);
            Bytes v;
            switch (kind) {
                case TgaKind::True24:
                    v.u8(qBlue(p)).u8(qGreen(p)).u8(qRed(p));
                    break;
                case TgaKind::True32:
                    v.u8(qBlue(p)).u8(qGreen(p)).u8(qRed(p)).u8(255);
                    break;
                case TgaKind::True16:
                    // Five bits per channel, red highest, with the top bit set. Pixel (1, 1) is
                    // 70, 105, 60, which shifts down to 8, 13, 7 and packs to 0xA1A7.
                    v.u16(((qRed(p) >> 3) << 10) | ((qGreen(p) >> 3) << 5) | (qBlue(p) >> 3) |
                          0x8000);
                    break;
                case TgaKind::Grey8:
                    v.u8(qRed(p));
                    break;
                case TgaKind::GreyAlpha:
                    v.u8(qRed(p)).u8(255);
                    break;
                case TgaKind::Palette8:
                    // The map's first index is 2, so the top left pixel is written as 2 and the
                    // bottom right one as 2 + 2 * 4 + 3 = 13, the last of the 12 entries.
                    v.u8(2 + y * w + x);
                    break;
            }
            pixels.push_back(v.data);
        }
    }
    if (!rle) {
        for (const QByteArray& p : pixels) b.raw(p);
    } else {
        // A raw packet of two, then runs of one; the first row starts with a run of one.
        std::size_t i = 0;
        // In a packet header the high bit marks a run and the low seven bits hold the count minus
        // one: 0x80 is a run of one, 0x01 a raw packet of two. Pixels 0, then 1 and 2, then 3 fill
        // the first row, so no packet crosses a row end.
        b.u8(0x80).raw(pixels[i++]);
        b.u8(0x01).raw(pixels[i]).raw(pixels[i + 1]);
        i += 2;
        while (i < pixels.size()) b.u8(0x80).raw(pixels[i++]);
    }
    return b.data;
}

QRgb expectedTga(TgaKind kind, int x, int y) {
    const QRgb p = tgaPixel(x, y);
    // Gives what is left of a channel after five bits: the low three bits are dropped and refilled
    // from the top three. 70 becomes 64 | 2 = 66, and 255 stays 255.
    const auto five = [](int v) { return ((v >> 3) << 3) | (v >> 5); };
    switch (kind) {
        case TgaKind::True16:
            return qRgb(five(qRed(p)), five(qGreen(p)), five(qBlue(p)));
        case TgaKind::Grey8:
        case TgaKind::GreyAlpha:
            return qRgb(qRed(p), qRed(p), qRed(p));
        // The 24-bit, 32-bit and palette kinds store all 8 bits of each channel, so the colour
        // must come back unchanged.
        default:
            return p;
    }
}

TEST_F(PictureReaders, TargaEveryOrientationLayoutAndDepthReadsRight) {
    const TgaKind kinds[] = {TgaKind::True24, TgaKind::True32,    TgaKind::True16,
                             TgaKind::Grey8,  TgaKind::GreyAlpha, TgaKind::Palette8};
    int n = 0;
    for (const TgaKind kind : kinds)
        for (const bool rle : {false, true})
            for (const bool topDown : {false, true})
                for (const bool rightToLeft : {false, true}) {
                    // Eight files are made per kind, and 8 is no multiple of 3, so the ID length
                    // shifts from kind to kind and every mix of layout and orientation meets all
                    // three lengths.
                    const int id = (n % 3) * 7;  // 0, 7 or 14 bytes of image ID
                    const QString file = save(QStringLiteral("t%1.tga").arg(n++),
                                              makeTga(kind, rle, topDown, rightToLeft, id));
                    SCOPED_TRACE(::testing::Message()
                                 << "kind " << static_cast<int>(kind) << " rle " << rle
                                 << " top-down " << topDown << " right-to-left " << rightToLeft
                                 << " id " << id);
                    const Bitmap b = load(file);
                    ASSERT_EQ(b.size(), QSize(4, 3));
                    for (int y = 0; y < 3; ++y)
                        for (int x = 0; x < 4; ++x)
                            ASSERT_EQ(b.image().pixel(x, y) | 0xFF000000u, expectedTga(kind, x, y))
                                << x << "," << y;
                    // ImageMagick sees the same, once its orientation is applied (it
                    // rounds 5-bit channels where we repeat the high bits, and reads
                    // 16-bit grey as 5-5-5 colour, not grey and alpha).
                    if (kind != TgaKind::GreyAlpha) {
                        EXPECT_LE(t::maxDifference(b.image(), t::decodeWithImageMagick(file)),
                                  kind == TgaKind::True16 ? 1 : 0);
                    }
                }
}

TEST_F(PictureReaders, SixteenBitTargaWhiteIsFullWhite) {
    Bytes b;
    // One top-down pixel with all three 5-bit channels at 31 and the top bit clear. Shifting 31 up
    // by three gives only 248; repeating its high bits in the gap gives 255.
    b.u8(0).u8(0).u8(2).zeros(5).u16(0).u16(0).u16(1).u16(1).u8(16).u8(0x20).u16(0x7FFF);
    const Bitmap bitmap = load(save(QStringLiteral("white.tga"), b.data));
    EXPECT_EQ(bitmap.image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PictureReaders, DamagedTargaIsRefused) {
    // 18 header bytes, 3 ID bytes and 47 bytes of packets, 68 in all. The cuts fall inside the
    // header, right after the first packet, and inside the last pixel, which keeps one of its
    // three bytes.
    const QByteArray whole = makeTga(TgaKind::True24, true, false, false, 3);
    Bitmap b;
    for (const int cut : {10, 25, static_cast<int>(whole.size()) - 2})
        EXPECT_FALSE(
            ImageFile::load(save(QStringLiteral("cut%1.tga").arg(cut), whole.left(cut)), b).ok())
            << cut;
    QByteArray wrongType = whole;
    wrongType[2] = 32;  // Huffman-coded types are not read
    EXPECT_FALSE(ImageFile::load(save(QStringLiteral("type.tga"), wrongType), b).ok());
    QByteArray noMap = makeTga(TgaKind::Palette8, false, false, false, 0);
    // Clears the byte that announces a colour map while the image type still asks for one.
    noMap[1] = 0;
    EXPECT_FALSE(ImageFile::load(save(QStringLiteral("nomap.tga"), noMap), b).ok());
}

// ---- TIFF through libtiff ----

struct TiffLayout {
    // The test over several layouts also uses this as the file name, so it must be unique within
    // its table.
    const char* name;
    int photometric;
    int samples;
    // Samples are handed over with 16 bits and cut to this many, keeping the high bits.
    int bits;
    // True stores each sample in a plane of its own; false stores the samples of a pixel side by
    // side.
    bool planar;
    bool tiled;
};

// A 40 × 24 picture in the given layout; `value(x, y, s)` gives sample s (0-65535).
QByteArray makeTiff(const QString& path, const TiffLayout& l,
                    const std::function<int(int, int, int)>& value) {
    constexpr int w = 40, h = 24;
    TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
    // An empty result stands for failure, which the callers assert on before loading the file.
    if (!tif) return {};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, l.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, l.samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, l.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, l.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    if (l.photometric == PHOTOMETRIC_PALETTE) {
        // One 16-bit entry per possible index and channel. With 4 bits the last index, 15, gives
        // 60000, 20535 and 35000, so nothing wraps; a deeper palette would wrap in red.
        std::vector<uint16_t> r(1u << l.bits), g(r.size()), b(r.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            r[i] = static_cast<uint16_t>(i * 4000);
            g[i] = static_cast<uint16_t>(65535 - i * 3000);
            b[i] = static_cast<uint16_t>(i * 1000 + 20000);
        }
        TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
    }
    // A planar file is written as several passes with one sample per pixel, a contiguous one as a
    // single pass with all samples.
    const int planes = l.planar ? l.samples : 1;
    const int perPixel = l.planar ? 1 : l.samples;
    const auto packRow = [&](int y, int x0, int count, int plane, std::vector<uint8_t>& out) {
        // Rounds the row up to whole bytes: 40 pixels of 4 bits take 20. The fill with zeros
        // matters because the buffer is reused and the bits below are only ever OR-ed in.
        out.assign((static_cast<std::size_t>(count) * perPixel * l.bits + 7) / 8, 0);
        std::size_t bit = 0;
        for (int x = x0; x < x0 + count; ++x)
            for (int s = 0; s < perPixel; ++s) {
                // Tiles reach past the picture: the third column of tiles covers x 32 to 47 and
                // the second row y 16 to 31. Positions outside are padded with 0, and value is
                // never asked about them.
                const int v = (x < w && y < h) ? value(x, y, l.planar ? plane : s) : 0;
                if (l.bits == 16) {
                    const auto u = static_cast<uint16_t>(v);
                    std::memcpy(out.data() + bit / 8, &u, 2);  // native order, as libtiff expects
                } else {
                    const int shifted = v >> (16 - l.bits);
                    // Writes the highest bit of the sample first and fills each byte from its top
                    // bit down, so the first of two 4-bit samples lands in the upper half.
                    for (int k = l.bits - 1; k >= 0; --k, ++bit)
                        if ((shifted >> k) & 1)
                            out[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
                    // The bit loop has already moved the position on, so the step of 16 below must
                    // be skipped.
                    continue;
                }
                bit += 16;
            }
    };
    std::vector<uint8_t> buffer;
    if (l.tiled) {
        constexpr int tile = 16;
        // TIFF wants tile sides in multiples of 16. Like the other layout tags, these have to be
        // set before the first tile is written.
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
        for (int plane = 0; plane < planes; ++plane)
            for (int ty = 0; ty < h; ty += tile)
                for (int tx = 0; tx < w; tx += tile) {
                    std::vector<uint8_t> data;
                    // Appends 16 packed rows one after another, which is the full tile that
                    // TIFFWriteTile reads, padding included.
                    for (int y = ty; y < ty + tile; ++y) {
                        packRow(y, tx, tile, plane, buffer);
                        data.insert(data.end(), buffer.begin(), buffer.end());
                    }
                    // The position is given in pixels, not in tile numbers, and the last argument
                    // picks the plane.
                    TIFFWriteTile(tif, data.data(), static_cast<uint32_t>(tx),
                                  static_cast<uint32_t>(ty), 0, static_cast<uint16_t>(plane));
                }
    } else {
        // 5 does not divide 24, so the picture ends with a short strip of 4 rows.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 5);
        // Planes are on the outside and rows ascend within them, because compressed scanlines have
        // to be written in sequence.
        for (int plane = 0; plane < planes; ++plane)
            for (int y = 0; y < h; ++y) {
                packRow(y, 0, w, plane, buffer);
                TIFFWriteScanline(tif, buffer.data(), static_cast<uint32_t>(y),
                                  static_cast<uint16_t>(plane));
            }
    }
    // Closing writes out the last data and the directory, so it must come before the file is read
    // back.
    TIFFClose(tif);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(PictureReaders, TiffLayoutsReadWithLibtiffColours) {
    // The factors give neighbouring columns, rows and samples different values, so swapped
    // channels or planes show up. The remainder keeps the value within 16 bits: x = 39, y = 23, s
    // = 2 gives 142500, which wraps to 11428.
    const auto ramp = [](int x, int y, int s) {
        return ((x * 1600 + y * 2700 + s * 9000) % 65536);
    };
    struct Case {
        TiffLayout layout;
        std::function<QRgb(int, int)> expected;
    };
    // The expected 8-bit channel is the high byte of the sample, both for 16-bit files and for
    // those stored with 8 bits.
    const auto hi = [&](int x, int y, int s) { return ramp(x, y, s) >> 8; };
    const Case cases[] = {
        {{"rgb16-planar", PHOTOMETRIC_RGB, 3, 16, true, false},
         [&](int x, int y) { return qRgb(hi(x, y, 0), hi(x, y, 1), hi(x, y, 2)); }},
        {{"rgb16-contig", PHOTOMETRIC_RGB, 3, 16, false, false},
         [&](int x, int y) { return qRgb(hi(x, y, 0), hi(x, y, 1), hi(x, y, 2)); }},
        {{"rgb8-tiled-planar", PHOTOMETRIC_RGB, 3, 8, true, true},
         [&](int x, int y) { return qRgb(hi(x, y, 0), hi(x, y, 1), hi(x, y, 2)); }},
        {{"grey16", PHOTOMETRIC_MINISBLACK, 1, 16, false, false},
         [&](int x, int y) { return qRgb(hi(x, y, 0), hi(x, y, 0), hi(x, y, 0)); }},
        {{"miniswhite8", PHOTOMETRIC_MINISWHITE, 1, 8, false, true},
         [&](int x, int y) {
             // In a min-is-white file 0 stands for white, so the sample has to be inverted.
             return qRgb(255 - hi(x, y, 0), 255 - hi(x, y, 0), 255 - hi(x, y, 0));
         }},
        {{"palette4", PHOTOMETRIC_PALETTE, 1, 4, false, false},
         [&](int x, int y) {
             // The upper four bits are the palette index that makeTiff stored. Dividing by 257
             // takes a 16-bit map value to 8 bits, since 65535 / 257 = 255; index 15 gives 233,
             // 79, 136.
             const int i = hi(x, y, 0) >> 4;
             return qRgb(i * 4000 / 257, (65535 - i * 3000) / 257, (i * 1000 + 20000) / 257);
         }},
        {{"cmyk8", PHOTOMETRIC_SEPARATED, 4, 8, false, false},
         [&](int x, int y) {
             // Each colour is the light its ink lets through, scaled by what black lets through.
             // At (0, 0) the samples are 0, 35, 70 and 105, which gives 150, 129, 108.
             const int k = hi(x, y, 3);
             return qRgb((255 - hi(x, y, 0)) * (255 - k) / 255,
                         (255 - hi(x, y, 1)) * (255 - k) / 255,
                         (255 - hi(x, y, 2)) * (255 - k) / 255);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.name);
        const QString file =
            dir_.filePath(QString::fromLatin1(c.layout.name) + QStringLiteral(".tif"));
        ASSERT_FALSE(makeTiff(file, c.layout, ramp).isEmpty());
        const Bitmap b = load(file);
        ASSERT_EQ(b.size(), QSize(40, 24));
        int worst = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb got = b.image().pixel(x, y), want = c.expected(x, y);
                // Keeps only the largest channel error, so a wrong layout fails once and not for
                // each of its 960 pixels.
                worst = std::max({worst, std::abs(qRed(got) - qRed(want)),
                                  std::abs(qGreen(got) - qGreen(want)),
                                  std::abs(qBlue(got) - qBlue(want))});
            }
        EXPECT_LE(worst, 1);  // libtiff rounds palette and CMYK by one step
        // An independent decoder (ImageMagick's own TIFF coder, in its own process) agrees.
        if (c.layout.photometric != PHOTOMETRIC_SEPARATED) {
            EXPECT_LE(t::maxDifference(b.image(), t::decodeWithImageMagick(file)), 1);
        }
    }
}

TEST_F(PictureReaders, LabTiffReadsAsColour) {
    // CIE L*a*b*: L 0-255 is 0-100, a and b signed. Mid grey and a strong red.
    const QString file = dir_.filePath(QStringLiteral("lab.tif"));
    // makeTiff shifts samples down by 8 for this 8-bit layout, so the shift up here leaves the
    // plain numbers in the file. The left half is L 128, about 50 of 100, with a and b at 0; the
    // right half is L 137, a 80 and b 67.
    const auto lab = [](int x, int, int s) {
        if (x < 20) return s == 0 ? 128 << 8 : 0;
        const int v[] = {54 * 255 / 100, 80, 67};
        return v[s] << 8;
    };
    ASSERT_FALSE(makeTiff(file, {"lab", PHOTOMETRIC_CIELAB, 3, 8, false, false}, lab).isEmpty());
    const Bitmap b = load(file);
    // Both points lie well inside their halves, which meet at x = 20.
    const QRgb grey = b.image().pixel(5, 5), red = b.image().pixel(30, 5);
    // libtiff converts with a D50 white, which leaves neutral grey slightly warm.
    EXPECT_NEAR(qRed(grey), qGreen(grey), 30);
    EXPECT_NEAR(qBlue(grey), qGreen(grey), 30);
    EXPECT_GT(qRed(grey), 100);
    // Only loose bounds: the red must come out clearly red, without tying the test to the exact
    // result of the conversion.
    EXPECT_GT(qRed(red), 200);
    EXPECT_LT(qGreen(red), 80);
}

TEST_F(PictureReaders, LibtiffSuiteAgreesWithImageMagick) {
    int compared = 0;
    QDirIterator it((qv::testing::testdataDir() + QStringLiteral("/tiff-images")),
                    {QStringLiteral("*.tif"), QStringLiteral("*.tiff")});
    while (it.hasNext()) {
        const QString file = it.next();
        Bitmap b;
        if (!ImageFile::load(file, b).ok()) continue;  // kinds libtiff's RGBA reader refuses
        const QImage reference = t::decodeWithImageMagick(file);
        // Without a reference there is nothing to compare, so the file does not count towards the
        // total below.
        if (reference.isNull()) continue;
        SCOPED_TRACE(file.toStdString());
        // ImageMagick's PPM keeps the colour of transparent pixels, which alpha
        // hides; decoders of old-style JPEG disagree with each other.
        if (t::identify(file, QStringLiteral("%A")) != QLatin1String("False") ||
            file.contains(QLatin1String("ojpeg")))
            continue;
        // Old-style JPEG is decoded with other rounding by ImageMagick.
        EXPECT_LE(
            t::maxDifference(b.image(), reference),
            file.contains(QLatin1String("ojpeg")) || file.contains(QLatin1String("jpeg")) ? 12 : 1);
        ++compared;
    }
    // Files that are refused or skipped raise no failure, so without this floor an empty folder or
    // a loader that refuses everything would pass.
    EXPECT_GT(compared, 12);
}

// ---- JPEG ----

TEST_F(PictureReaders, JpegWithJunkBetweenSegmentsReads) {
    const Bitmap picture = t::smoothBitmap(64, 40);
    QByteArray clean;
    ASSERT_TRUE(ImageFile::saveToMemory(clean, picture, qv::kFormatJpeg, 24).ok());
    // The reference is the clean file decoded, not the original picture: JPEG loses detail, and
    // only two decodes of the same data can be asked to agree exactly.
    const Bitmap reference = load(save(QStringLiteral("clean.jpg"), clean));
    // After the first segment: junk bytes, a fill byte and a stand-alone marker (TEM).
    const int firstSegmentEnd =
        4 + ((static_cast<uchar>(clean[4]) << 8) | static_cast<uchar>(clean[5]));
    // The first segment's length stands big-endian at bytes 4 and 5, after the start marker and
    // the segment's own marker, and counts itself. A length of 16 therefore puts the end at offset
    // 20.
    QByteArray junk = clean;
    // The length is given because the junk begins with a zero byte, which would end a C string at
    // once. 11 takes in the literal's closing zero too, so one more junk byte follows the TEM
    // marker.
    junk.insert(firstSegmentEnd, QByteArray("\x00\x13\x37junk\xFF\xFF\x01", 11));
    const Bitmap read = load(save(QStringLiteral("junk.jpg"), junk));
    EXPECT_EQ(t::maxDifference(read.image(), reference.image()), 0);

    // Picture data that really ends early is still refused.
    Bitmap b;
    EXPECT_FALSE(
        ImageFile::load(save(QStringLiteral("cut.jpg"), junk.left(junk.size() - 200)), b).ok());
}

// ---- BMP ----

// A BMP file with a 40-byte header (or `headerSize` for the OS/2 2.x form).
QByteArray makeBmp(int width, int height, int bits, std::uint32_t compression,
                   std::uint32_t colours, const QByteArray& extra, const QByteArray& pixels,
                   int headerSize = 40) {
    Bytes b;
    // Pixels start after the 14-byte file header, the info header and whatever lies between, masks
    // or a colour table. With three masks that is 14 + 40 + 12 = 66.
    const std::uint32_t offset =
        14 + static_cast<std::uint32_t>(headerSize) + static_cast<std::uint32_t>(extra.size());
    b.u8('B').u8('M').u32(offset + static_cast<std::uint32_t>(pixels.size())).u32(0).u32(offset);
    Bytes h;
    // The height is written as given, and a positive one means that the bottom row comes first.
    // Callers must pass pixel rows already padded to a multiple of four bytes, as nothing is added
    // here.
    h.u32(static_cast<std::uint32_t>(headerSize))
        .u32(static_cast<std::uint32_t>(width))
        .u32(static_cast<std::uint32_t>(height));
    h.u16(1).u16(bits).u32(compression).u32(0).u32(2835).u32(2835).u32(colours).u32(0);
    // Adds nothing to the usual 40 bytes and 24 zeros to a 64-byte header.
    h.zeros(headerSize - 40);
    return b.raw(h.data.left(headerSize)).raw(extra).raw(pixels).data;
}

QByteArray greyTable(int n) {
    // Entries are blue, green, red and an unused byte, rising evenly from black to white: with 8
    // entries, entry 3 is 3 * 255 / 7 = 109. The lower limit of 1 avoids a division by zero for a
    // table of one entry.
    Bytes t;
    for (int i = 0; i < n; ++i)
        t.u8(i * 255 / std::max(1, n - 1))
            .u8(i * 255 / std::max(1, n - 1))
            .u8(i * 255 / std::max(1, n - 1))
            .u8(0);
    return t.data;
}

TEST_F(PictureReaders, BmpSixteenBitChannelsReachFullRange) {
    struct Case {
        const char* name;
        std::uint32_t compression;
        QByteArray masks;
        int white;
    };
    // Compression 0 means 5-5-5 without masks. Compression 3 takes the channel layout from three
    // masks after the header, here with 6 bits for green.
    const Case cases[] = {
        {"555", 0, {}, 0x7FFF},
        {"565", 3, Bytes().u32(0xF800).u32(0x07E0).u32(0x001F).data, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pixels: white, and the smallest step of red.
        const QByteArray pixels = Bytes().u16(c.white).u16(c.compression ? 0x0800 : 0x0400).data;
        // The lowest red bit is bit 10 in 5-5-5 and bit 11 in 5-6-5, hence 0x0400 and 0x0800. Two
        // 16-bit pixels make four bytes, so the row needs no padding.
        const Bitmap b =
            loadAgreeingWithImageMagick(save(QString::fromLatin1(c.name) + QStringLiteral(".bmp"),
                                             makeBmp(2, 1, 16, c.compression, 0, c.masks, pixels)));
        EXPECT_EQ(b.image().pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(qRed(b.image().pixel(1, 0)), 8);  // 1 of 31 is 8 of 255
    }
}

TEST_F(PictureReaders, BmpRle8RowsWithTooMuchDataAreCutAtTheRowEnd) {
    // 4 × 2, 8 bits: the first row's run asks for 9 pixels, the second row is literal.
    const QByteArray rle =
        Bytes().u8(9).u8(3).u8(0).u8(0).u8(0).u8(4).u8(1).u8(2).u8(3).u8(4).u8(0).u8(1).data;
    // The data reads: nine times index 3, end of row, four literal indices 1 to 4, end of picture.
    // The five surplus pixels of the run must not spill into the next row.
    const Bitmap b =
        load(save(QStringLiteral("rle.bmp"), makeBmp(4, 2, 8, 1, 8, greyTable(8), rle)));
    ASSERT_EQ(b.size(), QSize(4, 2));
    const QImage& img = b.image();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(img.pixel(x, 1)), 3 * 255 / 7) << x;  // bottom row: the run
    // The literal row is second in the file and so on top. Indices 1 to 4 give 36, 72, 109 and
    // 145; pixels left over from the run would show as 109 in the wrong columns.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(qRed(img.pixel(x, 0)), (x + 1) * 255 / 7) << x;
}

TEST_F(PictureReaders, BmpOs2HeadersAndLongColourTables) {
    // OS/2 1.x: 12-byte header, 16-bit sizes, three-byte table entries.
    Bytes core;
    // The pixels start at 14 + 12 + 6 = 32, and their one padded row makes the file 36 bytes long.
    core.u8('B').u8('M').u32(14 + 12 + 6 + 4).u32(0).u32(14 + 12 + 6);
    core.u32(12).u16(2).u16(1).u16(1).u16(1);
    // Table entries are stored blue first, so 0, 0, 255 is red.
    core.u8(0).u8(0).u8(255).u8(0).u8(255).u8(0);  // red, green
    // 0x40 is 01000000 in binary: the highest bit is the left pixel, index 0, and the next one is
    // index 1. Three zero bytes pad the row to four.
    core.u8(0x40).u8(0).u8(0).u8(0);               // pixels 0, 1
    Bitmap b = loadAgreeingWithImageMagick(save(QStringLiteral("os2.bmp"), core.data));
    EXPECT_EQ(b.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(b.image().pixel(1, 0), qRgb(0, 255, 0));

    // OS/2 2.x: 64-byte header.
    const QByteArray pixels = Bytes().u8(1).u8(0).u8(0).u8(0).data;
    // (ImageMagick takes the 64-byte header for a Windows one and misreads it.)
    b = load(save(QStringLiteral("os2v2.bmp"), makeBmp(1, 1, 8, 0, 2, greyTable(2), pixels, 64)));
    EXPECT_EQ(b.image().pixel(0, 0), qRgb(255, 255, 255));

    // 24 bits with a 300-entry table before the pixels: the table is skipped.
    const QByteArray rgb = Bytes().u8(10).u8(20).u8(30).u8(0).data;
    // The table takes 1200 bytes, so the pixel starts at 14 + 40 + 1200 = 1254. Its bytes are blue
    // 10, green 20, red 30, and a fourth byte pads the row.
    b = load(
        save(QStringLiteral("long-table.bmp"), makeBmp(1, 1, 24, 0, 300, greyTable(300), rgb)));
    EXPECT_EQ(b.image().pixel(0, 0), qRgb(30, 20, 10));
}

TEST_F(PictureReaders, BmpSuiteGoodAndQuestionableFilesMatchImageMagick) {
    int compared = 0;
    for (const char* folder : {"/bmpsuite/g", "/bmpsuite/q"}) {
        QDirIterator it(qv::testing::testdataDir() + QLatin1String(folder),
                        {QStringLiteral("*.bmp")});
        while (it.hasNext()) {
            const QString file = it.next();
            Bitmap b;
            // A refusal is accepted in both folders; how many files have to be read and compared
            // is settled by the count at the end.
            if (!ImageFile::load(file, b).ok()) continue;
            const QImage reference = t::decodeWithImageMagick(file);
            // Files of the second folder are only put through the loader and the reference
            // decoder; their pixels are not compared.
            if (reference.isNull() || QLatin1String(folder) == QLatin1String("/bmpsuite/q"))
                continue;
            SCOPED_TRACE(file.toStdString());
            EXPECT_LE(t::maxDifference(b.image(), reference), 1);
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
}

// ---- GIF: defined pixels from damaged files ----

TEST_F(PictureReaders, DamagedGifGivesTheSameDefinedPictureEveryTime) {
    const Bitmap picture = t::patternBitmap(64, 64, 8);
    QByteArray gif;
    {
        const QString png = dir_.filePath(QStringLiteral("g.png"));
        picture.image().save(png);
        // The GIF is made by ImageMagick from a PNG of the picture, so the data to damage comes
        // from an independent encoder.
        t::runTool(QStringLiteral("convert"), {png, dir_.filePath(QStringLiteral("g.gif"))});
        QFile f(dir_.filePath(QStringLiteral("g.gif")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gif = f.readAll();
    }
    // Shows that the undamaged file reads right, which makes it a fair reference for the top rows
    // below.
    const Bitmap whole = loadAgreeingWithImageMagick(dir_.filePath(QStringLiteral("g.gif")));
    ASSERT_EQ(whole.size(), QSize(64, 64));
    // Cut in the middle of the picture data, and with bytes of it overwritten.
    QByteArray garbled = gif;
    // Overwrites every third byte from the middle on and spares the last byte, so the file keeps
    // its full length and its ending.
    for (int i = static_cast<int>(gif.size()) / 2; i < gif.size() - 1; i += 3)
        garbled[i] = static_cast<char>(0xFF);
    for (const QByteArray& damaged : {gif.left(gif.size() / 2), garbled}) {
        Bitmap first, second;
        const QString file = save(QStringLiteral("damaged.gif"), damaged);
        // The same file is loaded twice into separate bitmaps. Pixels that the decoder left unset
        // could differ between the two, while defined ones cannot.
        const ImageStatus a = ImageFile::load(file, first);
        const ImageStatus b = ImageFile::load(file, second);
        ASSERT_EQ(a.ok(), b.ok());
        // Refusing a damaged file is as good as showing part of it, as long as both loads decide
        // alike.
        if (!a.ok()) continue;
        EXPECT_EQ(first.image(), second.image());
        // The top rows came through as they were.
        EXPECT_EQ(
            t::maxDifference(first.image().copy(0, 0, 64, 4), whole.image().copy(0, 0, 64, 4)), 0);
    }
}

// The suite gives the expected screen of each file's first frame as 8-bit
// RGBA; where that is opaque, our pixels must be the same.
TEST_F(PictureReaders, GifSuiteFirstFramesMatchTheirReferences) {
    int compared = 0;
    QDirIterator it((qv::testing::testdataDir() + QStringLiteral("/gif-suite")),
                    {QStringLiteral("*.conf")});
    while (it.hasNext()) {
        const QString conf = it.next();
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is flattened into one map: after a line "[config]", the line "width = 10" is
        // stored as "config/width" with the value "10".
        QMap<QString, QString> values;  // "section/key"
        QString section;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            // Everything from the first # on is a comment and is cut before the line is looked at.
            const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.size() - 2);
            else if (line.contains(QLatin1Char('=')))
                values[section + QLatin1Char('/') +
                       line.section(QLatin1Char('='), 0, 0).trimmed()] =
                    line.section(QLatin1Char('='), 1).trimmed();
        }
        // The frames are a comma-separated list of names. The first one is also the name of the
        // section whose "pixels" entry gives the reference file.
        const QString frame =
            values.value(QStringLiteral("config/frames")).section(QLatin1Char(','), 0, 0);
        if (frame.isEmpty()) continue;
        const int w = values.value(QStringLiteral("config/width")).toInt();
        const int h = values.value(QStringLiteral("config/height")).toInt();
        QFile rgbaFile(
            QFileInfo(conf).dir().filePath(values.value(frame + QStringLiteral("/pixels"))));
        if (!rgbaFile.open(QIODevice::ReadOnly)) continue;
        const QByteArray rgba = rgbaFile.readAll();
        Bitmap b;
        const QString gif =
            QFileInfo(conf).dir().filePath(values.value(QStringLiteral("config/input")));
        // The size check also guards the pointer arithmetic below, which reads w * h * 4 bytes of
        // the reference without further tests.
        if (!ImageFile::load(gif, b).ok() || rgba.size() != w * h * 4) continue;
        // A first frame drawn from several pictures without delay shows its first
        // picture only here, as the programs show GIF files (one picture).
        if (QStringList{QStringLiteral("images-overlap"), QStringLiteral("images-combine"),
                        QStringLiteral("high-color"), QStringLiteral("dispose-restore-previous")}
                .contains(QFileInfo(gif).baseName()))
            continue;
        SCOPED_TRACE(gif.toStdString());
        ASSERT_EQ(b.size(), QSize(w, h));
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Four bytes per pixel, row by row: with w = 10, the pixel x = 2, y = 1 starts at
                // byte 48. The cast makes the product qsizetype before it is formed.
                const auto* p = reinterpret_cast<const uchar*>(rgba.constData()) +
                                (static_cast<qsizetype>(y) * w + x) * 4;
                if (p[3] != 255) continue;
                // Both sides drop the alpha byte, so only the colour counts.
                if ((b.image().pixel(x, y) & 0xFFFFFFu) != (qRgb(p[0], p[1], p[2]) & 0xFFFFFFu))
                    ++wrong;
            }
        // Counting first gives one failure per file, with the number of wrong pixels.
        EXPECT_EQ(wrong, 0);
        ++compared;
    }
    // Files may be left out above for several reasons, so this makes sure that at least 41 were
    // really compared.
    EXPECT_GT(compared, 40);
}

}  // namespace
