// Whole-process figures of a template load (run under /usr/bin/time -v for
// peak resident memory and page faults), against libpng decoding the same
// picture on its own:
//   qvtemplate_peak make DIR [PICTURE]   DIR/photo.lqd with a 12-megapixel picture
//                                        (or PICTURE), and its stream as DIR/photo.png
//   qvtemplate_peak load FILE.lqd        the template with its pictures decoded
//   qvtemplate_peak libpng FILE.png      libpng alone, into a 32-bit picture
// Compare with `qvbatch info FILE.lqd` (sizes only) in the same run.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <png.h>

#include "imaging/ImageFile.h"
#include "imaging/PictureStream.h"
#include "model/DesignPage.h"

namespace {

qv::Bitmap picture(const char* path) {
    qv::Bitmap b;
    if (path && qv::ImageFile::load(QString::fromLocal8Bit(path), b, {24}).ok()) return b;
    // Smooth shapes with the grain of a camera's sensor.
    QImage image(4000, 3000, QImage::Format_RGB32);
    std::uint32_t seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = static_cast<int>((seed >> 16) % 7) - 3;
            const auto c = [grain](int v) { return std::clamp(v + grain, 0, 255); };
            line[x] = qRgb(c(x * 200 / 4000 + 30), c(y * 180 / 3000 + 40), c((x + y) / 40 % 200));
        }
    }
    return qv::Bitmap(image, 24);
}

int make(const char* dir, const char* source) {
    const qv::Bitmap b = picture(source);
    qv::CDesignPage page;
    page.AddImage(b, 10, 10, 0, 150, 0, 0);
    const QString folder = QString::fromLocal8Bit(dir);
    if (page.Save(QDir(folder).filePath(QStringLiteral("photo.lqd"))) != 0) return 1;
    QFile png(QDir(folder).filePath(QStringLiteral("photo.png")));
    if (!png.open(QIODevice::WriteOnly)) return 1;
    return png.write(qv::PictureStream::encode(b)) > 0 ? 0 : 1;
}

int libpng(const char* path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return 1;
    image.format = PNG_FORMAT_BGRA;
    std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[PNG_IMAGE_SIZE(image)]);
    if (!png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr)) return 1;
    std::printf("%u x %u\n", image.width, image.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], argc > 3 ? argv[3] : nullptr);
    if (argc == 3 && std::strcmp(argv[1], "libpng") == 0) return libpng(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "load") == 0) {
        qv::CDesignPage page;
        const int code = page.Load(QString::fromLocal8Bit(argv[2]));
        std::printf("%d objects\n", page.GetSize());
        return code == 0 ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: qvtemplate_peak make DIR [PICTURE] | load FILE.lqd | libpng FILE.png\n");
    return 2;
}
