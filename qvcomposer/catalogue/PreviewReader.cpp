/*
 * Checks and extracts the preview picture stored near the start of a design file. Both public
 * operations go through ReadFraming, which validates header and record and leaves the device
 * positioned at the picture stream. HasPreview stops there, while Read goes on to load and decode
 * the stream. Failures come back as false or a null image.
 */
#include "catalogue/PreviewReader.h"

#include <cstring>

#include <QFile>
#include <QtEndian>

#include "imaging/Bitmap.h"
#include "imaging/PictureStream.h"
#include "platform/SuiteFileHeader.h"

namespace {

struct Record {
    qint32 width = 0;
    qint32 height = 0;
    qint64 bytes = 0;  // the stream's byte count
};

// Reads header and record framing from the device's start; the position is then at the stream.
bool ReadFraming(QIODevice& file, Record* record) {
    if (!file.isOpen() || !file.seek(0)) return false;
    unsigned char head[qv::SuiteFileHeader::kSize + 12];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head)) return false;
    if (std::memcmp(head, "tirvan AG", 9) != 0 || (head[9] != 1 && head[9] != 2) || head[12] != '1')
        return false;
    const unsigned char* r = head + qv::SuiteFileHeader::kSize;
    record->width = qFromLittleEndian<qint32>(r);
    record->height = qFromLittleEndian<qint32>(r + 4);
    const qint32 length = qFromLittleEndian<qint32>(r + 8);
    if (record->width < 1 || record->height < 1 || record->width > CPreviewReader::kMaxSide ||
        record->height > CPreviewReader::kMaxSide || length < 2)
        return false;
    // The stored length is one more than the stream: 5001 means 5000 bytes. The minimum of 2 above
    // thus guarantees at least one byte.
    record->bytes = qint64(length) - 1;
    // The position is just past the record here, so a file cut off within its picture is refused
    // without reading it.
    return record->bytes <= file.size() - file.pos();
}

}  // namespace

bool CPreviewReader::HasPreview(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && HasPreview(file);
}

QImage CPreviewReader::Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Read(file) : QImage();
}

bool CPreviewReader::HasPreview(QIODevice& file) {
    Record record;
    return ReadFraming(file, &record);
}

QImage CPreviewReader::Read(QIODevice& file) {
    Record record;
    if (!ReadFraming(file, &record)) return {};
    const QByteArray bytes = file.read(record.bytes);
    if (bytes.size() != record.bytes) return {};
    // The stream's own size, before anything is allocated for it.
    if (bytes.size() >= 24 && bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        // In a PNG, 8 signature bytes, a 4-byte chunk length and a 4-byte chunk type precede the
        // big-endian width at offset 16 and height at 20, hence the 24 bytes required above.
        const auto* ihdr = reinterpret_cast<const uchar*>(bytes.constData()) + 16;
        const quint32 w = qFromBigEndian<quint32>(ihdr), h = qFromBigEndian<quint32>(ihdr + 4);
        if (w > quint32(kMaxSide) || h > quint32(kMaxSide)) return {};
    }
    const qv::Bitmap picture = qv::PictureStream::decode(bytes, 24);
    // Streams that aren't PNG skipped the check above, so the decoded size is tested as well.
    if (!picture.isAllocated() || picture.width() > kMaxSide || picture.height() > kMaxSide)
        return {};
    return picture.image();
}
