// The picture export's rules, and every type written and read back by programs
// that are not ours (ImageMagick, libtiff's tools, openjpeg).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "ModelTestSupport.h"
#include "imaging/Bitmap.h"
#include "model/DesignPage.h"
#include "model/PageRenderer.h"
#include "model/PictureExport.h"

namespace {

using qv::PictureExport;

// Runs a program to its end and returns its output and error text as one string. A program that
// can't start, or is still running after two minutes, gives "<timeout>" and leaves *status
// untouched, so the value the caller put there beforehand matters. A crash sets *status to -1,
// since a crashed process has no meaningful exit code.
QString RunTool(const QString& program, const QStringList& args, int* status = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000)) return QStringLiteral("<timeout>");
    if (status) *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

// The file-name rule: a known extension is kept and decides the type; other
// names get the selected type's extension; ".pei" is refused.
TEST(PictureExportTest, FileNameRule) {
    // Each row holds the name the user typed, the index of the selected type, and the path and
    // format expected from them. An unknown extension is extended rather than replaced:
    // "/u/card.gif" with index 2 becomes "/u/card.gif.JPG". A known one overrules the index, in
    // any of the spellings listed, and the path stays as typed.
    const struct {
        const char* chosen;
        int type;
        const char* path;
        int format;
    } cases[] = {
        {"/u/card", 2, "/u/card.JPG", qv::kFormatJpeg},
        {"/u/card.gif", 2, "/u/card.gif.JPG", qv::kFormatJpeg},
        {"/u/card.png", 4, "/u/card.png", qv::kFormatPng},   // PNG keeps its name
        {"/u/card.jpg", 1, "/u/card.jpg", qv::kFormatJpeg},  // never BMP bytes in a .jpg
        {"/u/card.Tif", 2, "/u/card.Tif", qv::kFormatTiff},
        {"/u/card.jpeg", 1, "/u/card.jpeg", qv::kFormatJpeg},
        {"/u/card.psd", 8, "/u/card.psd", qv::kFormatPsd},
        {"/u/card.J2K", 3, "/u/card.J2K", qv::kFormatJ2k},
        {"/u/card", 1, "/u/card.BMP", qv::kFormatBmp},
        {"/u/card", 6, "/u/card.IFF", qv::kFormatIff},
        {"/u/card", 9, "/u/card.JPG", qv::kFormatJpeg},  // any other index is JPEG
        {"/u/my.card", 5, "/u/my.card.PCX", qv::kFormatPcx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const qv::ExportTarget target =
            PictureExport::TargetFor(QString::fromUtf8(c.chosen), c.type, {});
        EXPECT_FALSE(target.refused);
        EXPECT_EQ(target.path, QString::fromUtf8(c.path));
        EXPECT_EQ(target.format, c.format);
    }
    // Index 2 would turn an unknown extension into a JPEG name, as it does for ".gif" above, so
    // these rows show that the refusal comes before that rule, in either letter case.
    for (const char* pei : {"/u/card.pei", "/u/card.PEI"}) {
        const qv::ExportTarget target = PictureExport::TargetFor(QString::fromUtf8(pei), 2, {});
        EXPECT_TRUE(target.refused) << pei;
        EXPECT_TRUE(target.reason.contains(QStringLiteral("encrypted"))) << pei;
    }
    // The sampling option picks a variant of JPEG once the type is settled. The second check
    // passes index 4, which is PNG, but the ".jpg" in the name wins and the 4:2:2 variant is still
    // chosen.
    qv::ExportOptions sampled;
    sampled.jpegSampling = qv::JpegSampling::Yuv411;
    EXPECT_EQ(PictureExport::TargetFor(QStringLiteral("/u/c"), 2, sampled).format,
              qv::kFormatJpeg411);
    sampled.jpegSampling = qv::JpegSampling::Yuv422;
    EXPECT_EQ(PictureExport::TargetFor(QStringLiteral("/u/c.jpg"), 4, sampled).format,
              qv::kFormatJpeg422);
}

TEST(PictureExportTest, QualityMappingAndComment) {
    // The scale runs backwards: a high percentage is a low factor. The four values agree with 257
    // - percent * 255 / 100 in integer arithmetic, where 85 gives 257 - 216 = 41 and 50 gives 257
    // - 127 = 130. Rounding at another step would give 40 for 85.
    EXPECT_EQ(PictureExport::QualityFactorOfPercent(85), 41);
    EXPECT_EQ(PictureExport::QualityFactorOfPercent(100), 2);
    EXPECT_EQ(PictureExport::QualityFactorOfPercent(0), 257);
    EXPECT_EQ(PictureExport::QualityFactorOfPercent(50), 130);
    const QString comment = QStringLiteral("Created using vesko's lumetrion");
    for (int format : {qv::kFormatJpeg, qv::kFormatTiff, qv::kFormatJ2k})
        EXPECT_EQ(PictureExport::SaveOptionsFor(format, {}, true).comment, comment) << format;
    // The comment belongs to plain JPEG, TIFF and JPEG 2000. The 4:2:2 variant goes without it
    // although it is a JPEG too, so the test must use the exact format and not the family.
    for (int format : {qv::kFormatJpeg422, qv::kFormatBmp, qv::kFormatPng, qv::kFormatPsd})
        EXPECT_TRUE(PictureExport::SaveOptionsFor(format, {}, true).comment.isEmpty()) << format;
    // The last argument switches the comment on; with false even a format that can carry one gets
    // none.
    EXPECT_TRUE(PictureExport::SaveOptionsFor(qv::kFormatJpeg, {}, false).comment.isEmpty());
    // Without the option dialogs: factor 2, JPEG 2000 lossless.
    const qv::SaveOptions plain = PictureExport::SaveOptionsFor(qv::kFormatJ2k, {}, true);
    EXPECT_EQ(plain.qualityFactor, 2);
    EXPECT_EQ(plain.jpeg2000.mode, qv::Jpeg2000Options::Lossless);
}

// GoogleTest builds a new fixture for each test, so every test has its own folder, page and
// rendered picture, and the folder is removed with the fixture. A failed ASSERT in SetUp keeps the
// test body from running on a missing picture.
class PictureExportFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // An A4 page without a printer, a red block on it.
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        page_.AddImage(qv::Bitmap(red, 24), 20.0, 30.0, 0.0, 20.0, 0, 0);
        // The rectangle spans the full page width and height, because the pixel sizes the tests
        // expect are those of a whole page.
        page_.SetOutputRect(0, 0, page_.GetPageWidth(), page_.GetPageHeight());
        ASSERT_TRUE(qv::testing::renderOutput(page_, &picture_, 150));
    }

    QTemporaryDir dir_;
    qv::CDesignPage page_;
    qv::Bitmap picture_;
};

// Every type at its default extension, read back by ImageMagick: A4 at 150 dpi
// is 1220 x 1726 and says about 147.7 dpi (its true size on paper).
TEST_F(PictureExportFiles, EveryTypeReadsBackWithItsSizeAndResolution) {
    // The expected size follows from 25.8 mm to the inch, rounded down: 210 * 150 / 25.8 = 1220.9
    // and 297 * 150 / 25.8 = 1726.7. Measured with the real inch of 25.4 mm that is 150 * 25.4 /
    // 25.8 = 147.7 dpi. All checks below build on this size, so a mismatch ends the test.
    ASSERT_EQ(picture_.size(), QSize(1220, 1726));
    // The loop takes its types from the export's own list, so a type added there is tested here
    // too and needs a reader that knows it.
    for (const qv::ExportType& type : PictureExport::Types()) {
        SCOPED_TRACE(type.description);
        const qv::ExportTarget target =
            PictureExport::TargetFor(dir_.filePath(QStringLiteral("page")), type.index, {});
        const qv::ImageStatus status =
            PictureExport::Save(picture_, target.path, target.format,
                                PictureExport::SaveOptionsFor(target.format, {}, true));
        ASSERT_TRUE(status.ok()) << status.reason.toStdString();
        int exit = 0;
        if (type.format == qv::kFormatIff) {
            // ImageMagick has no ILBM reader: netpbm's does it.
            QProcess ilbm;
            // RunTool doesn't fit here: it would mix error messages into the picture's bytes and
            // convert them to text. This process keeps the channels apart and only standard output
            // is decoded.
            ilbm.start(QStringLiteral("ilbmtoppm"), {target.path});
            ASSERT_TRUE(ilbm.waitForFinished(120000));
            EXPECT_EQ(QImage::fromData(ilbm.readAllStandardOutput()).size(), QSize(1220, 1726));
            continue;
        }
        // The prefix tells ImageMagick which decoder to use instead of leaving it to work out the
        // type from the file.
        const QString coder = type.format == qv::kFormatJ2k ? QStringLiteral("J2K:") : QString();
        const QString out = RunTool(
            QStringLiteral("identify"),
            {QStringLiteral("-format"), QStringLiteral("%w %h %x %U|"), coder + target.path},
            &exit);
        ASSERT_EQ(exit, 0) << out.toStdString();
        // identify prints the format string once for every image it finds in a file. The "|" at
        // its end separates these, and only the first is looked at.
        const QStringList fields = out.section('|', 0, 0).split(' ');
        // If identify never ran, exit is still 0 and the text is "<timeout>". That splits into a
        // single field, so the test stops here rather than reading past the list.
        ASSERT_GE(fields.size(), 2) << out.toStdString();
        EXPECT_EQ(fields[0].toInt(), 1220);
        EXPECT_EQ(fields[1].toInt(), 1726);
        // Formats with a resolution field: 147.7 dpi (or 58.1 per cm); never 150.
        const double x = fields.value(2).toDouble();
        // value() gives an empty string for a field that isn't there, where [] would be out of
        // range; the check above only guarantees two fields.
        const bool perCm = fields.value(3).contains(QStringLiteral("Centimeter"));
        if (type.format == qv::kFormatPng || type.format == qv::kFormatTiff ||
            type.format == qv::kFormatJpeg) {
            // A resolution per centimetre is converted first: 58.1 * 2.54 = 147.6 dpi.
            const double dpi = perCm ? x * 2.54 : x;
            // The tolerance leaves room for formats that store a rounded number, such as 148, yet
            // 150 is 2.3 away and fails.
            EXPECT_NEAR(dpi, 147.7, 0.6) << out.toStdString();
        }
    }
}

// The comment of the interactive export, read by ImageMagick and tiffinfo.
TEST_F(PictureExportFiles, CommentIsReadByOtherPrograms) {
    const QString jpg = dir_.filePath(QStringLiteral("c.jpg"));
    const QString tif = dir_.filePath(QStringLiteral("c.tif"));
    for (const QString& path : {jpg, tif}) {
        const int format = PictureExport::FormatOfName(path);
        ASSERT_TRUE(PictureExport::Save(picture_, path, format,
                                        PictureExport::SaveOptionsFor(format, {}, true))
                        .ok());
    }
    // The whole output must equal the comment, so even a warning from identify fails this check.
    // tiffinfo prints all tags, so there the text is only searched for.
    EXPECT_EQ(
        RunTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%c"), jpg}),
        QStringLiteral("Created using vesko's lumetrion"));
    EXPECT_TRUE(RunTool(QStringLiteral("tiffinfo"), {tif})
                    .contains(QStringLiteral("Created using vesko's lumetrion")));
    // JPEG 2000 decodes with openjpeg's own tool.
    const QString j2k = dir_.filePath(QStringLiteral("c.j2k"));
    ASSERT_TRUE(PictureExport::Save(picture_, j2k, qv::kFormatJ2k,
                                    PictureExport::SaveOptionsFor(qv::kFormatJ2k, {}, true))
                    .ok());
    // Starting at -1 makes a tool that never ran fail the check, since RunTool doesn't write the
    // status in that case.
    int exit = -1;
    const QString decoded = dir_.filePath(QStringLiteral("c.ppm"));
    const QString log = RunTool(QStringLiteral("opj_decompress"),
                                {QStringLiteral("-i"), j2k, QStringLiteral("-o"), decoded}, &exit);
    EXPECT_EQ(exit, 0) << log.toStdString();
    // A missing or unreadable file gives a null QImage of size 0 x 0, so this also proves that the
    // decoder wrote a picture.
    EXPECT_EQ(QImage(decoded).size(), QSize(1220, 1726));
}

// The JPEG quality factor reaches the file: ImageMagick estimates the quality.
TEST_F(PictureExportFiles, JpegQualityReachesTheFile) {
    for (int percent : {100, 85, 40}) {
        qv::ExportOptions options;
        // The percentage goes through the same mapping as above, so 85 is saved with factor 41 and
        // should be estimated as about 85 again.
        options.jpegQualityFactor = PictureExport::QualityFactorOfPercent(percent);
        const QString path = dir_.filePath(QStringLiteral("q%1.jpg").arg(percent));
        ASSERT_TRUE(
            PictureExport::Save(picture_, path, qv::kFormatJpeg,
                                PictureExport::SaveOptionsFor(qv::kFormatJpeg, options, true))
                .ok());
        const int quality = RunTool(QStringLiteral("identify"),
                                    {QStringLiteral("-format"), QStringLiteral("%Q"), path})
                                .toInt();
        // Output that isn't a number, such as "<timeout>", converts to 0 and is far outside the
        // tolerance even for 40.
        EXPECT_NEAR(quality, percent, 2) << percent;
    }
}

// A save that fails part way (here: the disk is full after 1 KB) leaves the
// picture that was there byte for byte, no temporary file beside it, and says
// why in the system's words.
TEST_F(PictureExportFiles, AFailedSaveKeepsTheOldPictureInEveryType) {
    QImage blue(60, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // picture_ was rendered in SetUp and shows only the red block. Rendering again with a blue one
    // gives a second picture, so old and new files can be told apart.
    page_.AddImage(qv::Bitmap(blue, 24), 90.0, 130.0, 0.0, 40.0, 0, 0);
    qv::RenderResult rendered =
        qv::PageRenderer(page_).RenderOutput(qv::OutputRequest::ForPage(page_, 150));
    ASSERT_TRUE(rendered.ok()) << qPrintable(rendered.reason);
    const qv::Bitmap changed = rendered.picture;
    for (const qv::ExportType& type : PictureExport::Types()) {
        SCOPED_TRACE(type.description);
        // Each type works in a folder of its own, so the listing compared later holds only what
        // its own saves left there.
        const QString folder = dir_.filePath(QString::fromLatin1(type.defaultExtension));
        ASSERT_TRUE(QDir().mkpath(folder));
        const qv::ExportTarget target =
            PictureExport::TargetFor(folder + QStringLiteral("/prev"), type.index, {});
        const qv::SaveOptions options = PictureExport::SaveOptionsFor(target.format, {}, true);
        ASSERT_TRUE(PictureExport::Save(picture_, target.path, target.format, options).ok());
        const QByteArray old = qv::testing::fileBytes(target.path);
        // The old file must exceed the limit used below; a type that packs this page into 1 KB
        // might otherwise save without failing.
        ASSERT_GT(old.size(), 1024);
        const QStringList entries = qv::testing::folderEntries(folder);

        qv::ImageStatus status;
        {
            // The inner block ends the limit's life right after the one save, so that reading back
            // and saving again aren't affected by it.
            qv::testing::FileSizeLimit full(1024);
            status = PictureExport::Save(changed, target.path, target.format, options);
        }
        EXPECT_FALSE(status.ok());
        // This is the system's text for EFBIG, the error for writing beyond the permitted file
        // size.
        EXPECT_TRUE(status.reason.contains(QStringLiteral("File too large")))
            << qPrintable(status.reason);
        EXPECT_TRUE(status.reason.contains(target.path)) << qPrintable(status.reason);
        EXPECT_EQ(qv::testing::fileBytes(target.path), old);
        EXPECT_EQ(qv::testing::folderEntries(folder), entries);

        // With room again the new picture replaces the old one.
        ASSERT_TRUE(PictureExport::Save(changed, target.path, target.format, options).ok());
        // Different bytes here show that the equality after the failed save meant something: the
        // two pictures don't encode to the same file.
        EXPECT_NE(qv::testing::fileBytes(target.path), old);
    }
}

TEST_F(PictureExportFiles, AFailedSaveHasAReason) {
    const qv::ImageStatus status = PictureExport::Save(
        picture_, dir_.filePath(QStringLiteral("no/such/folder/a.png")), qv::kFormatPng, {});
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.reason.isEmpty());
    // The folder exists this time, so it is the empty bitmap that makes the save fail.
    EXPECT_FALSE(PictureExport::Save(qv::Bitmap(), dir_.filePath(QStringLiteral("e.png")),
                                     qv::kFormatPng, {})
                     .ok());
}

}  // namespace
