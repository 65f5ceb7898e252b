// The PNG writer's rows take the filter that suits them and decode exactly in
// other readers; it gives the same bytes for the same picture, whatever the
// process did before and wherever its working memory lies.
#include "imaging/PngWriter.h"

#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include "ImagingTestSupport.h"
#include "imaging/PngReader.h"

#include <pthread.h>
#include <sys/mman.h>

namespace {

// Rows that differ from each other only slowly, as in a sky or a soft
// backdrop: after the "sub" filter most bytes repeat from row to row.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int v = y * 255 / height;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = qRgb(v, v, 255 - v);
    }
    return image;
}

QImage palette(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i) table.append(qRgba(i, 255 - i, i / 2, i < 8 ? 0 : 255));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = static_cast<uchar>((x / 9) ^ (y / 7));
    return image;
}

// Bands that each suit another filter: noise with a left-to-right ramp (sub),
// rows repeating the one above (up), each second row the mean of its left
// neighbour and the noise above (average), a plane sloping both ways (Paeth),
// black rows under bright ones (none); the first row has no row above.
QImage bands(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : line;
        const int band = y * 5 / height;
        const int shift = static_cast<int>(random.bounded(256));
        for (int x = 0; x < width; ++x) {
            const auto mean = [&](int (*channel)(QRgb)) {
                return ((x > 0 ? channel(line[x - 1]) : 0) + channel(above[x])) / 2;
            };
            switch (band) {
                case 0:
                    line[x] = qRgb((x * 3 + shift) & 0xFF, (x + shift) & 0xFF, shift);
                    break;
                case 1:
                    line[x] = qRgb(x * 13 & 0xFF, (x * x) & 0xFF, 200);
                    break;
                case 2:
                    line[x] = y % 2 ? qRgb(mean(qRed), mean(qGreen), mean(qBlue))
                                    : random.generate() | 0xFF000000u;
                    break;
                case 3:
                    line[x] = qRgb((x + y) & 0xFF, (x * 2 + y) & 0xFF, (x + 3 * y) & 0xFF);
                    break;
                default:
                    line[x] = y % 2 ? qRgb(0, 0, 0) : qRgb(250, 240, random.bounded(256));
            }
        }
    }
    return image;
}

// The filter type of each row, read from the inflated image data.
std::set<int> filterTypes(const QByteArray& png, int rowBytes, int height) {
    QByteArray zlib;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == "IDAT") zlib += png.mid(at + 8, length);
        at += 12 + length;
    }
    const int expected = (rowBytes + 1) * height;
    char size[4];
    qToBigEndian<quint32>(static_cast<quint32>(expected), size);
    const QByteArray rows = qUncompress(QByteArray(size, 4) + zlib);
    EXPECT_EQ(rows.size(), expected);
    std::set<int> types;
    for (qsizetype at = 0; at < rows.size(); at += rowBytes + 1) types.insert(rows[at]);
    return types;
}

TEST(PngWriter, RowsTakeTheirOwnFilterAndDecodeExactlyElsewhere) {
    QTemporaryDir dir;
    for (const int width : {1, 2, 333}) {
        SCOPED_TRACE(width);
        const QImage picture = bands(width, 240);
        const QByteArray png = qv::detail::encodePng(picture);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QString path = qv::testing::writeFile(dir.filePath(QStringLiteral("b.png")), png);
        // libpng, in ImageMagick's process; Qt's reader; our own.
        EXPECT_EQ(qv::testing::maxDifference(qv::testing::decodeWithImageMagick(path), picture), 0);
        EXPECT_EQ(qv::testing::maxDifference(QImage(path), picture), 0);
        QImage ours;
        ASSERT_TRUE(qv::detail::decodePng(png, ours));
        EXPECT_EQ(qv::testing::maxDifference(ours, picture), 0);
        if (width == 333) {
            EXPECT_EQ(filterTypes(png, 3 * width, picture.height()),
                      (std::set<int>{0, 1, 2, 3, 4}));
        }
    }
}

// Work that leaves the heap full of other data, as the program's own work does.
void dirtyTheHeap(int round) {
    std::vector<std::vector<char>> blocks;
    for (int i = 0; i < 16; ++i) blocks.emplace_back((i + 1) * 4099 + round * 131, char(i + round));
    (void)qv::detail::encodePng(gradient(37 + round % 50, 29));
}

// Runs `work` on a thread whose stack starts `offset` bytes into `region`, so
// that the writer's locals lie at another address each time.
void runOnStackAt(char* region, std::size_t offset, std::size_t size,
                  const std::function<void()>& work) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstack(&attr, region + offset, size), 0);
    auto call = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, call, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// One picture in a few dozen used to come out different from run to run: the
// deflate library's first-byte step hashed the address of its stream object.
// A 400 x 300 gradient met it at about one place in eighty, so 400 places
// catch it all but surely.
TEST(PngWriter, TheSamePictureGivesTheSameBytesWhereverItsMemoryLies) {
    constexpr int kPlaces = 400;
    constexpr std::size_t kStep = 68 * 1024;  // more than 64 KiB: new address bits each time
    constexpr std::size_t kStack = 1024 * 1024;
    const std::size_t regionSize = kPlaces * kStep + kStack;
    void* mapped = mmap(nullptr, regionSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* region = static_cast<char*>(mapped);

    for (const QImage& picture : {gradient(400, 300), palette(203, 150)}) {
        SCOPED_TRACE(picture.format() == QImage::Format_Indexed8 ? "palette" : "gradient");
        dirtyTheHeap(0);
        const QByteArray first = qv::detail::encodePng(picture);
        ASSERT_TRUE(first.startsWith("\x89PNG\r\n\x1a\n"));
        QImage back;
        ASSERT_TRUE(back.loadFromData(first, "PNG"));
        EXPECT_EQ(back.convertToFormat(picture.format() == QImage::Format_Indexed8
                                           ? QImage::Format_ARGB32
                                           : QImage::Format_RGB32),
                  picture.convertToFormat(picture.format() == QImage::Format_Indexed8
                                              ? QImage::Format_ARGB32
                                              : QImage::Format_RGB32));
        const int places = picture.format() == QImage::Format_Indexed8 ? 20 : kPlaces;
        int differing = 0;
        for (int place = 0; place < places; ++place) {
            QByteArray again;
            runOnStackAt(region, std::size_t(place) * kStep, kStack, [&] {
                dirtyTheHeap(place);
                again = qv::detail::encodePng(picture);
            });
            if (again != first) ++differing;
        }
        EXPECT_EQ(differing, 0) << "of " << places << " encodings";
    }
    munmap(mapped, regionSize);
}

}  // namespace
