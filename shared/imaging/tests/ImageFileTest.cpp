/*
 * Checks ImageFile, which saves, loads and describes pictures in many file formats, on disk, in
 * memory or at an offset inside an open file. Written files are judged by outside programs
 * (ImageMagick, netpbm, tiffinfo, opj_decompress), and files made by such programs are fed to the
 * loader, so a mistake made alike in writing and reading still shows. These tools and the test
 * data folder must be present for the tests to pass. The bad-input tests patch or cut valid files
 * and expect an orderly refusal that leaves the bitmap unallocated. The last tests walk whole
 * folders of sample files.
 */
#include "imaging/ImageFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <limits>

#include "ImagingTestSupport.h"
#include "TestPaths.h"
#include "imaging/KeyRegion.h"
#include "imaging/PictureStream.h"

namespace {

using qv::Bitmap;
using qv::ImageFile;
using qv::ImageStatus;
namespace t = qv::testing;

const QString kComment = QStringLiteral("Created using vesko's lumetrion");

// GoogleTest builds a new fixture object for each test, so each has its own temporary folder, and
// QTemporaryDir removes it with its files when the object goes. Equal file names in two tests
// therefore cannot clash.
class ImageFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A file that cannot be opened gives an empty array instead of a test failure.
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        // ASSERT_TRUE needs a function returning void, and it leaves only this helper: the failure
        // is recorded, but the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Makes a file with ImageMagick from a PNG of the bitmap.
    QString convertTo(const Bitmap& bitmap, const QString& name,
                      const QStringList& options = {}) const {
        // The prefix and the second suffix keep the input apart from the output. For "r.png" the
        // source is "source-r.png.png", so convert does not read and write the same file.
        const QString png = path(QStringLiteral("source-") + name + QStringLiteral(".png"));
        bitmap.image().save(png);
        // Starts at a value other than 0, so only an exit code of 0 that was really reported
        // counts as success.
        int code = -1;
        // The options stand between input and output because convert applies them to the picture
        // already read. The output type follows from the extension of the name, so callers choose
        // the format with it.
        t::runTool(QStringLiteral("convert"), QStringList{png} + options + QStringList{path(name)},
                   &code);
        return code == 0 ? path(name) : QString();
    }
    QTemporaryDir dir_;
};

// ---- every export format, read back by an independent reader ----

struct ExportCase {
    int format;
    const char* name;
    int bitsPerPixel;
    // This also chooses the source picture: 0 takes the pattern and demands an exact copy,
    // anything above 0 takes the smooth picture and adds a check of the mean difference.
    int maxDifference;  // per channel, after the independent reader
};

class ImageFileExport : public ImageFileTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ImageFileExport, IndependentReaderSeesTheSamePicture) {
    const ExportCase c = GetParam();
    // The size is deliberately awkward: 97 pixels at 1 bit need 13 bytes with 7 spare bits, 97 at
    // 24 bits are 291 bytes, which BMP pads to 292, and neither side is a multiple of the 8-pixel
    // JPEG block. Lossy formats get a smooth picture, since sharp edges are what they distort
    // most.
    const Bitmap original =
        c.maxDifference > 0 ? t::smoothBitmap(97, 61) : t::patternBitmap(97, 61, c.bitsPerPixel);
    qv::SaveOptions options;
    options.comment = kComment;
    // Set for every format, but it matters to the J2K case, which allows no difference at all.
    options.jpeg2000.mode = qv::Jpeg2000Options::Lossless;
    const QString file = path(QString::fromLatin1(c.name));
    const ImageStatus status = ImageFile::save(file, original, c.format, c.bitsPerPixel, options);
    ASSERT_TRUE(status.ok()) << status.reason.toStdString();

    QImage decoded;
    if (c.format == qv::kFormatIff) {
        // IFF goes through netpbm's reader, whose output arrives as PPM bytes. The size check by
        // identify is made only in the other branch, so for IFF it rests on the difference below.
        decoded = QImage::fromData(t::runTool(QStringLiteral("ilbmtoppm"), {file}), "PPM");
    } else {
        EXPECT_EQ(t::identify(file, QStringLiteral("%w %h")), QStringLiteral("97 61"));
        decoded = t::decodeWithImageMagick(file);
    }
    ASSERT_FALSE(decoded.isNull()) << c.name;
    const int difference = t::maxDifference(decoded, original.image());
    // A negative difference means that the sizes do not match. Without this line such a result
    // would pass the upper limit in the next one.
    EXPECT_GE(difference, 0) << "size differs";
    EXPECT_LE(difference, c.maxDifference) << c.name;
    if (c.maxDifference > 0) {
        // The maximum lets single channels be off by 12, but a picture that is slightly wrong
        // everywhere would pass it too. The mean catches that.
        EXPECT_LT(t::meanDifference(decoded, original.image()), 2.0) << c.name;
    }

    // And our own reader takes it back, by content.
    Bitmap back;
    ASSERT_TRUE(ImageFile::load(file, back).ok()) << c.name;
    EXPECT_EQ(back.size(), QSize(97, 61));
    EXPECT_LE(t::maxDifference(back.image(), original.image()), c.maxDifference);
}

// Each entry becomes a test of its own, with a file name, a depth and the loss allowed. Only the
// three JPEG variants may differ from the original; they have separate names although they share
// an extension, because the name also becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImageFileExport,
    ::testing::Values(
        ExportCase{qv::kFormatBmp, "a.bmp", 24, 0}, ExportCase{qv::kFormatBmp, "a8.bmp", 8, 0},
        ExportCase{qv::kFormatBmp, "a4.bmp", 4, 0}, ExportCase{qv::kFormatBmp, "a1.bmp", 1, 0},
        ExportCase{qv::kFormatBmp, "a32.bmp", 32, 0}, ExportCase{qv::kFormatJpeg, "a.jpg", 24, 12},
        ExportCase{qv::kFormatJpeg422, "b.jpg", 24, 12},
        ExportCase{qv::kFormatJpeg411, "c.jpg", 24, 12},
        ExportCase{qv::kFormatTiff, "a.tif", 24, 0}, ExportCase{qv::kFormatTiff, "a8.tif", 8, 0},
        ExportCase{qv::kFormatPng, "a.png", 24, 0}, ExportCase{qv::kFormatPng, "a8.png", 8, 0},
        ExportCase{qv::kFormatPcx, "a.pcx", 24, 0}, ExportCase{qv::kFormatPcx, "a8.pcx", 8, 0},
        ExportCase{qv::kFormatIff, "a.iff", 24, 0}, ExportCase{qv::kFormatIff, "a8.iff", 8, 0},
        ExportCase{qv::kFormatIff, "a1.iff", 1, 0}, ExportCase{qv::kFormatJ2k, "a.j2k", 24, 0},
        ExportCase{qv::kFormatPsd, "a.psd", 24, 0},
        ExportCase{qv::kFormatPsd, "a8.psd", 8, 0} /* written as RGB */),
    [](const ::testing::TestParamInfo<ExportCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so "a8.bmp" becomes "a8_bmp".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(ImageFileTest, BmpHeaderCarriesTheRequestedDepth) {
    for (const int bpp : {1, 4, 8, 24, 32}) {
        const QString name = QStringLiteral("d%1.bmp").arg(bpp);
        ASSERT_TRUE(
            ImageFile::save(path(name), t::patternBitmap(10, 10), qv::kFormatBmp, bpp).ok());
        const QByteArray bytes = read(name);
        // Makes sure that the two-byte read at offset 28 stays inside the array.
        ASSERT_GT(bytes.size(), 30);
        // The file header takes 14 bytes, and the bit count lies another 14 bytes into the header
        // that follows: 14 + 14 = 28. The field at offset 2 is the length of the whole file, so it
        // must equal the number of bytes read.
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), bpp);
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 2),
                  static_cast<quint32>(bytes.size()));
    }
}

TEST_F(ImageFileTest, JpegSamplingQualityAndComment) {
    const Bitmap picture = t::smoothBitmap(160, 120);
    struct Case {
        int format;
        QString sampling;
    };
    // The factors are given for brightness first, then for the two colour channels. 1x1 keeps full
    // colour detail, 2x1 stores one colour sample for two pixels across, and 4x1 one for four.
    const Case cases[] = {{qv::kFormatJpeg, QStringLiteral("1x1,1x1,1x1")},
                          {qv::kFormatJpeg422, QStringLiteral("2x1,1x1,1x1")},
                          {qv::kFormatJpeg411, QStringLiteral("4x1,1x1,1x1")}};
    for (const Case& c : cases) {
        qv::SaveOptions options;
        options.comment = kComment;
        options.qualityFactor = 41;  // 85 %
        // The format number is part of the name, so no case can pass by reading the file of the
        // one before.
        const QString file = path(QStringLiteral("q%1.jpg").arg(c.format));
        ASSERT_TRUE(ImageFile::save(file, picture, c.format, 24, options).ok());
        EXPECT_EQ(t::identify(file, QStringLiteral("%[jpeg:sampling-factor]")), c.sampling);
        EXPECT_EQ(t::identify(file, QStringLiteral("%Q")), QStringLiteral("85"));
        EXPECT_EQ(t::identify(file, QStringLiteral("%c")), kComment);
        EXPECT_EQ(ImageFile::readComment(file), kComment);
        qv::ImageFileInfo info;
        ASSERT_TRUE(ImageFile::info(file, info).ok());
        // All three files are JPEGs with the same extension, so the variant reported has to come
        // from the sampling stored in the file.
        EXPECT_EQ(info.format, c.format);
    }
    // Factor 2 is the best quality, 255 the worst.
    qv::SaveOptions best, worst;
    best.qualityFactor = 2;
    worst.qualityFactor = 255;
    ASSERT_TRUE(
        ImageFile::save(path(QStringLiteral("best.jpg")), picture, qv::kFormatJpeg, 24, best).ok());
    ASSERT_TRUE(
        ImageFile::save(path(QStringLiteral("worst.jpg")), picture, qv::kFormatJpeg, 24, worst)
            .ok());
    EXPECT_EQ(t::identify(path(QStringLiteral("best.jpg")), QStringLiteral("%Q")),
              QStringLiteral("100"));
    // The lower factor must also give the larger file, which shows that the scale runs opposite to
    // a percentage.
    EXPECT_GT(read(QStringLiteral("best.jpg")).size(), read(QStringLiteral("worst.jpg")).size());
}

TEST_F(ImageFileTest, ResolutionTravelsIntoTheFile) {
    Bitmap picture = t::patternBitmap(30, 20);
    picture.setResolution(300, 300);
    EXPECT_EQ(picture.xResolution(), 300);
    for (const int format : {qv::kFormatBmp, qv::kFormatPng, qv::kFormatJpeg, qv::kFormatTiff}) {
        // The neutral extension means that the format argument alone decides what is written, and
        // the content alone how it is read back.
        const QString file = path(QStringLiteral("dpi%1.bin").arg(format));
        ASSERT_TRUE(ImageFile::save(file, picture, format, 24).ok());
        qv::ImageFileInfo info;
        ASSERT_TRUE(ImageFile::info(file, info).ok());
        // BMP and PNG store whole dots per metre: 300 dpi is 11811.02, stored as 11811, which
        // converts back to 299.9994. The reader has to round to get exactly 300.
        EXPECT_EQ(info.xResolution, 300) << format;
        EXPECT_EQ(info.yResolution, 300) << format;
        Bitmap back;
        ASSERT_TRUE(ImageFile::load(file, back).ok());
        EXPECT_EQ(back.xResolution(), 300) << format;
    }
}

TEST_F(ImageFileTest, TiffIsUncompressedRgbWithTheComment) {
    const QString file = path(QStringLiteral("c.tif"));
    qv::SaveOptions options;
    options.comment = kComment;
    ASSERT_TRUE(ImageFile::save(file, t::patternBitmap(40, 30), qv::kFormatTiff, 24, options).ok());
    // tiffinfo prints the tags as stored, so this checks the layout of the file itself and not
    // only what a decoder makes of it.
    const QString info = QString::fromUtf8(t::runTool(QStringLiteral("tiffinfo"), {file}));
    EXPECT_TRUE(info.contains(QStringLiteral("Compression Scheme: None"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Bits/Sample: 8")));
    EXPECT_TRUE(info.contains(QStringLiteral("Samples/Pixel: 3")));
    EXPECT_TRUE(info.contains(QStringLiteral("Photometric Interpretation: RGB")));
    EXPECT_TRUE(info.contains(kComment)) << info.toStdString();
    qv::ImageFileInfo fi;
    ASSERT_TRUE(ImageFile::info(file, fi).ok());
    EXPECT_EQ(fi.format, qv::kFormatTiff);
    // The text is compared literally, so a change of the wording in ImageFile has to be made here
    // as well.
    EXPECT_EQ(fi.compression, QStringLiteral("Keine Komprimierung"));
}

TEST_F(ImageFileTest, Jpeg2000RateControlModes) {
    const Bitmap picture = t::smoothBitmap(200, 150);
    // The size before compression, 200 × 150 pixels of 3 bytes, is 90000 bytes. The ratio test
    // below measures against it.
    const double raw = 200.0 * 150 * 3;
    // Uses EXPECT_TRUE because the lambda returns a value, and the ASSERT macros can only leave a
    // function that returns void. Each call needs its own file name, since some files are decoded
    // again after the call.
    const auto saveWith = [&](const qv::Jpeg2000Options& j, const QString& name) {
        qv::SaveOptions options;
        options.jpeg2000 = j;
        EXPECT_TRUE(ImageFile::save(path(name), picture, qv::kFormatJ2k, 24, options).ok());
        return read(name);
    };
    qv::Jpeg2000Options lossless;
    lossless.mode = qv::Jpeg2000Options::Lossless;
    const QByteArray exact = saveWith(lossless, QStringLiteral("l.j2k"));
    EXPECT_EQ(
        t::maxDifference(t::decodeWithImageMagick(path(QStringLiteral("l.j2k"))), picture.image()),
        0);
    // An independent decoder of the code stream.
    int code = -1;
    t::runTool(QStringLiteral("opj_decompress"),
               {QStringLiteral("-i"), path(QStringLiteral("l.j2k")), QStringLiteral("-o"),
                path(QStringLiteral("l.ppm"))},
               &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(t::maxDifference(QImage(path(QStringLiteral("l.ppm"))), picture.image()), 0);

    qv::Jpeg2000Options ratio;
    ratio.mode = qv::Jpeg2000Options::CompressionRatio;
    ratio.compressionRatio = 0.05f;  // 5 % of the raw size
    // 5 % of 90000 is 4500 bytes, and with 15 % of leeway the limit is 5175. Rate control comes
    // close to its target but need not hit it exactly. The target of 3000 below allows 3450 in the
    // same way.
    EXPECT_LT(saveWith(ratio, QStringLiteral("r.j2k")).size(), raw * 0.05 * 1.15);
    qv::Jpeg2000Options target;
    target.mode = qv::Jpeg2000Options::TargetSize;
    target.targetSize = 3000;
    EXPECT_LT(saveWith(target, QStringLiteral("t.j2k")).size(), 3000 * 1.15);
    qv::Jpeg2000Options quality;
    quality.mode = qv::Jpeg2000Options::Quality;
    quality.quality = 80;
    const QByteArray q80 = saveWith(quality, QStringLiteral("q.j2k"));
    // Quality mode has no fixed size to aim at, so the lossless file serves as the upper bound,
    // and the mean difference shows that the picture is still close.
    EXPECT_LT(q80.size(), exact.size());
    EXPECT_LT(
        t::meanDifference(t::decodeWithImageMagick(path(QStringLiteral("q.j2k"))), picture.image()),
        2.0);
}

TEST_F(ImageFileTest, PageAt600DpiExportsThroughImageMagick) {
    // An A4 page at 600 DPI needs ImageMagick's memory-mapped pixel cache; its
    // pixel constructor used to abort the process when that was refused.
    Bitmap page;
    // 4960 × 7016 pixels of 3 bytes are about 104 MB. One flat colour is enough here, because only
    // the status and the size of the result are checked.
    ASSERT_TRUE(page.create(4960, 7016, 24).ok());
    page.fill(0x336699);
    const QString file = path(QStringLiteral("page.jpg"));
    const ImageStatus status = ImageFile::save(file, page, qv::kFormatJpeg422, 24);
    ASSERT_TRUE(status.ok()) << status.reason.toStdString();
    EXPECT_EQ(t::identify(file, QStringLiteral("%w %h")), QStringLiteral("4960 7016"));
}

TEST_F(ImageFileTest, SaveRefusesWhatItCannotWrite) {
    const Bitmap picture = t::patternBitmap(5, 5);
    // GIF can be read but not written. The refusal has its own code, while an empty bitmap or an
    // odd depth such as 12 gives the general Failure, and a folder that does not exist gives
    // WriteFailed.
    EXPECT_EQ(ImageFile::save(path(QStringLiteral("x.gif")), picture, qv::kFormatGif, 8).code,
              ImageStatus::UnsupportedFormat);
    EXPECT_EQ(ImageFile::save(path(QStringLiteral("x.bmp")), Bitmap(), qv::kFormatBmp, 24).code,
              ImageStatus::Failure);
    EXPECT_EQ(ImageFile::save(path(QStringLiteral("x.bmp")), picture, qv::kFormatBmp, 12).code,
              ImageStatus::Failure);
    EXPECT_EQ(
        ImageFile::save(QStringLiteral("/nonexistent-dir/x.bmp"), picture, qv::kFormatBmp, 24).code,
        ImageStatus::WriteFailed);
    // The formats are given as bare numbers, so the test pins the values themselves and would
    // notice if a constant were renumbered.
    for (const int f : {6, 10, 23, 21, 3, 75, 1, 111, 164, 76, 5})
        EXPECT_TRUE(ImageFile::canSave(f)) << f;
}

// ---- reading the types of the open-image dialog ----

struct ReadCase {
    // convertTo passes this name to convert, so its extension decides which type of file is made.
    QString name;
    QStringList options;
    int format;
    int maxDifference;  // against the original picture; -1 not compared (colours reduced)
};

TEST_F(ImageFileTest, ReadsEveryTypeImageMagickCanWrite) {
    const Bitmap picture = t::patternBitmap(48, 36);
    // The format expected can be finer than the extension: the bmp2 option must be recognised as
    // the OS/2 kind, LZW compression has a number apart from plain TIFF, and r420.jpg is reported
    // as kFormatJpeg411. The JPEG of the pattern may be off by 60, as its edges suffer from the
    // compression.
    const ReadCase cases[] = {
        {QStringLiteral("r.bmp"), {}, qv::kFormatBmp, 0},
        {QStringLiteral("r-os2.bmp"),
         {QStringLiteral("-define"), QStringLiteral("bmp:format=bmp2")},
         qv::kFormatOs2Bmp,
         0},
        {QStringLiteral("r.png"), {}, qv::kFormatPng, 0},
        {QStringLiteral("r.gif"),
         {QStringLiteral("-colors"), QStringLiteral("256")},
         qv::kFormatGif,
         -1},
        {QStringLiteral("r.tif"),
         {QStringLiteral("-compress"), QStringLiteral("LZW")},
         qv::kFormatTiffLzw,
         0},
        {QStringLiteral("r.pcx"), {}, qv::kFormatPcx, 0},
        {QStringLiteral("r.psd"), {}, qv::kFormatPsd, 0},
        {QStringLiteral("r.ras"), {}, qv::kFormatSunRaster, 0},
        {QStringLiteral("r.xwd"), {}, qv::kFormatXwd, 0},
        // ImageMagick 6 stores rows top first under a bottom-left descriptor unless told the
        // orientation.
        {QStringLiteral("r.tga"),
         {QStringLiteral("-orient"), QStringLiteral("TopLeft")},
         qv::kFormatTga,
         0},
        {QStringLiteral("r.ico"), {}, qv::kFormatIco, 0},
        {QStringLiteral("r.jp2"),
         {QStringLiteral("-quality"), QStringLiteral("100")},
         qv::kFormatJp2,
         0},
        {QStringLiteral("r.j2k"),
         {QStringLiteral("-quality"), QStringLiteral("100")},
         qv::kFormatJ2k,
         0},
        {QStringLiteral("r.webp"),
         {QStringLiteral("-define"), QStringLiteral("webp:lossless=true")},
         qv::kFormatWebp,
         0},
        {QStringLiteral("r.jpg"),
         {QStringLiteral("-quality"), QStringLiteral("95")},
         qv::kFormatJpeg,
         60},
        {QStringLiteral("r420.jpg"),
         {QStringLiteral("-quality"), QStringLiteral("80")},
         qv::kFormatJpeg411,
         -1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString file = convertTo(picture, c.name, c.options);
        ASSERT_FALSE(file.isEmpty());
        Bitmap loaded;
        const ImageStatus status = ImageFile::load(file, loaded);
        ASSERT_TRUE(status.ok()) << status.reason.toStdString();
        EXPECT_EQ(loaded.size(), QSize(48, 36));
        // Every case is compared with ImageMagick's decoding of the same file, including those
        // marked -1. What the encoder lost is lost in both pictures, so the limit can be as tight
        // as 2.
        const QImage reference = t::decodeWithImageMagick(file);
        EXPECT_LE(t::maxDifference(loaded.image(), reference), 2)
            << "differs from ImageMagick's own decoding";
        if (c.maxDifference >= 0) {
            EXPECT_LE(t::maxDifference(loaded.image(), picture.image()), c.maxDifference);
        }
        qv::ImageFileInfo info;
        ASSERT_TRUE(ImageFile::info(file, info).ok());
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.width, 48);
        EXPECT_EQ(info.height, 36);
        EXPECT_EQ(info.fileSize, QFileInfo(file).size());
    }
}

TEST_F(ImageFileTest, ReadsMacPaintAndNetpbmIlbm) {
    // MacPaint: 576 × 720 one-bit pictures from netpbm's writer.
    QByteArray pbm("P1\n100 80\n");
    // Draws a black diagonal, 1 being black in PBM. Each of the 80 rows has exactly one pixel with
    // x == y, which gives the 80 expected below.
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) pbm.append(x == y ? "1 " : "0 ");
        pbm.append('\n');
    }
    write(QStringLiteral("m.pbm"), pbm);
    const QByteArray mac = t::runTool(QStringLiteral("pbmtomacp"), {path(QStringLiteral("m.pbm"))});
    ASSERT_FALSE(mac.isEmpty());
    write(QStringLiteral("m.mac"), mac);
    Bitmap macBitmap;
    const ImageStatus macStatus = ImageFile::load(path(QStringLiteral("m.mac")), macBitmap);
    ASSERT_TRUE(macStatus.ok()) << macStatus.reason.toStdString();
    // A MacPaint page has a fixed size, so the 100 × 80 drawing comes back on a page of 576 × 720.
    EXPECT_EQ(macBitmap.size(), QSize(576, 720));
    const QImage macReference = QImage::fromData(
        t::runTool(QStringLiteral("macptopbm"), {path(QStringLiteral("m.mac"))}), "PBM");
    EXPECT_EQ(t::maxDifference(macBitmap.image(), macReference), 0);
    // Counts everything that is not white on the whole page, so stray pixels outside the drawing
    // would be noticed too.
    EXPECT_EQ(qv::KeyRegion::notColor(macBitmap, 0xFFFFFF).pixelCount(), 80) << "the diagonal";

    // ILBM from ppmtoilbm: compressed planes, 24 planes, HAM6.
    const Bitmap picture = t::patternBitmap(45, 23);
    picture.image().save(path(QStringLiteral("p.ppm")), "PPM");
    struct Case {
        QStringList args;
        int maxDifference;
    };
    const Case cases[] = {{{}, 0},
                          {{QStringLiteral("-24force")}, 0},
                          {{QStringLiteral("-compress")}, 0},
                          {{QStringLiteral("-nocompress"), QStringLiteral("-24force")}, 0}};
    // Each round overwrites p.iff, and the loader has to find out from the content which variant
    // ppmtoilbm wrote.
    for (const Case& c : cases) {
        const QByteArray ilbm = t::runTool(QStringLiteral("ppmtoilbm"),
                                           c.args + QStringList{path(QStringLiteral("p.ppm"))});
        ASSERT_FALSE(ilbm.isEmpty());
        write(QStringLiteral("p.iff"), ilbm);
        Bitmap loaded;
        const ImageStatus status = ImageFile::load(path(QStringLiteral("p.iff")), loaded);
        ASSERT_TRUE(status.ok()) << status.reason.toStdString() << c.args.join(' ').toStdString();
        EXPECT_LE(t::maxDifference(loaded.image(), picture.image()), c.maxDifference)
            << c.args.join(' ').toStdString();
        qv::ImageFileInfo info;
        ASSERT_TRUE(ImageFile::info(path(QStringLiteral("p.iff")), info).ok());
        EXPECT_EQ(info.format, qv::kFormatIff);
        EXPECT_EQ(info.compression, QStringLiteral("Keine Komprimierung"));
    }
    // A few-colour picture comes as planes with a colour map.
    Bitmap few;
    // Two colours are few enough for a colour map, so the loaded depth may be at most 8. COLORREF
    // has red in the lowest byte: 0x0000FF is red and 0x00FF00 green. The neighbour at (4, 3) is
    // checked as well, to show that the green pixel did not spread or shift.
    ASSERT_TRUE(few.create(30, 10, 24).ok());
    few.fill(0x0000FF);
    few.setPixel(3, 3, 0x00FF00);
    few.image().save(path(QStringLiteral("f.ppm")), "PPM");
    write(QStringLiteral("f.iff"),
          t::runTool(QStringLiteral("ppmtoilbm"), {path(QStringLiteral("f.ppm"))}));
    Bitmap loaded;
    ASSERT_TRUE(ImageFile::load(path(QStringLiteral("f.iff")), loaded).ok());
    EXPECT_LE(loaded.bitsPerPixel(), 8);
    EXPECT_EQ(loaded.pixel(3, 3), 0x00FF00u);
    EXPECT_EQ(loaded.pixel(4, 3), 0x0000FFu);
}

TEST_F(ImageFileTest, ReadsMetafilesGemPicturesAndPhotoCd) {
    // A placeable metafile of 200 × 100 units at 96 units per inch with a red rectangle.
    write(QStringLiteral("t.wmf"),
          QByteArray::fromHex("d7cdc69a000000000000c8006400600000000000dd57010009000003280000000100"
                              "0e0000000000050000000b02"
                              "00000000050000000c026400c80007000000fc020000ff0000000000040000002d01"
                              "0000070000001b0450009600"
                              "14003200030000000000"));
    qv::LoadOptions metafile;
    // At 96 dpi and 96 units per inch one unit becomes one pixel, so 200 × 100 units give 200 ×
    // 100 pixels. Another resolution would scale the picture.
    metafile.wmfResolution = 96;
    Bitmap wmf;
    const ImageStatus wmfStatus = ImageFile::load(path(QStringLiteral("t.wmf")), wmf, metafile);
    ASSERT_TRUE(wmfStatus.ok()) << wmfStatus.reason.toStdString();
    EXPECT_EQ(wmf.size(), QSize(200, 100));
    EXPECT_EQ(wmf.pixel(100, 50), 0x0000FFu) << "inside the red rectangle";
    qv::ImageFileInfo info;
    ASSERT_TRUE(ImageFile::info(path(QStringLiteral("t.wmf")), info).ok());
    EXPECT_EQ(info.format, qv::kFormatWmf);
    EXPECT_EQ(ImageFile::formatText(info.format), QStringLiteral("Windows Metafile"));

    // GEM raster from netpbm's writer, compared with netpbm's reader.
    QByteArray pbm("P1\n37 21\n");
    // Width 37 leaves 3 spare bits in the last of 5 bytes, which tests the row padding. The two
    // slanting lines cross in row 18 of 21, not in the middle, so a picture turned upside down
    // would not match.
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 37; ++x) pbm.append((x == y || x == 36 - y || y == 10) ? "1 " : "0 ");
        pbm.append('\n');
    }
    write(QStringLiteral("g.pbm"), pbm);
    write(QStringLiteral("g.img"),
          t::runTool(QStringLiteral("pbmtogem"), {path(QStringLiteral("g.pbm"))}));
    Bitmap gem;
    const ImageStatus gemStatus = ImageFile::load(path(QStringLiteral("g.img")), gem);
    ASSERT_TRUE(gemStatus.ok()) << gemStatus.reason.toStdString();
    EXPECT_EQ(gem.bitsPerPixel(), 1);
    const QImage gemReference =
        QImage::fromData(t::runTool(QStringLiteral("gemtopnm"), {path(QStringLiteral("g.img"))}));
    ASSERT_FALSE(gemReference.isNull());
    EXPECT_EQ(t::maxDifference(gem.image(), gemReference), 0);
    // Row 10 is drawn solid, so its first pixel has to be black. This catches swapped black and
    // white without relying on the outside reader.
    EXPECT_EQ(gem.pixel(0, 10), 0u);
    ASSERT_TRUE(ImageFile::info(path(QStringLiteral("g.img")), info).ok());
    EXPECT_EQ(info.format, qv::kFormatGemImg);
    EXPECT_EQ(info.bitsPerPixel, 1);
    // GEM pictures have no signature: under another name the bytes are not taken for one.
    write(QStringLiteral("g.bin"), read(QStringLiteral("g.img")));
    EXPECT_EQ(ImageFile::load(path(QStringLiteral("g.bin")), gem).code, ImageStatus::InvalidFormat);
    // Cut short: refused.
    write(QStringLiteral("cut.img"), read(QStringLiteral("g.img")).left(30));
    EXPECT_FALSE(ImageFile::load(path(QStringLiteral("cut.img")), gem).ok());
    // A failed load must not leave the rows read so far in the bitmap.
    EXPECT_FALSE(gem.isAllocated());

    // Photo CD, through ImageMagick's reader.
    const QString pcd = convertTo(t::smoothBitmap(192, 128), QStringLiteral("p.pcd"));
    ASSERT_FALSE(pcd.isEmpty());
    Bitmap photoCd;
    const ImageStatus pcdStatus = ImageFile::load(pcd, photoCd);
    ASSERT_TRUE(pcdStatus.ok()) << pcdStatus.reason.toStdString();
    EXPECT_EQ(photoCd.size(), QSize(192, 128)) << "step 1, the smallest";
    qv::LoadOptions base;
    base.pcdResolution = 3;
    ASSERT_TRUE(ImageFile::load(pcd, photoCd, base).ok());
    EXPECT_EQ(photoCd.size(), QSize(768, 512));
    ASSERT_TRUE(ImageFile::info(pcd, info).ok());
    EXPECT_EQ(info.format, qv::kFormatPhotoCd);
}

TEST_F(ImageFileTest, LoadsByContentAtTheRequestedDepth) {
    const Bitmap picture = t::patternBitmap(20, 20);
    // A PNG under the name of a JPEG: loading and describing it both have to go by the bytes and
    // ignore the extension.
    ASSERT_TRUE(
        ImageFile::save(path(QStringLiteral("really-a-png.jpg")), picture, qv::kFormatPng, 24)
            .ok());
    Bitmap loaded;
    // 0 asks for the depth of the file itself, here 24. The same bitmap is used for every round,
    // so each load also has to replace the depth left by the last one.
    for (const int bpp : {0, 24, 32, 8, 4, 1}) {
        qv::LoadOptions options;
        options.bitsPerPixel = bpp;
        ASSERT_TRUE(
            ImageFile::load(path(QStringLiteral("really-a-png.jpg")), loaded, options).ok());
        EXPECT_EQ(loaded.bitsPerPixel(), bpp == 0 ? 24 : bpp);
    }
    qv::ImageFileInfo info;
    ASSERT_TRUE(ImageFile::info(path(QStringLiteral("really-a-png.jpg")), info).ok());
    EXPECT_EQ(info.format, qv::kFormatPng);
    EXPECT_EQ(ImageFile::formatText(info.format), QStringLiteral("Portable Network Graphics"));
}

TEST_F(ImageFileTest, InformationOfAFile) {
    const QString file = convertTo(t::patternBitmap(300, 200), QStringLiteral("i.bmp"),
                                   {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                                    QStringLiteral("-density"), QStringLiteral("150")});
    qv::ImageFileInfo info;
    ASSERT_TRUE(ImageFile::info(file, info).ok());
    EXPECT_EQ(info.format, qv::kFormatBmp);
    EXPECT_EQ(info.width, 300);
    EXPECT_EQ(info.height, 200);
    EXPECT_EQ(info.bitsPerPixel, 24);
    // A row of 300 pixels at 3 bytes is 900 bytes, already a multiple of 4, so no padding is
    // added: 900 × 200 = 180000.
    EXPECT_EQ(info.memorySize, 900 * 200);
    EXPECT_EQ(info.xResolution, 150);
    EXPECT_EQ(info.yResolution, 150);
    EXPECT_EQ(info.compression, QStringLiteral("Keine Komprimierung"));
    // The texts belong to fixed numbers and are compared letter by letter, so neither can change
    // without this test.
    EXPECT_EQ(ImageFile::formatText(6), QStringLiteral("Windows Bitmap BMP"));
    EXPECT_EQ(ImageFile::compressionText(94), QStringLiteral("LZW Komrimierung"));
    EXPECT_EQ(ImageFile::compressionText(5), QStringLiteral("Internes Imageformat"));
    EXPECT_EQ(ImageFile::formatText(23), QStringLiteral("JPEG - FileInterchange Format"));

    const QString rle = (qv::testing::testdataDir() + QStringLiteral("/bmpsuite/g/pal8rle.bmp"));
    const ImageStatus rleStatus = ImageFile::info(rle, info);
    ASSERT_TRUE(rleStatus.ok()) << rleStatus.reason.toStdString();
    // A compressed BMP is reported as a format of its own, not as kFormatBmp with another
    // compression text.
    EXPECT_EQ(info.format, qv::kFormatBmpRle);
    EXPECT_EQ(info.bitsPerPixel, 8);
    EXPECT_EQ(info.compression, QStringLiteral("RLE-Komprimierung"));
    EXPECT_EQ(ImageFile::info(path(QStringLiteral("missing.bmp")), info).code,
              ImageStatus::FileNotFound);
}

TEST_F(ImageFileTest, OffsetSaveAndLoadInsideAnOpenFile) {
    const Bitmap picture = t::patternBitmap(33, 17);
    QFile file(path(QStringLiteral("container.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Eight bytes, so the picture begins at offset 8.
    file.write("HEADER--");
    qint64 written = 0;
    ASSERT_TRUE(
        ImageFile::saveOffset(file, 8, picture, qv::kFormatInternal, 24, {}, &written).ok());
    EXPECT_EQ(written, file.size() - 8);
    // Written at the current position, so it relies on saveOffset leaving the file just behind the
    // picture. Anywhere else it would overwrite picture bytes or leave a gap, and the read of
    // TRAILER below would fail.
    file.write("TRAILER");
    Bitmap loaded;
    ASSERT_TRUE(ImageFile::loadOffset(file, 8, written, loaded).ok());
    EXPECT_EQ(t::maxDifference(loaded.image(), picture.image()), 0);
    // loadOffset also has to stop exactly behind the picture, so that a caller can go on reading
    // what follows it in the container.
    EXPECT_EQ(file.pos(), 8 + written);
    EXPECT_EQ(file.read(7), QByteArray("TRAILER"));
    // JPEG at an offset too.
    qint64 jpegBytes = 0;
    // The size is taken before the call, so the JPEG is appended. Afterwards it must start at the
    // new size minus the bytes reported.
    ASSERT_TRUE(
        ImageFile::saveOffset(file, file.size(), picture, qv::kFormatJpeg, 24, {}, &jpegBytes)
            .ok());
    ASSERT_TRUE(ImageFile::loadOffset(file, file.size() - jpegBytes, jpegBytes, loaded).ok());
    EXPECT_EQ(loaded.size(), picture.size());
    // Only 10 bytes are left at this offset, but 100 are asked for. Such a range is refused, as
    // are the zero length and the negative offset below.
    EXPECT_FALSE(ImageFile::loadOffset(file, file.size() - 10, 100, loaded).ok());
    EXPECT_FALSE(loaded.isAllocated());
    EXPECT_FALSE(ImageFile::loadOffset(file, 0, 0, loaded).ok());
    EXPECT_FALSE(ImageFile::loadOffset(file, -1, 5, loaded).ok());
    EXPECT_FALSE(ImageFile::loadOffset(file, 0, 8, loaded).ok()) << "the header is no picture";
}

// ---- bad input ----

class ImageFileBadInput : public ImageFileTest {
protected:
    // Writes the bytes under the given name and expects load to fail in good order: a code below
    // 1, a reason in words and an unallocated bitmap. The extension matters, as some formats are
    // recognised with its help.
    void expectCleanFailure(const QByteArray& bytes, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        write(name, bytes);
        // Starts with a real picture, so the check for an unallocated bitmap proves that the
        // failed load cleared it.
        Bitmap bitmap = t::patternBitmap(2, 2);
        QElapsedTimer timer;
        timer.start();
        const ImageStatus status = ImageFile::load(path(name), bitmap);
        EXPECT_FALSE(status.ok());
        EXPECT_LT(status.code, 1);
        EXPECT_FALSE(status.reason.isEmpty());
        EXPECT_FALSE(bitmap.isAllocated());
        qv::ImageFileInfo info;
        (void)ImageFile::info(path(name), info);  // may or may not read a header; never crashes
        // The limit of 20 seconds covers loading and describing together. It catches input that
        // keeps a decoder busy for a very long time without crashing it.
        EXPECT_LT(timer.elapsed(), 20000);
    }
};

TEST_F(ImageFileBadInput, EmptyRandomAndTruncatedFilesFail) {
    expectCleanFailure(QByteArray(), QStringLiteral("empty.bmp"));
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(rng.generate());
    expectCleanFailure(noise, QStringLiteral("noise.png"));
    // TGA has no signature at its start, so under this name the noise may be tried as a header,
    // which a PNG would rule out by its first bytes.
    expectCleanFailure(noise, QStringLiteral("noise.tga"));
    const Bitmap picture = t::patternBitmap(64, 48);
    for (const int format : {6, 10, 3, 75, 1, 111, 164, 76}) {
        QByteArray bytes;
        ASSERT_TRUE(ImageFile::saveToMemory(bytes, picture, format, 24).ok()) << format;
        // 20 bytes end the file within or just after its first header, while a third of it usually
        // leaves the header whole and cuts the data. The names have no extension, so only the
        // content can tell the format.
        expectCleanFailure(bytes.left(20), QStringLiteral("head%1").arg(format));
        expectCleanFailure(bytes.left(bytes.size() / 3), QStringLiteral("third%1").arg(format));
    }
}

TEST_F(ImageFileBadInput, HugeDeclaredDimensionsFailWithoutAllocating) {
    const Bitmap picture = t::patternBitmap(16, 16);
    // Makes a valid file in memory, of which the code below changes only the size fields. The
    // refusal then comes from the declared size and not from other damage.
    const auto saved = [&](int format) {
        QByteArray bytes;
        EXPECT_TRUE(ImageFile::saveToMemory(bytes, picture, format, 24).ok());
        return bytes;
    };
    QByteArray bmp = saved(qv::kFormatBmp);
    // Width and height of a BMP are at offsets 18 and 22. 100000 × 100000 pixels of 3 bytes would
    // be 30 GB, declared by a file of less than 1 KB.
    qToLittleEndian<qint32>(100000, bmp.data() + 18);
    qToLittleEndian<qint32>(100000, bmp.data() + 22);
    expectCleanFailure(bmp, QStringLiteral("huge.bmp"));
    qToLittleEndian<qint32>(0x7FFFFFFF, bmp.data() + 18);  // row bytes × height past 64 bits
    qToLittleEndian<qint32>(0x7FFFFFFF, bmp.data() + 22);
    // With 64 bits per pixel a row has about 1.7 × 10^10 bytes, and times 2^31 - 1 rows that is
    // about 3.7 × 10^19, more than even an unsigned 64-bit number holds. A size check that simply
    // multiplies would wrap round and could accept it.
    qToLittleEndian<quint16>(64, bmp.data() + 28);
    expectCleanFailure(bmp, QStringLiteral("widest.bmp"));
    QByteArray psd = saved(qv::kFormatPsd);
    // PSD is big-endian and stores the height at 14 before the width at 18.
    qToBigEndian<quint32>(100000, psd.data() + 14);
    qToBigEndian<quint32>(100000, psd.data() + 18);
    expectCleanFailure(psd, QStringLiteral("huge.psd"));
    QByteArray pcx = saved(qv::kFormatPcx);
    // PCX stores the last column and row, not the size, so 65535 stands for a side of 65536 when
    // the first one is 0.
    qToLittleEndian<quint16>(65535, pcx.data() + 8);
    qToLittleEndian<quint16>(65535, pcx.data() + 10);
    expectCleanFailure(pcx, QStringLiteral("huge.pcx"));
    QByteArray iff = saved(qv::kFormatIff);
    // The FORM header takes 12 bytes and the name and length of the first chunk 8 more, so width
    // and height are at 20 and 22.
    qToBigEndian<quint16>(65535, iff.data() + 20);
    qToBigEndian<quint16>(65535, iff.data() + 22);
    expectCleanFailure(iff, QStringLiteral("huge.iff"));
    QByteArray jpeg = saved(qv::kFormatJpeg);
    // The frame header has no fixed offset and is searched for by its marker. After 2 bytes of
    // marker, 2 of length and 1 of precision come the height at +5 and the width at +7.
    const int sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(65535, jpeg.data() + sof + 5);
    qToBigEndian<quint16>(65535, jpeg.data() + sof + 7);
    expectCleanFailure(jpeg, QStringLiteral("huge.jpg"));
    QByteArray png = saved(qv::kFormatPng);
    // After the 8-byte signature come the length and name of the first chunk, 4 bytes each, so the
    // width is at 16 and the height at 20.
    qToBigEndian<quint32>(100000, png.data() + 16);
    qToBigEndian<quint32>(100000, png.data() + 20);
    expectCleanFailure(png, QStringLiteral("huge.png"));
    QByteArray tiff =
        saved(qv::kFormatTiff);  // little-endian, first directory at the offset in bytes 4-7
    ASSERT_TRUE(tiff.startsWith("II"));
    const qsizetype directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const int entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (int i = 0; i < entries; ++i) {
        // A directory is a two-byte count followed by entries of 12 bytes: tag, type, number of
        // values, and the value at +8.
        char* entry = tiff.data() + directory + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(entry);
        if (tag != 256 && tag != 257 && tag != 278)
            continue;  // width, length, rows per strip (one strip)
        // The type becomes 4, a 32-bit number, because 100000 does not fit the 16-bit type that
        // may have been there. Rows per strip is raised as well, so that the single strip still
        // covers the whole height.
        qToLittleEndian<quint16>(4, entry + 2);
        qToLittleEndian<quint32>(tag == 278 ? 0xFFFFFFFFu : 100000u, entry + 8);
    }
    expectCleanFailure(tiff, QStringLiteral("huge.tif"));
    qv::ImageFileInfo info;
    // Describing the file has to refuse it too, and with the specific code, so that a caller can
    // tell an oversized picture from a damaged one.
    EXPECT_EQ(ImageFile::infoFromMemory(tiff, info, QStringLiteral("huge.tif")).code,
              ImageStatus::TooLarge);
    const QString sun = convertTo(picture, QStringLiteral("s.ras"));
    QByteArray ras = read(QStringLiteral("s.ras"));
    // Must come before the patching below, which would write outside an empty array if convert had
    // failed.
    ASSERT_FALSE(sun.isEmpty());
    qToBigEndian<quint32>(100000, ras.data() + 4);
    qToBigEndian<quint32>(100000, ras.data() + 8);
    expectCleanFailure(ras, QStringLiteral("huge.ras"));
}

TEST_F(ImageFileBadInput, WindowDumpPartsLargerThanTheFileAreRefusedBeforeDecoding) {
    // ImageMagick's reader allocates the window name, colour table and pixels
    // the header declares; such headers never reach it.
    ASSERT_FALSE(convertTo(t::patternBitmap(16, 16), QStringLiteral("w.xwd")).isEmpty());
    const QByteArray good = read(QStringLiteral("w.xwd"));
    // The fixed part of the header is 25 fields of 4 bytes. All the offsets patched below lie
    // within these 100 bytes.
    ASSERT_GE(good.size(), 100);
    Bitmap bitmap;
    // The unchanged file has to load; otherwise the refusals below could have some other cause.
    ASSERT_TRUE(ImageFile::loadFromMemory(good, bitmap, {}, QStringLiteral("w.xwd")).ok());
    const struct {
        const char* name;
        int field;
        quint32 value;
    } cases[] = {{"name of 4 GB", 0, 0xF6000065u},
                 {"header inside itself", 0, 99},
                 {"a billion colours", 19, 1'000'000'000u},
                 {"rows of 4 GB", 12, 0xFFFFFFF0u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bad = good;
        // The fields are big-endian and 4 bytes each, so field 12, the bytes per row, is at 48 and
        // field 19, the number of colours, at 76. A header size of 99 is one less than the fixed
        // part.
        qToBigEndian<quint32>(c.value, bad.data() + 4 * c.field);
        const ImageStatus status =
            ImageFile::loadFromMemory(bad, bitmap, {}, QStringLiteral("w.xwd"));
        EXPECT_FALSE(status.ok());
        // The wording shows which check refused the file. A failure reported later by the decoder
        // would also be a failure, but only after the memory had been claimed.
        EXPECT_TRUE(status.reason.contains(QLatin1String("declares more data")))
            << status.reason.toStdString();
        expectCleanFailure(bad, QStringLiteral("bad.xwd"));
    }
}

TEST_F(ImageFileBadInput, PngChunkLongerThanTheFileIsRefusedBeforeImageMagickReadsTheHeader) {
    // A 71-byte PNG whose text chunk declares 628 MB: ImageMagick's header read
    // took 2 GB of memory for it.
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAGBAMAAAAMK8LIAAAABGdBTUEAALEAJXRFWHRkYSV0RVh0ZGF0ZTpjcnRlOm"
        "NyYII=");
    qv::ImageFileInfo info;
    const ImageStatus status = ImageFile::infoFromMemory(png, info, QStringLiteral("x.png"));
    // Describing is tested first, because reading the header alone was enough to claim the memory.
    // The helper below then covers loading.
    EXPECT_EQ(status.code, ImageStatus::ReadFailed);
    EXPECT_TRUE(status.reason.contains(QLatin1String("declares more data")))
        << status.reason.toStdString();
    expectCleanFailure(png, QStringLiteral("long-chunk.png"));
}

TEST_F(ImageFileBadInput, TiffWithHugeSampleCountsGivesItsInformationWithoutOverflow) {
    // Bits per sample × samples per pixel of two 16-bit fields went past an int.
    const QByteArray tiff = QByteArray::fromBase64(
        "SUkqACAAAAB42mNgYGAQBAIlIDAGAhcgCAUCAB9OA/"
        "0QAAABAwABAAAACAAAAAEBAwABAAAABgAAAAIBAwABAAAABP//////////"
        "/////y0tPhsBAwABAAAACAAAAAYBAwABAAAAAwAAAAouAwABAAAA+AAAABEBBAABAAAACAAAABUBAwABAAAA//////"
        "//////////"
        "//////////////////////////////8BAAAAAAADAEKGRFkFBQX//////////"
        "wEAAAAVAQMAAQAARk9STQAAAG5JTEJNQrRIRAAA"
        "ABQACAAGABcgCAMAAA==");
    qv::ImageFileInfo info;
    // The file may be refused or described. If it is described, the depth must be sensible: 65535
    // × 65535 is 4294836225, about twice what an int can hold.
    if (ImageFile::infoFromMemory(tiff, info, QStringLiteral("x.tif")).ok()) {
        EXPECT_LE(info.bitsPerPixel, 64);
    }
    Bitmap bitmap;
    EXPECT_FALSE(ImageFile::loadFromMemory(tiff, bitmap, {}, QStringLiteral("x.tif")).ok());
}

TEST_F(ImageFileBadInput, AbsurdResolutionIsReadAsUnknown) {
    // A 92-byte-header BMP (read by ImageMagick) whose resolution is far past
    // any device; converting it to dots per metre overflowed. It reads as a
    // picture of unknown resolution, which the layer gives as 96 dpi.
    const QByteArray bmp = QByteArray::fromBase64(
        "Qk3iAAAAAAAAAMoAAABcAAAACAAAAAYAAAABAAQAAAAAABgAAAAAAAD5AAAAABAAAAAQAAAAAAD/AAD/AAD/"
        "AAAAAAAA/0JHUnMAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAyAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAD/"
        "ADMAzABmAJkAmQBmAMwA"
        "MwD/AAAA////"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAFVVVVVEREREMzMzMyIiIiIRERERAAAAAA==");
    Bitmap bitmap;
    // Both outcomes are allowed, here and for the information below, but a picture that does load
    // must not carry the absurd value on.
    if (ImageFile::loadFromMemory(bmp, bitmap, {}, QStringLiteral("x.bin")).ok()) {
        EXPECT_EQ(bitmap.xResolution(), 96);
        EXPECT_EQ(bitmap.yResolution(), 96);
    }
    qv::ImageFileInfo info;
    if (ImageFile::infoFromMemory(bmp, info, QStringLiteral("x.bin")).ok()) {
        EXPECT_EQ(info.xResolution, 96);
        EXPECT_EQ(info.yResolution, 96);
    }
    EXPECT_EQ(Bitmap::plausibleDpi(std::numeric_limits<double>::infinity()), 0.0);
    // NaN needs a case of its own, because every ordering comparison with it is false and a plain
    // test for too small or too large would let it through.
    EXPECT_EQ(Bitmap::plausibleDpi(std::nan("")), 0.0);
    EXPECT_EQ(Bitmap::plausibleDpi(-300), 0.0);
    EXPECT_EQ(Bitmap::plausibleDpi(300), 300.0);
}

// ---- public suites ----

TEST(ImageFileSuites, GoodBmpFilesMatchImageMagick) {
    QDirIterator it((qv::testing::testdataDir() + QStringLiteral("/bmpsuite/g")),
                    {QStringLiteral("*.bmp")});
    int count = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        SCOPED_TRACE(file.toStdString());
        Bitmap bitmap;
        const ImageStatus status = ImageFile::load(file, bitmap);
        ASSERT_TRUE(status.ok()) << status.reason.toStdString();
        const QImage reference = t::decodeWithImageMagick(file);
        // Where ImageMagick cannot decode a file there is nothing to compare with, and it is
        // enough that our own reader accepts it.
        if (!reference.isNull()) {
            EXPECT_LE(t::maxDifference(bitmap.image(), reference), 8);
        }
        ++count;
    }
    // A missing or empty folder would skip the loop and pass without testing anything. The count
    // prevents that.
    EXPECT_GT(count, 20);
}

TEST(ImageFileSuites, BadAndQuestionableFilesNeverCrash) {
    for (const char* folder : {"/bmpsuite/b", "/bmpsuite/q", "/tiff-images", "/gif-suite"}) {
        QDirIterator it(qv::testing::testdataDir() + QLatin1String(folder), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            Bitmap bitmap;
            const ImageStatus status = ImageFile::load(file, bitmap);
            // These files may load or fail, but status and bitmap have to agree: a picture exactly
            // when the load reports success.
            EXPECT_EQ(status.ok(), bitmap.isAllocated()) << file.toStdString();
            qv::ImageFileInfo info;
            (void)ImageFile::info(file, info);
        }
    }
    // Unlike the mixed folders above, where either result is accepted, these files have to be
    // refused.
    for (const char* name :
         {"badbitcount.bmp", "badplanes.bmp", "badwidth.bmp", "reallybig.bmp", "shortfile.bmp"}) {
        Bitmap bitmap;
        EXPECT_FALSE(ImageFile::load((qv::testing::testdataDir() + QStringLiteral("/bmpsuite/b/")) +
                                         QLatin1String(name),
                                     bitmap)
                         .ok())
            << name;
    }
}

}  // namespace
