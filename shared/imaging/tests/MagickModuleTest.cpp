// ImageMagick is loaded only when a coder is asked for: the imaging library
// does not need it to load, so no program pays for it at start.
#include "imaging/MagickLoader.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "TestPaths.h"
#include "imaging/ImageFile.h"

namespace {

TEST(MagickModule, TheImagingLibraryDoesNotNeedImageMagickToLoad) {
    QProcess readelf;
    readelf.start(
        QStringLiteral("readelf"),
        {QStringLiteral("-d"), qv::testing::binDir() + QStringLiteral("/libqvimaging.so")});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    ASSERT_TRUE(needed.contains(QStringLiteral("NEEDED"))) << needed.toStdString();
    EXPECT_FALSE(needed.contains(QStringLiteral("Magick"))) << needed.toStdString();
}

TEST(MagickModule, ACoderLoadsTheModuleAndWorks) {
    QByteArray pcx;
    qv::Bitmap picture(QImage(20, 10, QImage::Format_RGB32), 24);
    const qv::ImageStatus saved = qv::ImageFile::saveToMemory(pcx, picture, qv::kFormatPcx, 24);
    ASSERT_TRUE(saved.ok()) << saved.reason.toStdString();
    EXPECT_TRUE(qv::detail::MagickLoader::loaded());
    EXPECT_TRUE(qv::detail::MagickLoader::reason().isEmpty());
    EXPECT_TRUE(pcx.startsWith('\x0a'));  // PCX manufacturer byte
}

}  // namespace
