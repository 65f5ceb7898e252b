// Template pictures and PNG export: the picture stream's PNG writer against
// Qt's writer (what saves used before), against libpng at zlib's default level
// (the size to stay near) and against ISA-L's deflate alone on the same
// filtered rows (the floor for any PNG writer built on it); the stream's
// decoding against libpng alone; PNG against BMP export of an A4 page at
// 300 DPI. QV_BENCH_PICTURE names a photo to use instead of the synthetic one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <isa-l/igzip_lib.h>
#include <png.h>

#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/PictureStream.h"
#include "imaging/PngRowFilter.h"

namespace {

qv::Bitmap photo12() {
    static const qv::Bitmap picture = [] {
        const QByteArray path = qgetenv("QV_BENCH_PICTURE");
        qv::Bitmap b;
        if (!path.isEmpty() && qv::ImageFile::load(QString::fromLocal8Bit(path), b, {24}).ok())
            return b;
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = ((x * 1103515245u + y * 12345u) >> 7) & 15;
                line[x] = qRgb((x * 255 / 4000 + noise) & 0xFF, (y * 255 / 3000 + noise) & 0xFF,
                               ((x + y) / 16 + noise) & 0xFF);
            }
        }
        return qv::Bitmap(image, 24);
    }();
    return picture;
}

// 0: the picture stream; 1: Qt's writer as the stream used it before; 2: libpng
// with its defaults (every filter, zlib's default level) from RGB rows made
// outside the timing.
void BM_TemplatePictureEncode(benchmark::State& state) {
    const qv::Bitmap& picture = photo12();
    const int writer = static_cast<int>(state.range(0));
    const QImage rgb =
        writer == 2 ? picture.image().convertToFormat(QImage::Format_RGB888) : QImage();
    std::vector<std::uint8_t> memory;
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        if (writer == 1) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter qtWriter(&buffer, "png");
            qtWriter.setQuality(60);  // what the stream used before
            qtWriter.write(picture.image());
            size = bytes.size();
        } else if (writer == 2) {
            png_image image;
            std::memset(&image, 0, sizeof image);
            image.version = PNG_IMAGE_VERSION;
            image.width = static_cast<png_uint_32>(rgb.width());
            image.height = static_cast<png_uint_32>(rgb.height());
            image.format = PNG_FORMAT_RGB;
            png_alloc_size_t bytesOut = 0;
            png_image_write_get_memory_size(image, bytesOut, 0, rgb.constBits(),
                                            static_cast<png_int_32>(rgb.bytesPerLine()), nullptr);
            memory.resize(bytesOut);
            if (!png_image_write_to_memory(&image, memory.data(), &bytesOut, 0, rgb.constBits(),
                                           static_cast<png_int_32>(rgb.bytesPerLine()), nullptr))
                state.SkipWithError("libpng failed");
            size = static_cast<qint64>(bytesOut);
        } else {
            bytes = qv::PictureStream::encode(picture);
            size = bytes.size();
        }
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["MB"] = static_cast<double>(size) / 1e6;
    state.SetLabel(writer == 1   ? "Qt's PNG writer (before)"
                   : writer == 2 ? "libpng, zlib's default level"
                                 : "picture stream (adaptive filters, ISA-L)");
}
// The writer filters on a second thread: the CPU time of the whole process
// counts both, the real time shows what a free second core gains.
BENCHMARK(BM_TemplatePictureEncode)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The template save's picture record: header, stream, into a file.
void BM_TemplatePictureSave(benchmark::State& state) {
    QTemporaryDir dir;
    const qv::Bitmap& picture = photo12();
    for (auto _ : state) {
        QFile file(dir.filePath(QStringLiteral("t.lqd")));
        file.open(QIODevice::WriteOnly);
        if (!qv::PictureStream::write(file, picture)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_TemplatePictureSave)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// ISA-L alone on the rows the writer filters (0), or on rows all filtered
// "sub" as the earlier writer did (1), prepared outside the timing.
void BM_TemplatePictureIsalAlone(benchmark::State& state) {
    const QImage& image = photo12().image();
    qv::detail::PngRowFilter filter(image.width(), true);
    const std::size_t rowBytes = filter.rowBytes();
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = rows.data() + y * rowBytes;
        if (state.range(0) == 0) {
            filter.filter(image.constScanLine(y), row);
            continue;
        }
        *row++ = 1;
        const auto* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb left = 0;
        for (int x = 0; x < image.width(); ++x, row += 3) {
            row[0] = static_cast<std::uint8_t>(qRed(px[x]) - qRed(left));
            row[1] = static_cast<std::uint8_t>(qGreen(px[x]) - qGreen(left));
            row[2] = static_cast<std::uint8_t>(qBlue(px[x]) - qBlue(left));
            left = px[x];
        }
    }
    std::vector<std::uint8_t> out(rows.size() + rows.size() / 100 + 1024);
    std::vector<std::uint8_t> level(ISAL_DEF_LVL1_DEFAULT);
    for (auto _ : state) {
        isal_zstream s;
        isal_deflate_init(&s);
        s.level = 1;
        s.level_buf = level.data();
        s.level_buf_size = static_cast<std::uint32_t>(level.size());
        s.gzip_flag = IGZIP_ZLIB;
        s.next_in = rows.data();
        s.avail_in = static_cast<std::uint32_t>(rows.size());
        s.next_out = out.data();
        s.avail_out = static_cast<std::uint32_t>(out.size());
        s.end_of_stream = 1;
        if (isal_deflate(&s) != COMP_OK) state.SkipWithError("deflate failed");
        benchmark::DoNotOptimize(s.total_out);
    }
}
BENCHMARK(BM_TemplatePictureIsalAlone)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_TemplatePictureDecode(benchmark::State& state) {
    const QByteArray stream = qv::PictureStream::encode(photo12());
    const bool libpng = state.range(0) != 0;
    for (auto _ : state) {
        if (libpng) {
            png_image image;
            std::memset(&image, 0, sizeof image);
            image.version = PNG_IMAGE_VERSION;
            png_image_begin_read_from_memory(&image, stream.constData(),
                                             static_cast<std::size_t>(stream.size()));
            image.format = PNG_FORMAT_BGRA;  // the layout of the bitmap's pixels
            // A new picture each time, as a load allocates one.
            std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[PNG_IMAGE_SIZE(image)]);
            if (!png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr))
                state.SkipWithError("libpng failed");
            benchmark::DoNotOptimize(pixels.get());
        } else {
            const qv::Bitmap b = qv::PictureStream::decode(stream, 32);
            benchmark::DoNotOptimize(b.image().constBits());
        }
    }
    state.SetLabel(libpng ? "libpng alone (simplified API, BGRA)"
                          : "picture stream into a 32-bit bitmap");
}
BENCHMARK(BM_TemplatePictureDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportA4At300Dpi(benchmark::State& state) {
    static const qv::Bitmap page = [] {
        QImage image(2480, 3508, QImage::Format_RGB32);
        image.fill(Qt::white);
        // A design: a photo across the upper half, flat colour below.
        const QImage p = photo12().image().scaled(2480, 1754);
        for (int y = 0; y < p.height(); ++y)
            std::memcpy(image.scanLine(y), p.constScanLine(y), p.bytesPerLine());
        return qv::Bitmap(image, 24);
    }();
    const int format = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QByteArray out;
        if (!qv::ImageFile::saveToMemory(out, page, format, 24).ok())
            state.SkipWithError("export failed");
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetLabel(format == qv::kFormatPng ? "PNG" : "BMP");
}
BENCHMARK(BM_ExportA4At300Dpi)
    ->Arg(qv::kFormatBmp)
    ->Arg(qv::kFormatPng)
    ->Unit(benchmark::kMillisecond);

}  // namespace
