#include "imaging/PictureStream.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include "imaging/PngChunks.h"
#include "imaging/PngReader.h"
#include "imaging/PngSource.h"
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

// Any PNG, through Qt's reader, within the layer's limits on picture size.
Bitmap decodeWithQt(const QByteArray& bytes, int bitsPerPixel) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);  // no other plugin is loaded to be asked first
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
    return decodeWithQt(bytes, bitsPerPixel);
}

QSize PictureStream::storedSize(const QByteArray& head) {
    if (head.size() < kHeadBytes || !head.startsWith("\x89PNG\r\n\x1a\n") ||
        head.mid(12, 4) != "IHDR")
        return {0, 0};
    const qint64 width = qFromBigEndian<quint32>(head.constData() + 16);
    const qint64 height = qFromBigEndian<quint32>(head.constData() + 20);
    if (width < 1 || height < 1 || width > Bitmap::kMaxDimension ||
        height > Bitmap::kMaxDimension || width * height > Bitmap::kMaxPixels)
        return {0, 0};
    return {static_cast<int>(width), static_cast<int>(height)};
}

bool PictureStream::decode(QIODevice& device, qint64 count, Bitmap& picture, int bitsPerPixel) {
    picture.free();
    if (count < 0) return false;
    if (count == 0) return true;
    if (device.isSequential()) {
        const QByteArray bytes = device.read(count);
        if (bytes.size() != count) return false;
        picture = decode(bytes, bitsPerPixel);
        return true;
    }
    const qint64 start = device.pos();
    if (device.size() - start < count) return false;
    // Straight from the device, block by block: the stream's bytes are never held whole.
    detail::DevicePngSource source(device, count);
    if (QImage fast; detail::decodePng(source, fast)) {
        if (source.unread() > 0 && !device.seek(start + count)) return false;
        picture = Bitmap(fast, bitsPerPixel);
        return true;
    }
    // Another writer's stream or a damaged one: the general reader gets its bytes.
    if (!device.seek(start)) return false;
    const QByteArray bytes = device.read(count);
    if (bytes.size() != count) return false;
    if (detail::pngChunksFit(bytes)) picture = decodeWithQt(bytes, bitsPerPixel);
    return true;
}

bool PictureStream::write(QIODevice& device, const Bitmap& picture) {
    if (picture.isAllocated() && detail::pngWritable(picture.image()) && !device.isSequential())
        return writeInPlace(device, picture);
    const QByteArray bytes = encode(picture);
    if (picture.isAllocated() && bytes.isEmpty()) return false;
    const qint32 width = bytes.isEmpty() ? 0 : picture.width();
    const qint32 height = bytes.isEmpty() ? 0 : picture.height();
    if (bytes.size() >= kMaxStreamBytes) return false;
    return writeInt32(device, width) && writeInt32(device, height) &&
           writeInt32(device, static_cast<qint32>(bytes.size() + 1)) &&
           device.write(bytes) == bytes.size();
}

// The PNG goes straight to the device; its length, unknown until the end, is
// filled in afterwards. No copy of the stream is ever held.
bool PictureStream::writeInPlace(QIODevice& device, const Bitmap& picture) {
    const qint64 start = device.pos();
    if (!writeInt32(device, picture.width()) || !writeInt32(device, picture.height()) ||
        !writeInt32(device, 0) || !detail::writePng(picture.image(), device))
        return false;
    const qint64 end = device.pos();
    const qint64 count = end - start - 12;
    if (count < 1 || count >= kMaxStreamBytes) return false;
    return device.seek(start + 8) && writeInt32(device, static_cast<qint32>(count + 1)) &&
           device.seek(end);
}

bool PictureStream::read(QIODevice& device, Bitmap& picture, int bitsPerPixel) {
    picture.free();
    qint32 width = 0, height = 0, length = 0;
    if (!readInt32(device, width) || !readInt32(device, height) || !readInt32(device, length))
        return false;
    if (length < 1 || length - 1 > kMaxStreamBytes) return false;
    return decode(device, static_cast<qint64>(length) - 1, picture, bitsPerPixel);
}

}  // namespace qv
