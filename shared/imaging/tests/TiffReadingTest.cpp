// The TIFF reader on the files libtiff's RGBA reader alone got wrong: every
// orientation tag upright, associated alpha, BigTIFF, samples of 12, 32 and 64
// bits and floating point, 16-bit CMYK, damaged files and files whose samples
// declare more than the layer's limits. Fixtures are written here through
// libtiff (or byte by byte) and compared with the expected pixels and with
// ImageMagick, which decodes in its own process.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <tiffio.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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

// What a fixture stores: `sample(x, y, s)` gives each stored sample as 0…1
// (floats may go past either end), scaled to the sample format.
struct TiffSpec {
    int width = 5;
    int height = 3;
    int photometric = PHOTOMETRIC_RGB;
    int samples = 3;
    int bits = 8;
    int sampleFormat = SAMPLEFORMAT_UINT;
    bool planar = false;
    bool tiled = false;
    int orientation = ORIENTATION_TOPLEFT;
    std::vector<uint16_t> extraSamples;
    bool bigTiff = false;
    int compression = COMPRESSION_LZW;
    int rowsPerStrip = 2;
};

// Packs one row (or one plane of it) of `count` pixels from `x0`.
std::vector<uint8_t> packRow(const TiffSpec& s, int y, int x0, int count, int plane,
                             const std::function<double(int, int, int)>& sample) {
    const int perPixel = s.planar ? 1 : s.samples;
    std::vector<uint8_t> out((static_cast<std::size_t>(count) * perPixel * s.bits + 7) / 8, 0);
    std::size_t bit = 0;
    for (int x = x0; x < x0 + count; ++x)
        for (int k = 0; k < perPixel; ++k, bit += static_cast<std::size_t>(s.bits)) {
            const bool inside = x < s.width && y < s.height;
            const double v = inside ? sample(x, y, s.planar ? plane : k) : 0.0;
            uint8_t* at = out.data() + bit / 8;
            if (s.sampleFormat == SAMPLEFORMAT_IEEEFP) {
                if (s.bits == 32) {
                    const float f = static_cast<float>(v);
                    std::memcpy(at, &f, 4);
                } else {
                    std::memcpy(at, &v, 8);
                }
                continue;
            }
            const double max = std::ldexp(1.0, s.bits) - 1;
            const auto q = static_cast<uint64_t>(std::llround(std::clamp(v, 0.0, 1.0) * max));
            if (s.bits == 16 || s.bits == 32 ||
                s.bits == 64) {  // machine order, as libtiff takes it
                std::memcpy(at, &q, static_cast<std::size_t>(s.bits / 8));
                continue;
            }
            for (int b = s.bits - 1; b >= 0; --b) {  // packed from the high bit down
                const std::size_t i = bit + static_cast<std::size_t>(s.bits - 1 - b);
                if ((q >> b) & 1) out[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
            }
        }
    return out;
}

QByteArray writeTiff(const QString& path, const TiffSpec& s,
                     const std::function<double(int, int, int)>& sample) {
    TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), s.bigTiff ? "w8" : "w");
    if (!tif) return {};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, s.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, s.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, s.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, s.samples);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, s.sampleFormat);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, s.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, s.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, s.compression);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, s.orientation);
    if (!s.extraSamples.empty())
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(s.extraSamples.size()),
                     s.extraSamples.data());
    const int planes = s.planar ? s.samples : 1;
    if (s.tiled) {
        constexpr int tile = 16;
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
        for (int plane = 0; plane < planes; ++plane)
            for (int ty = 0; ty < s.height; ty += tile)
                for (int tx = 0; tx < s.width; tx += tile) {
                    std::vector<uint8_t> data;
                    for (int y = ty; y < ty + tile; ++y) {
                        const std::vector<uint8_t> row = packRow(s, y, tx, tile, plane, sample);
                        data.insert(data.end(), row.begin(), row.end());
                    }
                    TIFFWriteTile(tif, data.data(), static_cast<uint32_t>(tx),
                                  static_cast<uint32_t>(ty), 0, static_cast<uint16_t>(plane));
                }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, s.rowsPerStrip);
        for (int plane = 0; plane < planes; ++plane)
            for (int y = 0; y < s.height; ++y) {
                std::vector<uint8_t> row = packRow(s, y, 0, s.width, plane, sample);
                TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y),
                                  static_cast<uint16_t>(plane));
            }
    }
    TIFFClose(tif);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

class TiffReading : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    static Bitmap load(const QString& file) { return qv::testing::loadOk(file); }
    QTemporaryDir dir_;
};

// ---- orientation ----

// The upright test picture: 5 × 3, every pixel different.
QRgb uprightPixel(int x, int y) {
    return qRgb(40 * x + 10, 100 * y + 20, 200 - 30 * x - 11 * y);
}

TEST_F(TiffReading, EveryOrientationTagGivesTheSameUprightPicture) {
    constexpr int W = 5, H = 3;
    // Where upright pixel (x, y) is stored, for a stored picture of sw × sh:
    // the orientation tag names the sides row 0 and column 0 of the stored
    // picture lie on. 5-8 store the picture's columns as rows.
    struct Case {
        int orientation;
        const char* name;
        std::function<QPoint(int x, int y, int sw, int sh)> stored;
    };
    const Case cases[] = {
        {1, "top-left", [](int x, int y, int, int) { return QPoint(x, y); }},
        {2, "top-right", [](int x, int y, int sw, int) { return QPoint(sw - 1 - x, y); }},
        {3, "bottom-right",
         [](int x, int y, int sw, int sh) { return QPoint(sw - 1 - x, sh - 1 - y); }},
        {4, "bottom-left", [](int x, int y, int, int sh) { return QPoint(x, sh - 1 - y); }},
        {5, "left-top", [](int x, int y, int, int) { return QPoint(y, x); }},
        {6, "right-top", [](int x, int y, int, int sh) { return QPoint(y, sh - 1 - x); }},
        {7, "right-bottom",
         [](int x, int y, int sw, int sh) { return QPoint(sw - 1 - y, sh - 1 - x); }},
        {8, "left-bottom", [](int x, int y, int sw, int) { return QPoint(sw - 1 - y, x); }},
    };
    QImage upright(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) upright.setPixel(x, y, uprightPixel(x, y));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool transposed = c.orientation >= 5;
        TiffSpec spec;
        spec.width = transposed ? H : W;
        spec.height = transposed ? W : H;
        spec.orientation = c.orientation;
        QImage stored(spec.width, spec.height, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QPoint at = c.stored(x, y, spec.width, spec.height);
                stored.setPixel(at, uprightPixel(x, y));
            }
        const auto sample = [&](int x, int y, int s) {
            const QRgb p = stored.pixel(x, y);
            return (s == 0 ? qRed(p) : s == 1 ? qGreen(p) : qBlue(p)) / 255.0;
        };
        for (const bool tiled : {false, true}) {
            spec.tiled = tiled;
            const QString file = path(QStringLiteral("orientation-%1%2.tif")
                                          .arg(c.orientation)
                                          .arg(tiled ? QStringLiteral("-tiled") : QString()));
            ASSERT_FALSE(writeTiff(file, spec, sample).isEmpty());
            const Bitmap b = load(file);
            EXPECT_EQ(b.image().convertToFormat(QImage::Format_RGB32), upright);
            qv::ImageFileInfo info;
            ASSERT_TRUE(ImageFile::info(file, info).ok());
            EXPECT_EQ(QSize(info.width, info.height), QSize(W, H));
        }
        // ImageMagick turns the picture the same way.
        EXPECT_EQ(t::maxDifference(
                      upright, t::decodeWithImageMagick(
                                   path(QStringLiteral("orientation-%1.tif").arg(c.orientation)))),
                  0);
    }
    // Samples the RGBA reader cannot take are turned by the same rule.
    TiffSpec spec;
    spec.width = H;
    spec.height = W;
    spec.bits = 12;
    spec.orientation = ORIENTATION_RIGHTTOP;
    const auto sample = [&](int x, int y, int s) {
        const QRgb p =
            uprightPixel(W - 1 - y, x);  // right-top: stored (x, y) is upright (W-1-y, x)
        return (s == 0 ? qRed(p) : s == 1 ? qGreen(p) : qBlue(p)) / 255.0;
    };
    const QString file = path(QStringLiteral("orientation-6-12bit.tif"));
    ASSERT_FALSE(writeTiff(file, spec, sample).isEmpty());
    EXPECT_EQ(t::maxDifference(load(file).image(), upright), 0);
}

// ---- alpha ----

TEST_F(TiffReading, AssociatedAndUnassociatedAlphaGiveStraightColours) {
    // Straight colours and alphas of a 4 × 1 picture.
    const QRgb straight[] = {qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 1), qRgba(200, 100, 50, 128),
                             qRgba(0, 255, 128, 64)};
    struct Case {
        const char* name;
        uint16_t extra;
        int bits;
        int sampleFormat;
    };
    const Case cases[] = {
        {"associated-8", EXTRASAMPLE_ASSOCALPHA, 8, SAMPLEFORMAT_UINT},
        {"unassociated-8", EXTRASAMPLE_UNASSALPHA, 8, SAMPLEFORMAT_UINT},
        {"associated-16", EXTRASAMPLE_ASSOCALPHA, 16, SAMPLEFORMAT_UINT},
        {"associated-float", EXTRASAMPLE_ASSOCALPHA, 32, SAMPLEFORMAT_IEEEFP},
        {"unassociated-float", EXTRASAMPLE_UNASSALPHA, 32, SAMPLEFORMAT_IEEEFP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffSpec spec;
        spec.width = 4;
        spec.height = 1;
        spec.samples = 4;
        spec.bits = c.bits;
        spec.sampleFormat = c.sampleFormat;
        spec.extraSamples = {c.extra};
        const bool associated = c.extra == EXTRASAMPLE_ASSOCALPHA;
        const auto sample = [&](int x, int, int s) {
            const QRgb p = straight[x];
            const double a = qAlpha(p) / 255.0;
            if (s == 3) return a;
            const double v = (s == 0 ? qRed(p) : s == 1 ? qGreen(p) : qBlue(p)) / 255.0;
            // Associated alpha is stored multiplied into the colours, rounded to 8 bits.
            return associated ? std::round(v * a * 255) / 255 : v;
        };
        const QString file = path(QString::fromLatin1(c.name) + QStringLiteral(".tif"));
        ASSERT_FALSE(writeTiff(file, spec, sample).isEmpty());
        // The picture keeps the colours (a 32-bit bitmap holds no alpha).
        const QImage got = load(file).image().convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(x);
            const QRgb want = straight[x], p = got.pixel(x, 0);
            // Taking out an alpha of a/255 magnifies the stored rounding by 255/a.
            const int tolerance = 1 + 255 / (2 * qAlpha(want));
            EXPECT_NEAR(qRed(p), qRed(want), tolerance);
            EXPECT_NEAR(qGreen(p), qGreen(want), tolerance);
            EXPECT_NEAR(qBlue(p), qBlue(want), tolerance);
        }
    }
}

// ---- BigTIFF ----

TEST_F(TiffReading, BigTiffIsRecognisedAndRead) {
    TiffSpec spec;
    spec.width = 20;
    spec.height = 7;
    spec.bigTiff = true;
    const auto sample = [](int x, int y, int s) {
        return ((x * 13 + y * 29 + s * 71) % 256) / 255.0;
    };
    const QString file = path(QStringLiteral("big.tif"));
    const QByteArray bytes = writeTiff(file, spec, sample);
    ASSERT_TRUE(bytes.startsWith(QByteArray("II+\0", 4)) ||
                bytes.startsWith(QByteArray("MM\0+", 4)));
    EXPECT_EQ(ImageFile::detectFormat(bytes), qv::kFormatTiff);
    const Bitmap b = load(file);
    ASSERT_EQ(b.size(), QSize(20, 7));
    EXPECT_EQ(t::maxDifference(b.image(), t::decodeWithImageMagick(file)), 0);
    // Big-endian BigTIFF as well.
    QByteArray swapped = bytes;
    if (bytes.startsWith("II")) {
        const QString mm = path(QStringLiteral("big-mm.tif"));
        t::runTool(QStringLiteral("tiffcp"),
                   {QStringLiteral("-B"), QStringLiteral("-8"), file, mm});
        QFile f(mm);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        swapped = f.readAll();
        ASSERT_TRUE(swapped.startsWith(QByteArray("MM\0+", 4)));
        EXPECT_EQ(t::maxDifference(load(mm).image(), b.image()), 0);
    }
}

// ---- samples the RGBA reader cannot take ----

TEST_F(TiffReading, SamplesOfOtherWidthsAndFloatsScaleToEightBits) {
    constexpr int W = 37, H = 21;  // tiles and rows that do not divide evenly
    const auto ramp = [](int x, int y, int s) {
        return std::fmod((x * 0.031 + y * 0.047 + s * 0.29), 1.0);
    };
    // Floats past either end and not-a-number are clamped to black and white.
    const auto wild = [&](int x, int y, int s) {
        if (x == 0) return -0.5;
        if (x == 1) return 7.0;
        if (x == 2) return std::nan("");
        return ramp(x, y, s);
    };
    struct Case {
        const char* name;
        TiffSpec spec;
        std::function<double(int, int, int)> sample;
        bool imageMagickAgrees;
    };
    const auto spec = [&](int photometric, int samples, int bits, int format, bool planar,
                          bool tiled) {
        TiffSpec s;
        s.width = W;
        s.height = H;
        s.photometric = photometric;
        s.samples = samples;
        s.bits = bits;
        s.sampleFormat = format;
        s.planar = planar;
        s.tiled = tiled;
        s.rowsPerStrip = 4;
        return s;
    };
    constexpr int U = SAMPLEFORMAT_UINT, F = SAMPLEFORMAT_IEEEFP;
    const Case cases[] = {
        {"grey-12", spec(PHOTOMETRIC_MINISBLACK, 1, 12, U, false, false), ramp, true},
        // ImageMagick leaves MinIsWhite samples of 12 bits uninverted.
        {"white-12", spec(PHOTOMETRIC_MINISWHITE, 1, 12, U, false, true), ramp, false},
        {"rgb-12-planar", spec(PHOTOMETRIC_RGB, 3, 12, U, true, false), ramp, true},
        {"rgb-32", spec(PHOTOMETRIC_RGB, 3, 32, U, false, false), ramp, true},
        {"rgb-32-tiled-planar", spec(PHOTOMETRIC_RGB, 3, 32, U, true, true), ramp, true},
        {"grey-float", spec(PHOTOMETRIC_MINISBLACK, 1, 32, F, false, false), wild, false},
        {"rgb-float-tiled", spec(PHOTOMETRIC_RGB, 3, 32, F, false, true), ramp, true},
        {"rgb-double-planar", spec(PHOTOMETRIC_RGB, 3, 64, F, true, false), ramp, true},
        {"cmyk-16", spec(PHOTOMETRIC_SEPARATED, 4, 16, U, false, false), ramp, true},
        {"cmyk-16-planar-tiled", spec(PHOTOMETRIC_SEPARATED, 4, 16, U, true, true), ramp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name) + QStringLiteral(".tif"));
        ASSERT_FALSE(writeTiff(file, c.spec, c.sample).isEmpty());
        const Bitmap b = load(file);
        ASSERT_EQ(b.size(), QSize(W, H));
        // Each sample as stored, then to 8 bits with rounding.
        const auto eight = [&](int x, int y, int s) {
            double v = c.sample(x, y, s);
            if (!(v > 0)) v = 0;
            v = std::min(v, 1.0);
            if (c.spec.sampleFormat == U) {
                const double max = std::ldexp(1.0, c.spec.bits) - 1;
                v = std::llround(v * max) / max;
            }
            return static_cast<int>(std::lround(v * 255));
        };
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                QRgb want;
                if (c.spec.photometric == PHOTOMETRIC_RGB) {
                    want = qRgb(eight(x, y, 0), eight(x, y, 1), eight(x, y, 2));
                } else if (c.spec.photometric == PHOTOMETRIC_SEPARATED) {
                    const int k = 255 - eight(x, y, 3);
                    want = qRgb((255 - eight(x, y, 0)) * k / 255, (255 - eight(x, y, 1)) * k / 255,
                                (255 - eight(x, y, 2)) * k / 255);
                } else {
                    const int g = c.spec.photometric == PHOTOMETRIC_MINISWHITE
                                      ? 255 - eight(x, y, 0)
                                      : eight(x, y, 0);
                    want = qRgb(g, g, g);
                }
                const QRgb got = b.image().pixel(x, y);
                worst = std::max({worst, std::abs(qRed(got) - qRed(want)),
                                  std::abs(qGreen(got) - qGreen(want)),
                                  std::abs(qBlue(got) - qBlue(want))});
            }
        EXPECT_LE(worst, 1);
        if (c.imageMagickAgrees) {
            // ImageMagick mixes CMYK to RGB with its own rounding.
            EXPECT_LE(t::maxDifference(b.image(), t::decodeWithImageMagick(file)),
                      c.spec.photometric == PHOTOMETRIC_SEPARATED ? 2 : 1);
        }
    }
}

// ---- damaged and oversized files ----

TEST_F(TiffReading, FileWhoseRowsPerStripOverflowsIsRefusedNotGarbled) {
    // Planar RGB in strips of 4 rows, then rows per strip set far past the
    // height: libtiff then takes the second plane's strip from the first
    // plane's rows, which it reports as an error.
    TiffSpec spec;
    spec.width = 16;
    spec.height = 12;
    spec.planar = true;
    spec.rowsPerStrip = 4;
    spec.compression = COMPRESSION_NONE;
    const auto sample = [](int x, int y, int s) { return s == 0 ? 1.0 : (x + y) / 40.0; };
    const QString file = path(QStringLiteral("rows-per-strip-overflow.tif"));
    ASSERT_FALSE(writeTiff(file, spec, sample).isEmpty());
    load(file);  // whole, it reads
    for (const char* rows : {"65536", "4294967295"}) {
        SCOPED_TRACE(rows);
        int exitCode = -1;
        t::runTool(QStringLiteral("tiffset"),
                   {QStringLiteral("-s"), QStringLiteral("278"), QString::fromLatin1(rows), file},
                   &exitCode);
        ASSERT_EQ(exitCode, 0);
        Bitmap b;
        const ImageStatus s = ImageFile::load(file, b);
        EXPECT_EQ(s.code, ImageStatus::ReadFailed) << s.reason.toStdString();
        EXPECT_TRUE(s.reason.startsWith(QLatin1String("the TIFF picture data cannot be decoded: ")))
            << s.reason.toStdString();
        EXPECT_FALSE(b.isAllocated());
    }
}

TEST_F(TiffReading, ErrorsInTheDirectoryThatLibtiffSkipsLeaveThePictureReadable) {
    // libtiff reports an error for a tag it cannot take and reads on; the
    // pixels are whole. A fax strip that overflows its lines is refused.
    const QString suite = (qv::testing::testdataDir() + QStringLiteral("/tiff-images/"));
    const Bitmap b = load(suite + QStringLiteral("ojpeg_single_strip_no_rowsperstrip.tiff"));
    EXPECT_EQ(b.size(), QSize(234, 213));
    Bitmap damaged;
    const ImageStatus s = ImageFile::load(suite + QStringLiteral("testfax3_bug_513.tiff"), damaged);
    EXPECT_EQ(s.code, ImageStatus::ReadFailed);
    EXPECT_TRUE(s.reason.contains(QLatin1String("Fax3Decode1D"))) << s.reason.toStdString();
}

// A classic little-endian TIFF of one directory, byte by byte: width, height,
// samples per pixel, 8 bits, one strip of `stripBytes` zeros.
QByteArray tinyTiff(uint32_t width, uint32_t height, uint16_t samples, uint32_t stripBytes) {
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    const std::vector<Entry> entries = {
        {256, 4, 1, width},   {257, 4, 1, height}, {258, 3, 1, 8},
        {259, 3, 1, 1},       {262, 3, 1, 1},      {273, 4, 1, 0 /* below */},
        {277, 3, 1, samples}, {278, 4, 1, height}, {279, 4, 1, stripBytes},
    };
    QByteArray d("II*\0\x08\0\0\0", 8);
    const auto u16 = [&](uint16_t v) {
        d.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
    };
    const auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xFFFF));
        u16(static_cast<uint16_t>(v >> 16));
    };
    const uint32_t dataAt = 8 + 2 + static_cast<uint32_t>(entries.size()) * 12 + 4;
    u16(static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries) {
        u16(e.tag);
        u16(e.type);
        u32(e.count);
        const uint32_t v = e.tag == 273 ? dataAt : e.value;
        if (e.type == 3) {
            u16(static_cast<uint16_t>(v));
            u16(0);
        } else {
            u32(v);
        }
    }
    u32(0);
    d.append(QByteArray(static_cast<int>(stripBytes), '\0'));
    return d;
}

TEST_F(TiffReading, SamplesBeyondTheLimitsAreRefusedBeforeAnyPixelIsDecoded) {
    // 65,535 samples per pixel in a file of a few hundred bytes.
    const QByteArray tiny = tinyTiff(7680, 7680, 65535, 0);
    ASSERT_LT(tiny.size(), 300);
    Bitmap b;
    const ImageStatus s = ImageFile::loadFromMemory(tiny, b);
    EXPECT_EQ(s.code, ImageStatus::TooLarge) << s.reason.toStdString();
    EXPECT_TRUE(s.reason.contains(QLatin1String("65535 samples"))) << s.reason.toStdString();
    qv::ImageFileInfo info;
    EXPECT_EQ(ImageFile::infoFromMemory(tiny, info).code, ImageStatus::TooLarge);
    // The same layout with the samples of a picture reads.
    const QByteArray fine = tinyTiff(6, 2, 1, 12);
    ASSERT_TRUE(ImageFile::loadFromMemory(fine, b).ok());
    EXPECT_EQ(b.size(), QSize(6, 2));
    EXPECT_EQ(b.image().pixel(3, 1), qRgb(0, 0, 0));
}

}  // namespace
