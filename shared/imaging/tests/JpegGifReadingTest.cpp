// JPEG and GIF files the common readers open that the loader refused: junk
// right after the start of a JPEG file, JPEG files libjpeg stops on with an
// error, and GIF pictures with an LZW code size of 9 to 11. Fixtures are made
// here byte by byte from clean files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include "ImagingTestSupport.h"
#include "imaging/ImageFile.h"

namespace {

using qv::Bitmap;
using qv::ImageFile;
using qv::ImageStatus;
namespace t = qv::testing;

class JpegGifReading : public ::testing::Test {
protected:
    QString save(const QString& name, const QByteArray& bytes) const {
        return qv::testing::writeFile(dir_.filePath(name), bytes);
    }
    static Bitmap load(const QString& file) { return qv::testing::loadOk(file); }
    QTemporaryDir dir_;
};

QByteArray cleanJpeg(bool progressive) {
    const Bitmap picture = t::smoothBitmap(64, 40);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture.image()));
    return bytes;
}

// Offsets of every marker `code` (0xFF code) in the file's segments and scans.
std::vector<qsizetype> markers(const QByteArray& d, int code) {
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i + 1 < d.size(); ++i)
        if (static_cast<uchar>(d[i]) == 0xFF && static_cast<uchar>(d[i + 1]) == code)
            at.push_back(i);
    return at;
}

// ---- JPEG ----

TEST_F(JpegGifReading, JpegWithJunkRightAfterTheStartMarkerIsRecognisedAndRead) {
    const QByteArray clean = cleanJpeg(false);
    const Bitmap reference = load(save(QStringLiteral("clean.jpg"), clean));
    const QByteArray junks[] = {
        QByteArray("\0", 1), QByteArray("junk text of an editor"),
        QByteArray("\x00\x13\x37\xFF\x00\xFF\xFF", 7),  // a stuffed zero and fill bytes
    };
    int n = 0;
    for (const QByteArray& junk : junks) {
        SCOPED_TRACE(n);
        QByteArray damaged = clean;
        damaged.insert(2, junk);
        EXPECT_EQ(ImageFile::detectFormat(damaged), ImageFile::detectFormat(clean));
        const QString file = save(QStringLiteral("junk-after-soi-%1.jpg").arg(n++), damaged);
        const Bitmap read = load(file);
        EXPECT_EQ(t::maxDifference(read.image(), reference.image()), 0);
        EXPECT_LE(t::maxDifference(read.image(), t::decodeWithImageMagick(file)), 1);
        qv::ImageFileInfo info;
        EXPECT_TRUE(ImageFile::info(file, info).ok());
        EXPECT_EQ(QSize(info.width, info.height), QSize(64, 40));
    }
}

TEST_F(JpegGifReading, ErrorAfterTheLastRowKeepsTheWholePicture) {
    const QByteArray clean = cleanJpeg(false);
    const Bitmap reference = load(save(QStringLiteral("clean.jpg"), clean));
    // A marker libjpeg does not know between the picture data and the end.
    QByteArray damaged = clean;
    damaged.insert(damaged.size() - 2, QByteArray("\xFF\x02\x00\x04\x00\x00", 6));
    const QString file = save(QStringLiteral("unknown-marker-after-scan.jpg"), damaged);
    const Bitmap read = load(file);
    EXPECT_EQ(t::maxDifference(read.image(), reference.image()), 0);
    EXPECT_LE(t::maxDifference(read.image(), t::decodeWithImageMagick(file)), 1);
}

TEST_F(JpegGifReading, DamagedLaterScanOfAProgressiveJpegGivesTheScansBeforeIt) {
    const QByteArray clean = cleanJpeg(true);
    const std::vector<qsizetype> scans = markers(clean, 0xDA);
    ASSERT_GE(scans.size(), 4u);
    const qsizetype third = scans[2];
    // The scan's spectral selection end (the third byte from the header's end) past 63.
    const int length =
        (static_cast<uchar>(clean[third + 2]) << 8) | static_cast<uchar>(clean[third + 3]);
    QByteArray damaged = clean;
    damaged[third + 2 + length - 2] = static_cast<char>(0xFF);
    const Bitmap read = load(save(QStringLiteral("progressive-bad-third-scan.jpg"), damaged));
    // What libjpeg makes of the first two scans alone.
    const Bitmap firstScans = load(save(QStringLiteral("progressive-two-scans.jpg"),
                                        clean.left(third) + QByteArray("\xFF\xD9", 2)));
    EXPECT_EQ(t::maxDifference(read.image(), firstScans.image()), 0);
    // Coarse, but the picture.
    const Bitmap whole = load(save(QStringLiteral("progressive.jpg"), clean));
    EXPECT_LT(t::meanDifference(read.image(), whole.image()), 8.0);
}

TEST_F(JpegGifReading, JpegWithoutAnyDecodableRowIsStillRefused) {
    const QByteArray clean = cleanJpeg(false);
    // The frame header's component count broken: libjpeg stops before any row.
    const std::vector<qsizetype> frames = markers(clean, 0xC0);
    ASSERT_FALSE(frames.empty());
    QByteArray damaged = clean;
    damaged[frames[0] + 9] = 0;
    Bitmap b;
    const ImageStatus s = ImageFile::load(save(QStringLiteral("no-components.jpg"), damaged), b);
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(b.isAllocated());
}

// ---- GIF ----

// A GIF of `w` × `h` pixels with four colours whose LZW stream starts with a
// minimum code size of `codeSize`: a clear code, every pixel as a literal
// code, the end code (codes of codeSize + 1 bits, low bit first).
QByteArray gifWithCodeSize(int codeSize, int w, int h, const std::vector<int>& pixels) {
    QByteArray d("GIF89a");
    const auto u16 = [&](int v) {
        d.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
    };
    u16(w);
    u16(h);
    d.append(static_cast<char>(0x81)).append('\0').append('\0');  // global table of 4 colours
    d.append(QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12));
    d.append(',');
    u16(0);
    u16(0);
    u16(w);
    u16(h);
    d.append('\0');
    d.append(static_cast<char>(codeSize));
    std::vector<int> codes{1 << codeSize};
    codes.insert(codes.end(), pixels.begin(), pixels.end());
    codes.push_back((1 << codeSize) + 1);
    // Each code after the first adds a table entry; the width grows when the
    // next entry needs another bit.
    QByteArray stream;
    std::uint32_t acc = 0;
    int bits = 0, width = codeSize + 1, next = (1 << codeSize) + 2;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        acc |= static_cast<std::uint32_t>(codes[i]) << bits;
        bits += width;
        while (bits >= 8) {
            stream.append(static_cast<char>(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
        if (i >= 2 && next < 4096 && ++next == (1 << width) && width < 12) ++width;
    }
    if (bits > 0) stream.append(static_cast<char>(acc & 0xFF));
    for (qsizetype at = 0; at < stream.size(); at += 255) {
        const QByteArray block = stream.mid(at, 255);
        d.append(static_cast<char>(block.size())).append(block);
    }
    d.append('\0').append(';');
    return d;
}

TEST_F(JpegGifReading, GifLzwCodeSizesUpToElevenAreRead) {
    constexpr int w = 5, h = 3;
    std::vector<int> pixels;
    for (int i = 0; i < w * h; ++i) pixels.push_back((i * 7 + i / 5) % 4);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (const int codeSize : {2, 8, 9, 11}) {
        SCOPED_TRACE(codeSize);
        const QString file = save(QStringLiteral("lzw-code-size-%1.gif").arg(codeSize),
                                  gifWithCodeSize(codeSize, w, h, pixels));
        const Bitmap b = load(file);
        ASSERT_EQ(b.size(), QSize(w, h));
        for (int i = 0; i < w * h; ++i)
            EXPECT_EQ(b.image().pixel(i % w, i / w) & 0xFFFFFFu, colours[pixels[i]] & 0xFFFFFFu)
                << "pixel " << i;
        EXPECT_EQ(t::maxDifference(b.image(), t::decodeWithImageMagick(file)), 0);
    }
    // Past the format's 12-bit codes there is no picture.
    Bitmap b;
    EXPECT_FALSE(
        ImageFile::load(
            save(QStringLiteral("lzw-code-size-12.gif"), gifWithCodeSize(12, w, h, pixels)), b)
            .ok());
}

}  // namespace
