#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"

namespace qv::testing {

// Writes `bytes` as the whole file `path` and gives the path back.
inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    return path;
}

// The picture of `path`, which must load.
inline Bitmap loadOk(const QString& path) {
    Bitmap bitmap;
    const ImageStatus status = ImageFile::load(path, bitmap);
    EXPECT_TRUE(status.ok()) << path.toStdString() << ": " << status.reason.toStdString();
    return bitmap;
}

// A picture whose every pixel differs from its neighbours, for exact comparisons.
inline Bitmap patternBitmap(int width, int height, int bitsPerPixel = 24) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x * y + 40) & 0xFF));
    Bitmap bitmap(image, 24);
    if (bitsPerPixel != 24) bitmap.changeColorResolution(bitsPerPixel);
    return bitmap;
}

// A smooth picture (JPEG-friendly) for lossy round trips.
inline Bitmap smoothBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb(x * 255 / width, y * 255 / height, 128 + (x - y) * 64 / (width + height)));
    return Bitmap(image, 24);
}

inline QByteArray runTool(const QString& program, const QStringList& args,
                          int* exitCode = nullptr) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The file as ImageMagick decodes it (first frame, turned as its orientation
// says: ImageMagick keeps Targa and TIFF rows in stored order otherwise),
// through an 8-bit PPM.
inline QImage decodeWithImageMagick(const QString& path) {
    const QByteArray ppm =
        runTool(QStringLiteral("convert"),
                {path + QStringLiteral("[0]"), QStringLiteral("-auto-orient"),
                 QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")});
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

inline QString identify(const QString& path, const QString& format) {
    return QString::fromUtf8(runTool(QStringLiteral("identify"), {QStringLiteral("-format"), format,
                                                                  path + QStringLiteral("[0]")}))
        .trimmed();
}

// Largest difference of any channel of any pixel (-1 when the sizes differ).
inline int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            worst = std::max({worst, std::abs(qRed(p[c]) - qRed(q[c])),
                              std::abs(qGreen(p[c]) - qGreen(q[c])),
                              std::abs(qBlue(p[c]) - qBlue(q[c]))});
        }
    }
    return worst;
}

// Mean absolute channel difference.
inline double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1e9;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) +
                   std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace qv::testing
