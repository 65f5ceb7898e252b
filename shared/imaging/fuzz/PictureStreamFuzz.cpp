// The picture stream record as the template reader meets it: framing, then the
// stream bytes decoded (or refused) without a crash.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QCoreApplication>

#include "imaging/PictureStream.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    qv::Bitmap picture;
    while (qv::PictureStream::read(buffer, picture, 24)) {
        if (picture.isAllocated()) (void)picture.pixel(0, 0);
    }
    // The raw bytes as a stream on their own too.
    const qv::Bitmap direct = qv::PictureStream::decode(bytes);
    if (direct.isAllocated()) (void)qv::PictureStream::encode(direct);
    return 0;
}
