// Every picture file reader of the layer: the first byte picks the name the
// bytes are offered under (the types without a signature go by the name).
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>

#include "imaging/ImageFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kNames[] = {"x.bin", "x.tga", "x.ico", "x.cur",
                                         "x.xwd", "x.mac", "x.wmf", "x.pcd"};
    const QString name = QString::fromLatin1(kNames[data[0] % (sizeof kNames / sizeof kNames[0])]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    qv::ImageFileInfo info;
    const bool known = qv::ImageFile::infoFromMemory(bytes, info, name).ok();
    // The layer allows pictures of 100 million pixels, which take over a gigabyte
    // to decode; fuzzing is about the parsing, so large declared sizes stop here.
    constexpr std::int64_t kMaxFuzzPixels = 4'000'000;
    if (known && static_cast<std::int64_t>(info.width) * info.height > kMaxFuzzPixels) return 0;
    qv::Bitmap bitmap;
    if (qv::ImageFile::loadFromMemory(bytes, bitmap, {}, name).ok()) (void)bitmap.pixel(0, 0);
    return 0;
}
