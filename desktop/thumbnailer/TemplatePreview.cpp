/*
 * Reads the first 33 bytes of a template, refuses them if the marks or the picture's length do not
 * fit, and then lets the picture loader continue in the same open file where that reading stopped.
 * Each failure returns a null image and writes *error, which therefore must not be null. The
 * scaling works on the finished picture alone and never enlarges it.
 */
#include "TemplatePreview.h"

#include <QFile>
#include <QtEndian>

#include "imaging/ImageFile.h"

namespace {

constexpr int kHeaderSize = 21;
constexpr int kStreamFields = 12;  // width, height, length

}  // namespace

QImage TemplatePreview::read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return {};
    }
    const QByteArray head = file.read(kHeaderSize + kStreamFields);
    if (head.size() < kHeaderSize + kStreamFields || !head.startsWith("tirvan AG") ||
        (head[9] != 1 && head[9] != 2) || head[12] != '1') {
        *error = QStringLiteral("%1 is not a lumetrion design template").arg(path);
        return {};
    }
    const qint64 length = qFromLittleEndian<qint32>(head.constData() + kHeaderSize + 8);
    // The picture takes length - 1 bytes, so 2 is the smallest length that leaves any; negative
    // values fail here too.
    if (length < 2 || length - 1 > file.size() - file.pos()) {
        *error = QStringLiteral("the preview of %1 is damaged").arg(path);
        return {};
    }
    qv::Bitmap preview;
    const qv::ImageStatus status = qv::ImageFile::loadOffset(file, file.pos(), length - 1, preview);
    if (!status.ok() || !preview.isAllocated()) {
        *error = QStringLiteral("the preview of %1 cannot be read: %2").arg(path, status.reason);
        return {};
    }
    return preview.image();
}

QImage TemplatePreview::fit(const QImage& preview, int size) {
    if (preview.width() <= size && preview.height() <= size) return preview;
    return preview.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
