#include "imaging/ImageFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include "imaging/PictureStream.h"

namespace qv {

ImageStatus ImageFile::load(const QString& path, Bitmap& out, const LoadOptions& options) {
    out.free();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageStatus::failure(ImageStatus::FileNotFound, QStringLiteral("cannot open %1").arg(path));
    return loadFromMemory(file.readAll(), out, options, path);
}

ImageStatus ImageFile::loadFromMemory(const QByteArray& data, Bitmap& out, const LoadOptions& options,
                                      const QString&) {
    out.free();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (!reader.read(&image))
        return ImageStatus::failure(ImageStatus::InvalidFormat, reader.errorString());
    out = Bitmap(image, options.bitsPerPixel);
    return ImageStatus::success();
}

ImageStatus ImageFile::info(const QString& path, ImageFileInfo& out) {
    out = {};
    Bitmap bitmap;
    const ImageStatus status = load(path, bitmap);
    if (!status) return status;
    out.width = bitmap.width();
    out.height = bitmap.height();
    out.bitsPerPixel = bitmap.bitsPerPixel();
    out.fileSize = QFileInfo(path).size();
    out.memorySize = bitmap.memorySize();
    return status;
}

ImageStatus ImageFile::infoFromMemory(const QByteArray&, ImageFileInfo& out, const QString&) {
    out = {};
    return ImageStatus::failure(ImageStatus::Failure, QStringLiteral("not yet"));
}

QString ImageFile::readComment(const QString&) { return {}; }

ImageStatus ImageFile::save(const QString& path, const Bitmap& bitmap, int format, int bitsPerPixel,
                            const SaveOptions& options) {
    QByteArray bytes;
    const ImageStatus status = saveToMemory(bytes, bitmap, format, bitsPerPixel, options);
    if (!status) return status;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return ImageStatus::failure(ImageStatus::WriteFailed, QStringLiteral("cannot write %1").arg(path));
    return status;
}

ImageStatus ImageFile::saveToMemory(QByteArray& out, const Bitmap& bitmap, int format, int, const SaveOptions&) {
    out.clear();
    if (format == kFormatInternal) {
        out = PictureStream::encode(bitmap);
        return out.isEmpty() ? ImageStatus::failure(ImageStatus::Failure, QStringLiteral("empty picture"))
                             : ImageStatus::success();
    }
    const char* qtFormat = format == kFormatBmp ? "bmp" : format == kFormatPng ? "png" : format == kFormatTiff ? "tiff" : "jpeg";
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (!writer.write(bitmap.image())) return ImageStatus::failure(ImageStatus::WriteFailed, writer.errorString());
    return ImageStatus::success();
}

ImageStatus ImageFile::loadOffset(QIODevice& file, qint64 offset, qint64 length, Bitmap& out, const LoadOptions& options) {
    out.free();
    if (!file.seek(offset)) return ImageStatus::failure(ImageStatus::ReadFailed, QStringLiteral("seek failed"));
    return loadFromMemory(file.read(length), out, options);
}

ImageStatus ImageFile::saveOffset(QIODevice& file, qint64 offset, const Bitmap& bitmap, int format, int bitsPerPixel,
                                  const SaveOptions& options, qint64* written) {
    QByteArray bytes;
    const ImageStatus status = saveToMemory(bytes, bitmap, format, bitsPerPixel, options);
    if (!status) return status;
    if (!file.seek(offset) || file.write(bytes) != bytes.size())
        return ImageStatus::failure(ImageStatus::WriteFailed, QStringLiteral("write failed"));
    if (written) *written = bytes.size();
    return status;
}

int ImageFile::detectFormat(const QByteArray&, const QString&) { return 0; }
bool ImageFile::canSave(int) { return false; }
QString ImageFile::formatText(int) { return {}; }
QString ImageFile::compressionText(int) { return {}; }

}  // namespace qv
