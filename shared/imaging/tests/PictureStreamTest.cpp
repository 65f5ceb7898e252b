#include "imaging/PictureStream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include "ImagingTestSupport.h"
#include "imaging/PngReader.h"

namespace {

using qv::Bitmap;
using qv::PictureStream;

QByteArray int32s(std::initializer_list<qint32> values) {
    QByteArray out;
    for (const qint32 v : values) {
        const qint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    }
    return out;
}

TEST(PictureStream, EncodeDecodeIsLossless) {
    for (const int bpp : {24, 32, 8, 4, 1}) {
        const Bitmap original = qv::testing::patternBitmap(57, 31, bpp);
        const QByteArray bytes = PictureStream::encode(original);
        ASSERT_TRUE(bytes.startsWith("\x89PNG")) << bpp;
        const Bitmap back = PictureStream::decode(bytes);
        ASSERT_TRUE(back.isAllocated()) << bpp;
        EXPECT_EQ(qv::testing::maxDifference(back.image(), original.image()), 0) << bpp;
        EXPECT_EQ(PictureStream::decode(bytes, 24).bitsPerPixel(), 24);
        EXPECT_EQ(PictureStream::decode(bytes, 32).bitsPerPixel(), 32);
    }
    EXPECT_TRUE(PictureStream::encode(Bitmap()).isEmpty());
}

// The fast writer's streams are standard PNG: libpng (through ImageMagick, in
// its own process) reads them back pixel for pixel, with the palette's
// transparency and the resolution, also for pictures many compression chunks long.
TEST(PictureStream, FastPngIsReadByOtherDecoders) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        Bitmap picture;
    };
    QImage wideImage = qv::testing::patternBitmap(3001, 700).image();  // over 6 MB of rows
    wideImage.setDotsPerMeterX(11811);
    wideImage.setDotsPerMeterY(11811);
    const Bitmap wide(wideImage, 24);
    Bitmap transparent = qv::testing::patternBitmap(40, 30, 8);
    QImage withAlpha = transparent.image();
    withAlpha.setColor(3, qRgba(1, 2, 3, 0));
    const Case cases[] = {{"wide", wide},
                          {"palette8", qv::testing::patternBitmap(33, 17, 8)},
                          {"palette4", qv::testing::patternBitmap(33, 17, 4)},
                          {"palette1", qv::testing::patternBitmap(33, 17, 1)},
                          {"alpha", Bitmap(withAlpha, 8)},
                          {"onePixel", qv::testing::patternBitmap(1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = PictureStream::encode(c.picture);
        ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        EXPECT_EQ(
            qv::testing::maxDifference(qv::testing::decodeWithImageMagick(file), c.picture.image()),
            0);
        const Bitmap back = PictureStream::decode(bytes);
        EXPECT_EQ(back.bitsPerPixel(), c.picture.bitsPerPixel());
        EXPECT_EQ(back.image().colorTable(), c.picture.image().colorTable());
    }
    EXPECT_EQ(qv::testing::identify(dir.filePath(QStringLiteral("wide.png")), QStringLiteral("%x"))
                  .left(3),
              QStringLiteral("118"));  // pixels per centimetre
}

// Streams from other writers: every filter type (libpng's adaptive choice),
// image data split over many chunks, palettes with transparency. The fast
// path reads them like Qt's reader; 16-bit and interlaced ones go to Qt's.
TEST(PictureStream, FastPathReadsOtherWritersStreamsLikeQt) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("s.png"));
    qv::testing::smoothBitmap(301, 77).image().save(source);
    struct Case {
        const char* name;
        QStringList options;
        const char* prefix;  // ImageMagick's PNG flavour
        bool fast;
    };
    const auto filter = [](int n) {
        return QStringList{QStringLiteral("-define"),
                           QStringLiteral("png:compression-filter=%1").arg(n)};
    };
    const Case cases[] = {
        {"adaptive.png", filter(5), "PNG24:", true},
        {"paeth.png", filter(4), "PNG24:", true},
        {"average.png", filter(3), "PNG24:", true},
        {"up.png", filter(2), "PNG24:", true},
        {"palette.png", {QStringLiteral("-colors"), QStringLiteral("50")}, "PNG8:", true},
        {"deep.png", {}, "PNG48:", false},
        {"interlaced.png", {QStringLiteral("-interlace"), QStringLiteral("PNG")}, "PNG24:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        int code = -1;
        qv::testing::runTool(
            QStringLiteral("convert"),
            QStringList{source} + c.options + QStringList{QString::fromLatin1(c.prefix) + file},
            &code);
        ASSERT_EQ(code, 0);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QImage fast;
        EXPECT_EQ(qv::detail::decodePng(bytes, fast), c.fast);
        const Bitmap decoded = PictureStream::decode(bytes, 24);
        ASSERT_TRUE(decoded.isAllocated());
        EXPECT_EQ(qv::testing::maxDifference(decoded.image(), QImage(file)), 0);
        // The same from the file, block by block.
        ASSERT_TRUE(f.seek(0));
        Bitmap fromFile;
        ASSERT_TRUE(PictureStream::decode(f, f.size(), fromFile, 24));
        EXPECT_EQ(f.pos(), f.size());
        EXPECT_EQ(qv::testing::maxDifference(fromFile.image(), QImage(file)), 0);
    }
    // Damaged image data is refused by the fast path (and by Qt's reader after it).
    QFile f(dir.filePath(QStringLiteral("adaptive.png")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray damaged = f.readAll();
    const int at = static_cast<int>(damaged.indexOf("IDAT")) + 40;
    for (int i = 0; i < 16; ++i) damaged[at + i] = static_cast<char>(damaged[at + i] ^ 0x5A);
    QImage none;
    EXPECT_FALSE(qv::detail::decodePng(damaged, none));
    EXPECT_TRUE(none.isNull());
}

// Read from a device, a stream is taken block by block through a window of
// rows: pictures many blocks and windows long, rows of the widest picture,
// one pixel, palettes; the device is left right after the stream.
TEST(PictureStream, DecodesFromTheDeviceAndStopsAfterTheStream) {
    QTemporaryDir dir;
    const Bitmap pictures[] = {
        qv::testing::patternBitmap(3001, 700), qv::testing::smoothBitmap(65535, 5),
        qv::testing::patternBitmap(1, 1), qv::testing::patternBitmap(300, 1000, 8),
        qv::testing::patternBitmap(33, 17, 1)};
    for (const Bitmap& picture : pictures) {
        SCOPED_TRACE(picture.width());
        const QByteArray stream = PictureStream::encode(picture);
        QFile file(dir.filePath(QStringLiteral("p.bin")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("head");
        file.write(stream);
        file.write("tail");
        ASSERT_TRUE(file.seek(4));
        Bitmap back;
        ASSERT_TRUE(PictureStream::decode(file, stream.size(), back));
        EXPECT_EQ(file.read(4), QByteArray("tail"));
        EXPECT_EQ(back.bitsPerPixel(), picture.bitsPerPixel());
        EXPECT_EQ(qv::testing::maxDifference(back.image(), picture.image()), 0);
        // A count past the end of the device is broken framing.
        ASSERT_TRUE(file.seek(4));
        EXPECT_FALSE(PictureStream::decode(file, stream.size() + 5, back));
        EXPECT_FALSE(back.isAllocated());
    }
}

TEST(PictureStream, RecordFramingWithLengthPlusOne) {
    const Bitmap picture = qv::testing::patternBitmap(20, 10);
    QByteArray file("xyz");
    QBuffer buffer(&file);
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    buffer.seek(3);
    ASSERT_TRUE(PictureStream::write(buffer, picture));
    ASSERT_TRUE(PictureStream::write(buffer, Bitmap()));
    buffer.write("end");
    const QByteArray stream = PictureStream::encode(picture);
    EXPECT_EQ(file.mid(3, 12), int32s({20, 10, static_cast<qint32>(stream.size() + 1)}));
    EXPECT_EQ(file.mid(15, stream.size()), stream);
    EXPECT_EQ(file.mid(15 + stream.size(), 12), int32s({0, 0, 1})) << "an empty picture";

    buffer.seek(3);
    Bitmap first, second;
    ASSERT_TRUE(PictureStream::read(buffer, first, 32));
    EXPECT_EQ(first.bitsPerPixel(), 32);
    EXPECT_EQ(qv::testing::maxDifference(first.image(), picture.image()), 0);
    ASSERT_TRUE(PictureStream::read(buffer, second));
    EXPECT_FALSE(second.isAllocated());
    EXPECT_EQ(buffer.read(3), QByteArray("end"));
}

// A device that cannot seek (a pipe, a socket) gets the stream compressed in
// memory first; one that can seek gets it as it is compressed, its length
// filled in afterwards. The records are the same byte for byte.
TEST(PictureStream, RecordIsTheSameWhetherTheDeviceCanSeekOrNot) {
    class Pipe : public QIODevice {
    public:
        explicit Pipe(QByteArray* out) : out_(out) {}
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 size) override {
            out_->append(data, size);
            return size;
        }

    private:
        QByteArray* out_;
    };
    const Bitmap pictures[] = {qv::testing::patternBitmap(1200, 300),
                               qv::testing::patternBitmap(90, 40, 8), Bitmap()};
    for (const Bitmap& picture : pictures) {
        SCOPED_TRACE(picture.width());
        QByteArray seekable("head"), sequential("head");
        QBuffer file(&seekable);
        Pipe pipe(&sequential);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        ASSERT_TRUE(PictureStream::write(file, picture));
        ASSERT_TRUE(PictureStream::write(pipe, picture));
        EXPECT_EQ(file.pos(), seekable.size()) << "left after the record";
        EXPECT_EQ(seekable, sequential);
    }
}

TEST(PictureStream, UndecodableStreamGivesAnEmptyPictureAndKeepsTheFraming) {
    // Streams of the old toolkit's own format, damaged PNGs and noise: empty picture, position
    // right.
    QByteArray png = PictureStream::encode(qv::testing::patternBitmap(30, 30));
    QByteArray damaged = png;
    for (int i = 40; i < damaged.size(); i += 7) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    QByteArray noise(500, '\0');
    QRandomGenerator rng(42);
    for (char& c : noise) c = static_cast<char>(rng.generate());
    QByteArray hugePng = png.left(33);
    // IHDR declaring 100000 × 100000 (CRC no longer matches, width still read).
    qToBigEndian<quint32>(100000, hugePng.data() + 16);
    qToBigEndian<quint32>(100000, hugePng.data() + 20);
    const QByteArray streams[] = {
        QByteArray("LEAD\x01\x02", 6),  png.left(png.size() / 2), damaged, noise, hugePng,
        QByteArray("\x89PNG\r\n\x1a\n")};
    for (const QByteArray& s : streams) {
        QByteArray file = int32s({30, 30, static_cast<qint32>(s.size() + 1)}) + s + "tail";
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        Bitmap picture = qv::testing::patternBitmap(2, 2);
        EXPECT_TRUE(PictureStream::read(buffer, picture));
        EXPECT_FALSE(picture.isAllocated());
        EXPECT_EQ(buffer.read(4), QByteArray("tail"));
        EXPECT_FALSE(PictureStream::decode(s).isAllocated());
    }
}

TEST(PictureStream, ChunkDeclaringTwoGigabytesIsRefusedUnread) {
    // Found by fuzzing: libpng allocated a chunk's declared length (here 0x79000026)
    // before reading it.
    QByteArray png = PictureStream::encode(qv::testing::patternBitmap(8, 6));
    const int iend = png.indexOf("IEND") - 4;
    QByteArray chunk;
    chunk.append("\x79\x00\x00\x26", 4).append("tEXt").append("Comment");
    png.insert(iend, chunk);
    EXPECT_FALSE(PictureStream::decode(png).isAllocated());
    QByteArray file = int32s({8, 6, static_cast<qint32>(png.size() + 1)}) + png;
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    Bitmap picture;
    EXPECT_TRUE(PictureStream::read(buffer, picture));
    EXPECT_FALSE(picture.isAllocated());
    // A PNG without its end chunk is cut short.
    const QByteArray whole = PictureStream::encode(qv::testing::patternBitmap(8, 6));
    EXPECT_FALSE(PictureStream::decode(whole.left(whole.size() - 12)).isAllocated());
}

TEST(PictureStream, BrokenFramingFails) {
    const QByteArray files[] = {
        QByteArray(),
        int32s({1, 1}),
        int32s({1, 1, 0}),
        int32s({1, 1, -5}),
        int32s({1, 1, 100}) + "short",
        int32s({1, 1, 0x7FFFFFFF}),
    };
    for (QByteArray f : files) {
        QBuffer buffer(&f);
        buffer.open(QIODevice::ReadOnly);
        Bitmap picture;
        EXPECT_FALSE(PictureStream::read(buffer, picture));
        EXPECT_FALSE(picture.isAllocated());
    }
}

}  // namespace
