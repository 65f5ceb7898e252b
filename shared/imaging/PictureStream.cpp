#include "imaging/PictureStream.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include "imaging/PngChunks.h"
#include "imaging/PngReader.h"
#include "imaging/PngWriter.h"

namespace qv {
namespace {

bool writeInt32(QIODevice& device, qint32 value) {
    const qint32 le = qToLittleEndian(value);
    return device.write(reinterpret_cast<const char*>(&le), 4) == 4;
}

bool readInt32(QIODevice& device, qint32& value) {
    qint32 le = 0;
    if (device.read(reinterpret_cast<char*>(&le), 4) != 4) return false;
    value = qFromLittleEndian(le);
    return true;
}

}  // namespace

QByteArray PictureStream::encode(const Bitmap& picture) {
    if (!picture.isAllocated()) return {};
    QByteArray fast = detail::encodePng(picture.image());
    if (!fast.isEmpty()) return fast;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Speed over the last few per cent of size: the pictures are written at every save.
    writer.setQuality(60);
    if (!writer.write(picture.image())) return {};
    return bytes;
}

Bitmap PictureStream::decode(const QByteArray& bytes, int bitsPerPixel) {
    if (!detail::pngChunksFit(bytes)) return {};
    // The streams this layer writes take the fast path; others go through Qt's reader.
    if (QImage fast; detail::decodePng(bytes, fast)) return Bitmap(fast, bitsPerPixel);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > Bitmap::kMaxDimension ||
        declared.height() > Bitmap::kMaxDimension ||
        static_cast<qint64>(declared.width()) * declared.height() > Bitmap::kMaxPixels)
        return {};
    // Large pages exceed Qt's default allocation limit; the checks above bound it.
    const int neededMb = static_cast<int>(static_cast<qint64>(declared.width()) *
                                          declared.height() * 8 / (1024 * 1024)) +
                         1;
    if (QImageReader::allocationLimit() < neededMb) QImageReader::setAllocationLimit(neededMb);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    return Bitmap(image, bitsPerPixel);
}

bool PictureStream::write(QIODevice& device, const Bitmap& picture) {
    const QByteArray bytes = encode(picture);
    if (picture.isAllocated() && bytes.isEmpty()) return false;
    const qint32 width = bytes.isEmpty() ? 0 : picture.width();
    const qint32 height = bytes.isEmpty() ? 0 : picture.height();
    if (bytes.size() >= kMaxStreamBytes) return false;
    return writeInt32(device, width) && writeInt32(device, height) &&
           writeInt32(device, static_cast<qint32>(bytes.size() + 1)) &&
           device.write(bytes) == bytes.size();
}

bool PictureStream::read(QIODevice& device, Bitmap& picture, int bitsPerPixel) {
    picture.free();
    qint32 width = 0, height = 0, length = 0;
    if (!readInt32(device, width) || !readInt32(device, height) || !readInt32(device, length))
        return false;
    if (length < 1 || length - 1 > kMaxStreamBytes) return false;
    const qint64 count = static_cast<qint64>(length) - 1;
    if (!device.isSequential() && device.size() - device.pos() < count) return false;
    const QByteArray bytes = device.read(count);
    if (bytes.size() != count) return false;
    picture = decode(bytes, bitsPerPixel);
    return true;
}

}  // namespace qv
