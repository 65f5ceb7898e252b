// The thumbnailer file managers run for design templates.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "TemplatePreview.h"
#include "TestPaths.h"

// Failure messages name files and texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

namespace {

const QString kTemplate = QStringLiteral(QV_SAMPLES_DIR "/qvdata/drv/Einladung_Geburtstag.lqd");

// The mean of each channel over the whole picture, rounded down. The picture needs at least one
// pixel, as the sums are divided by the pixel count.
QColor Mean(const QImage& image) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const double n = double(image.width()) * image.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// Runs the built thumbnailer and returns its exit status, or -1 if it did not start or took longer
// than 30 seconds; *errors is then left as it was.
int Thumbnail(const QStringList& args, QString* errors = nullptr) {
    QProcess process;
    process.start((qv::testing::binDir() + QStringLiteral("/qvthumbnailer")), args);
    if (!process.waitForFinished(30000)) return -1;
    if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

TEST(Thumbnailer, WritesTheStoredPreviewAsAPngOfTheAskedSize) {
    QTemporaryDir dir;
    QString error;
    // The reference comes straight from the reader the thumbnailer itself uses, so the cases below
    // test the scaling and the PNG output.
    const QImage stored = TemplatePreview::read(kTemplate, &error);
    ASSERT_FALSE(stored.isNull()) << error;
    EXPECT_EQ(stored.height(), 150);  // an A5 portrait design

    // The default of 128 and the asked 64 are both below the stored height of 150, so the height
    // becomes exactly that number and the width follows the proportions: 91 for 128, about half of
    // it for 64. At 256 the preview already fits and must come back unscaled.
    const struct {
        QStringList size;
        QSize expected;
    } cases[] = {{{}, QSize(91, 128)},
                 {{QStringLiteral("-s"), QStringLiteral("64")}, QSize(46, 64)},
                 {{QStringLiteral("-s"), QStringLiteral("256")}, stored.size()}};
    for (const auto& c : cases) {
        const QString out = dir.filePath(QStringLiteral("thumb.png"));
        // Each case writes to the same name; without this, a run that wrote nothing could pass on
        // the previous case's picture.
        QFile::remove(out);
        ASSERT_EQ(Thumbnail(c.size + QStringList{kTemplate, out}, &error), 0) << error;
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The eight bytes of the PNG signature, checked apart from QImage, which would load other
        // formats too.
        EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage thumb(out);
        // One pixel of play for the rounding of the scaled width.
        EXPECT_NEAR(thumb.width(), c.expected.width(), 1) << c.size.join(u' ');
        EXPECT_EQ(thumb.height(), c.expected.height());
        // The same picture: its mean colour is the stored preview's.
        const QColor m = Mean(thumb), n = Mean(stored);
        // Smooth scaling shifts the averages a little, hence the tolerance of 6 in 255.
        EXPECT_NEAR(m.red(), n.red(), 6);
        EXPECT_NEAR(m.green(), n.green(), 6);
        EXPECT_NEAR(m.blue(), n.blue(), 6);
    }
}

TEST(Thumbnailer, RefusesWhatIsNoTemplateWithAReason) {
    QTemporaryDir dir;
    QFile full(kTemplate);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    // 33 bytes of header and fields, and 7 bytes of picture. Byte 29 is the lowest of the length
    // field (21 + 8), so a positive length becomes at least 127, far more than the 7 bytes left.
    QByteArray longLength = bytes.left(40);
    longLength[29] = '\x7f';  // the preview's length runs past the end of the file
    // Each case is stopped at a certain check of TemplatePreview::read. 30 bytes are fewer than
    // the 33 it needs; the garbled file keeps its true first 33 bytes and its full size, so it
    // passes the length check and fails only when the picture is decoded.
    const struct {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"cut.lqd", bytes.left(30), "is not a lumetrion design template"},
        {"text.lqd", "tirvan AG, but a letter", "is not a lumetrion design template"},
        {"long.lqd", longLength, "is damaged"},
        {"garbled.lqd", bytes.left(33) + QByteArray(bytes.size() - 33, 'x'), "cannot be read"}};
    for (const auto& c : cases) {
        const QString in = dir.filePath(QString::fromLatin1(c.name));
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        QString error;
        EXPECT_EQ(Thumbnail({in, dir.filePath(QStringLiteral("out.png"))}, &error), 1) << c.name;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << c.name << ": " << error;
        // No case may create the file, so one shared output name is enough.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.png"))));
    }
    QString error;
    // Size 0 is below the smallest allowed, 1, and is turned down before the template is opened.
    EXPECT_EQ(Thumbnail({QStringLiteral("-s"), QStringLiteral("0"), kTemplate,
                         dir.filePath(QStringLiteral("x.png"))},
                        &error),
              1);
    EXPECT_TRUE(error.contains(QStringLiteral("usage")));
}

}  // namespace
