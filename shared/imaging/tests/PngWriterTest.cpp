// The PNG writer gives the same bytes for the same picture, whatever the
// process did before and wherever its working memory lies.
#include "imaging/PngWriter.h"

#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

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
