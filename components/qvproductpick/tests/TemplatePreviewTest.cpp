// The preview of a template: read from a read-only file through the imaging
// layer, refused for anything that is not a template, and placed centred in
// its frame (clipped on both sides when larger).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PreviewFrame.h"
#include "TemplatePreview.h"
#include "TestPaths.h"
#include "imaging/PictureStream.h"
#include "platform/SuiteFileHeader.h"

namespace {

using qvproductpick::PreviewFrame;
using qvproductpick::readTemplatePreview;

// Writes header bytes followed by a picture stream. Version and kind are parameters so that a test
// can spoil one of them and keep the rest valid. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value.
QString writeTemplateHead(const QTemporaryDir& dir, const char* name, std::uint8_t version,
                          std::uint8_t kind, const qv::Bitmap& picture) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const auto head = qv::SuiteFileHeader{version, 0x01, 0x78, kind}.bytes();
    f.write(reinterpret_cast<const char*>(head.data()), qint64(head.size()));
    EXPECT_TRUE(qv::PictureStream::write(f, picture));
    f.close();
    return path;
}

// One colour throughout, so a test may sample any pixel.
qv::Bitmap picture(int w, int h) {
    qv::Bitmap b;
    EXPECT_TRUE(b.create(w, h, 24).ok());
    b.fill(qv::rgb(200, 30, 30));
    return b;
}

TEST(TemplatePreviewTest, ReadsFromAReadOnlyFile) {
    QTemporaryDir dir;
    const QString path = writeTemplateHead(dir, "ro.lqd", 2, 0x31, picture(120, 80));
    // Without write permission, a reader that asked for read-write access would normally fail to
    // open the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QImage img = readTemplatePreview(path);
    EXPECT_EQ(img.size(), QSize(120, 80));
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(200, 30, 30));
}

TEST(TemplatePreviewTest, RefusesWhatIsNotATemplate) {
    QTemporaryDir dir;
    // Version 3 is the only departure from the header accepted above; the next case keeps version
    // 2 and changes only the kind.
    EXPECT_TRUE(
        readTemplatePreview(writeTemplateHead(dir, "v3.lqd", 3, 0x31, picture(4, 4))).isNull());
    EXPECT_TRUE(
        readTemplatePreview(writeTemplateHead(dir, "kind.lqd", 2, 0x32, picture(4, 4))).isNull());
    EXPECT_TRUE(readTemplatePreview(dir.filePath(QStringLiteral("missing.lqd"))).isNull());
    // Framing that claims more than the file holds.
    const QString cut = writeTemplateHead(dir, "cut.lqd", 1, 0x31, picture(50, 50));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Shortening a finished file keeps its first bytes as written, whereas the raw pixels alone
    // would take 50 × 50 × 3 = 7500 bytes.
    f.resize(40);
    f.close();
    EXPECT_TRUE(readTemplatePreview(cut).isNull());
}

TEST(TemplatePreviewTest, FuzzSeedsRead) {
    const QString seeds =
        (qv::testing::sourceDir() + QStringLiteral("/components/qvproductpick/fuzz/seeds"));
    // Ties the fuzz seeds to the reader: one must yield a real picture, the other a null image.
    EXPECT_EQ(readTemplatePreview(seeds + QStringLiteral("/preview.lqd")).size(), QSize(6, 4));
    EXPECT_TRUE(readTemplatePreview(seeds + QStringLiteral("/empty-preview.lqd")).isNull());
}

TEST(PreviewFrameTest, LargerPictureIsCentredAndClippedOnBothSides) {
    PreviewFrame frame;
    // The width difference is odd, so rounding shows: −229 / 2 gives −114, while rounding down
    // would give −115. Vertically (200 − 100) / 2 = 50.
    frame.resize(171, 200);
    QImage img(400, 100, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < 100; ++y) img.setPixel(200, y, qRgb(255, 255, 0));  // middle column
    frame.setPicture(img);
    EXPECT_EQ(frame.pictureOrigin(), QPoint(-114, 50));  // (171 − 400) / 2 truncated toward zero
    const QImage shot = frame.grab().toImage();
    // Frame x maps to picture column x + 114: 1 is column 115 and 169 is column 283, both blue,
    // while 86 is the yellow column 200. Row 20 lies above the picture's top at 50 and shows the
    // white background.
    EXPECT_EQ(shot.pixel(1, 100), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(169, 100), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(86, 100), qRgb(255, 255, 0));
    EXPECT_EQ(shot.pixel(86, 20), qRgb(255, 255, 255));
}

}  // namespace
