// BMP files exchanged with ImageMagick and Qt: what we write they read with the
// same pixels, and what ImageMagick writes (1, 4, 8 and 24 bits, RLE8, OS/2
// headers) we read with the same pixels. RLE4 files, which ImageMagick does not
// write, come from a small encoder here and are checked against its reader.
#include <gtest/gtest.h>

#include <cstring>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DibTestSupport.h"
#include "qvrasterkit.h"

using namespace qv;
using namespace qv::rktest;

namespace {

// Pixels come out row by row from the top, the order rgbTopDown gives. A file Qt cannot load
// yields a null image, so the size is 0 by 0 and the vector empty, and the caller's comparison
// fails.
std::vector<Colour> qtPixels(const QString& path, int* w, int* h) {
    QImage image(path);
    image = image.convertToFormat(QImage::Format_RGB32);
    *w = image.width();
    *h = image.height();
    std::vector<Colour> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            out.push_back(
                Colour{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))});
        }
    return out;
}

// Reads the raw header so the tests can check a file's layout independently of ReadDIB. The 54
// bytes are the 14-byte file header plus a 40-byte info header. If the file cannot be opened it
// returns 0 and leaves both outputs untouched.
std::uint16_t fileBits(const QString& path, std::uint32_t* compression, std::uint32_t* headerSize) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray b = f.read(54);
    std::memcpy(headerSize, b.constData() + 14, 4);
    std::uint16_t bits;
    // The 12-byte OS/2 header has 16-bit width and height, so the bit count sits at 24 instead of
    // 28, and there is no compression field to read.
    if (*headerSize == 12) {
        std::memcpy(&bits, b.constData() + 24, 2);
        *compression = 0;
    } else {
        std::memcpy(&bits, b.constData() + 28, 2);
        std::memcpy(compression, b.constData() + 30, 4);
    }
    return bits;
}

// Reads a file with ReadDIB and, for RLE files, decodes it.
GlobalMemory readDecoded(const QString& path) {
    GlobalMemory dib(ReadDIB(path.toLocal8Bit().constData()));
    // The decoder runs before the assignment replaces dib, so its source is still alive during the
    // call. A null result from either step is passed on to the caller.
    if (dib && factsOf(dib.get()).compression != 0) dib = GlobalMemory(RLEtoDIB(dib.get()));
    return dib;
}

// RLE4 stream of a 4-bit DIB: encoded runs for repeated pixels, absolute runs otherwise.
QByteArray encodeRle4(HDIB dib) {
    const DibFacts f = factsOf(dib);
    QByteArray s;
    for (int y = 0; y < f.height; ++y) {
        int x = 0;
        while (x < f.width) {
            int run = 1;
            // The count has to fit in one byte, hence the stop at 255.
            while (x + run < f.width && run < 255 &&
                   rawPixel(dib, x + run, y) == rawPixel(dib, x, y))
                ++run;
            // The last one or two pixels of a row are always sent as encoded runs, even when they
            // differ, because a zero byte followed by 0, 1 or 2 is an escape code and cannot start
            // an absolute run.
            if (run >= 3 || f.width - x < 3) {
                s.append(char(run));
                // Multiplying by 17 copies the index into both nibbles: four pixels of index 1
                // become 04 11.
                s.append(char(rawPixel(dib, x, y) * 17));
                x += run;
            } else {
                // Absolute runs hold at most 20 pixels and may swallow repeats. A 37-pixel row
                // without a repeat at its start or at pixel 20 is sent as blocks of 20 and 17.
                const int n = std::min(f.width - x, 20);
                if (n < 3) continue;
                s.append(char(0));
                s.append(char(n));
                QByteArray bytes((n + 1) / 2, 0);
                // The left pixel of each pair goes into the high nibble. The buffer starts zeroed,
                // so OR is enough: 0 1 2 3 4 0 packs to 01 23 40.
                for (int k = 0; k < n; ++k)
                    bytes[k / 2] = char(bytes[k / 2] | (k % 2 ? rawPixel(dib, x + k, y)
                                                              : rawPixel(dib, x + k, y) << 4));
                // Absolute data must end on a 16-bit boundary: 17 pixels take 9 bytes and are
                // padded to 10.
                if (bytes.size() % 2) bytes.append(char(0));
                s.append(bytes);
                x += n;
            }
        }
        s.append(char(0));
        // After the zero escape, 0 ends a row and 1 ends the bitmap, so the last row gets only the
        // end-of-bitmap code.
        s.append(char(y + 1 == f.height ? 1 : 0));
    }
    return s;
}

class RasterkitInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveMagick()) GTEST_SKIP() << "ImageMagick's convert is not installed";
        ASSERT_TRUE(dir_.isValid());
    }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // Each test gets its own fixture and so its own directory, which is removed with its files
    // afterwards.
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(RasterkitInterop, FilesWeWriteReadTheSameInImageMagickAndQt) {
    struct Case {
        const char* name;
        std::function<GlobalMemory()> make;
    };
    // A width of 37 leaves padding at the end of rows at every depth used here: 111 bytes grow to
    // 112 at 24 bits, 37 to 40 at 8, 19 to 20 at 4, and 5 to 8 at 1.
    auto photo = [] { return photoDib(37, 23, 3); };
    const std::vector<Case> cases = {
        {"rgb24.bmp", photo},
        {"gray8.bmp", [&] { return GlobalMemory(GrayDIB(photo().get())); }},
        {"reduced8.bmp", [&] { return GlobalMemory(ReduceColors(photo().get(), 8, 3)); }},
        {"vga4.bmp", [&] { return GlobalMemory(DIB24To4(photo().get())); }},
        {"mono1.bmp", [&] { return GlobalMemory(DIB24To1(photo().get())); }},
        {"widened4.bmp",
         [&] {
             GlobalMemory m(DIB24To1(photo().get()));
             return GlobalMemory(DIB1To4(m.get()));
         }},
        {"cropped.bmp",
         [&] {
             // At 4 bits, pixel 3 lies in the low nibble of its byte, so a crop starting there
             // cannot simply copy bytes.
             GlobalMemory m(DIB24To4(photo().get()));
             return GlobalMemory(CropDIB(m.get(), 3, 2, 17, 9));
         }},
    };
    for (const Case& c : cases) {
        GlobalMemory dib = c.make();
        ASSERT_TRUE(dib) << c.name;
        const QString file = path(c.name);
        ASSERT_EQ(WriteDIB(file.toLocal8Bit().constData(), dib.get()), 1);
        const std::vector<Colour> ours = rgbTopDown(dib.get());
        const int width = factsOf(dib.get()).width;
        int w = 0, h = 0;
        std::vector<Colour> magick;
        ASSERT_TRUE(magickPixels(file, &w, &h, &magick)) << c.name;
        // Equal widths together with equal pixel counts in the next check also prove equal
        // heights.
        EXPECT_EQ(w, width);
        EXPECT_TRUE(magick == ours) << c.name << " ImageMagick: " << describe(magick, ours, width);
        const std::vector<Colour> qt = qtPixels(file, &w, &h);
        EXPECT_TRUE(qt == ours) << c.name << " Qt: " << describe(qt, ours, width);
    }
}

TEST_F(RasterkitInterop, FilesImageMagickWritesReadTheSame) {
    struct Case {
        const char* name;
        QStringList args;  // between "rose:" and the output
        // These three fields are the header values expected from convert. They are asserted before
        // the read, so a file in another layout fails there instead of quietly testing a different
        // path.
        int bits;
        std::uint32_t compression;
        std::uint32_t headerSize;
    };
    const std::vector<Case> cases = {
        {"mono.bmp", {"-monochrome"}, 1, 0, 40},
        {"pal4.bmp", {"-colors", "12", "-type", "Palette"}, 4, 0, 40},
        {"pal8.bmp", {"-colors", "200", "-type", "Palette", "-compress", "None"}, 8, 0, 40},
        {"rgb24.bmp", {"-type", "TrueColor"}, 24, 0, 40},
        {"rle8.bmp", {"-colors", "200", "-type", "Palette", "-compress", "RLE"}, 8, 1, 40},
        {"os2-1.bmp", {"-monochrome"}, 1, 0, 12},
        {"os2-4.bmp", {"-colors", "12", "-type", "Palette"}, 4, 0, 12},
        {"os2-8.bmp", {"-colors", "200", "-type", "Palette", "-compress", "None"}, 8, 0, 12},
        {"os2-24.bmp", {"-type", "TrueColor"}, 24, 0, 12},
    };
    for (const Case& c : cases) {
        const QString file = path(c.name);
        // The prefix picks the header convert writes: BMP2 gives the 12-byte one, BMP3 the 40-byte
        // one.
        const QString format =
            c.headerSize == 12 ? QStringLiteral("BMP2:") : QStringLiteral("BMP3:");
        ASSERT_EQ(run(QStringLiteral("convert"),
                      QStringList{QStringLiteral("rose:")} + c.args + QStringList{format + file}),
                  0);
        std::uint32_t compression = 0, headerSize = 0;
        ASSERT_EQ(fileBits(file, &compression, &headerSize), c.bits) << c.name;
        ASSERT_EQ(compression, c.compression) << c.name;
        ASSERT_EQ(headerSize, c.headerSize) << c.name;
        EXPECT_EQ(IsBMPFile(file.toLocal8Bit().constData()), 1) << c.name;
        MessageLog log;
        GlobalMemory dib = readDecoded(file);
        ASSERT_TRUE(dib) << c.name << ": " << log.joined().toStdString();
        // Holds for the OS/2 files too: their 12-byte header must have been widened to 40 in
        // memory.
        EXPECT_EQ(factsOf(dib.get()).size, 40u);
        int w = 0, h = 0;
        std::vector<Colour> magick;
        ASSERT_TRUE(magickPixels(file, &w, &h, &magick));
        const std::vector<Colour> ours = rgbTopDown(dib.get());
        EXPECT_TRUE(magick == ours) << c.name << ": " << describe(magick, ours, w);
    }
}

TEST_F(RasterkitInterop, Rle4FilesDecodeLikeImageMagickDecodesThem) {
    // Width 1 uses only short encoded runs, 6 fits in one absolute run, 37 ends on half a byte,
    // and 70 needs several absolute runs in a row.
    for (int width : {1, 6, 37, 70}) {
        // The first branch gives stretches of four equal pixels and the second mostly changing
        // ones, so both kinds of run occur. Indexes stay within 0 to 4, matching the five colours.
        GlobalMemory four = makeDib(
            width, 9, 4, {{0, 0, 0}, {255, 0, 0}, {0, 200, 0}, {0, 0, 180}, {90, 90, 90}},
            [](int x, int y) { return std::uint32_t((x / 4 + y) % 5 == 0 ? 1 : (x * y) % 5); });
        const QByteArray stream = encodeRle4(four.get());
        QByteArray file("BM", 2);
        auto u32 = [&](std::uint32_t v) { file.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { file.append(reinterpret_cast<const char*>(&v), 2); };
        const DibFacts f = factsOf(four.get());
        u32(std::uint32_t(14 + 40 + 20 + stream.size()));
        u32(0);
        // Pixel data starts after the two headers and five 4-byte palette entries, at byte 74.
        u32(14 + 40 + 20);
        u32(40);
        u32(std::uint32_t(width));
        u32(9);
        u16(1);
        u16(4);
        // Compression 2 is RLE4, and the stream length must follow because it cannot be worked out
        // from the dimensions.
        u32(2);
        u32(std::uint32_t(stream.size()));
        u32(2835);
        u32(2835);
        // The colour count must be explicit, since 0 would mean a full palette of 16 entries at
        // this depth.
        u32(5);
        u32(0);
        for (const Colour& c : f.table) {
            file.append(char(c.b));
            file.append(char(c.g));
            file.append(char(c.r));
            file.append(char(0));
        }
        file.append(stream);
        const QString name = path("rle4.bmp");
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing flushes the data before the readers open the file by name.
        out.close();
        GlobalMemory dib = readDecoded(name);
        ASSERT_TRUE(dib);
        int w = 0, h = 0;
        std::vector<Colour> magick;
        ASSERT_TRUE(magickPixels(name, &w, &h, &magick));
        const std::vector<Colour> ours = rgbTopDown(dib.get());
        EXPECT_TRUE(magick == ours) << "width " << width << ": " << describe(magick, ours, w);
        // Comparing with the source bitmap as well catches an encoder mistake that both decoders
        // would reproduce alike.
        EXPECT_EQ(ours, rgbTopDown(four.get()));
    }
}
