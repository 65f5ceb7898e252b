/*
 * Turns a device into typed template fields, with readRaw and writeRaw carrying the plain values
 * and strings. Lengths found in the file are checked against remaining() before they are used.
 * Pictures take one of two forms: encoded streams for files, or indexes into a shared list for
 * in-memory records, so a record must be read in the form it was written.
 */
#include "model/TemplateStream.h"

#include <algorithm>
#include <cstring>

#include <QIODevice>
#include <QtEndian>

#include "imaging/PictureStream.h"
#include "platform/WinText.h"

namespace qv {

TemplateStream::TemplateStream(QIODevice* device) : device_(device) {}

qint64 TemplateStream::remaining() const {
    // A sequential device has no usable size or position, so only the bytes already waiting count
    // as left.
    if (device_->isSequential()) return device_->bytesAvailable();
    return std::max<qint64>(0, device_->size() - device_->pos());
}

bool TemplateStream::readRaw(void* data, qint64 size) {
    if (size < 0 || size > remaining()) return false;
    return device_->read(static_cast<char*>(data), size) == size;
}

bool TemplateStream::readInt32(std::int32_t* value) {
    unsigned char b[4];
    if (!readRaw(b, 4)) return false;
    *value = qFromLittleEndian<std::int32_t>(b);
    return true;
}

bool TemplateStream::readDouble(double* value) {
    unsigned char b[8];
    if (!readRaw(b, 8)) return false;
    // The bytes go through a 64-bit integer to settle their order, then are copied bit for bit
    // into the double.
    const auto bits = qFromLittleEndian<std::uint64_t>(b);
    std::memcpy(value, &bits, 8);
    return true;
}

bool TemplateStream::readByte(std::uint8_t* value) {
    return readRaw(value, 1);
}

bool TemplateStream::skip(qint64 size) {
    if (size < 0 || size > remaining()) return false;
    return device_->seek(device_->pos() + size);
}

bool TemplateStream::readCountedString(std::int32_t maxBytes, QString* text) {
    std::int32_t n = 0;
    // All limits are tested before the buffer is made, so a false count cannot cause a large
    // allocation.
    if (!readInt32(&n) || n < 0 || n > maxBytes || n > remaining()) return false;
    QByteArray bytes(n, Qt::Uninitialized);
    if (!readRaw(bytes.data(), n)) return false;
    const qsizetype nul = bytes.indexOf('\0');
    // All n bytes have been consumed by now, so the next field is still found: the five bytes
    // "ab\0cd" give "ab".
    if (nul >= 0) bytes.truncate(nul);
    *text = WinText::decode(bytes);
    return true;
}

bool TemplateStream::readPicture(Bitmap* picture, int bitsPerPixel, QSize* storedSize) {
    if (shared_) {
        std::int32_t index = 0;
        if (!readInt32(&index) || index < 0 || std::size_t(index) >= shared_->size()) return false;
        *picture = (*shared_)[std::size_t(index)];
        return true;
    }
    std::int32_t width = 0, height = 0, length = 0;
    if (!readInt32(&width) || !readInt32(&height) || !readInt32(&length)) return false;
    // The stored length is one more than the byte count, so 1 means no bytes. Testing for less
    // than 1 first also keeps the subtraction from overflowing.
    if (length < 1 || length - 1 > remaining()) return false;
    if (load_ == PictureLoad::SizesOnly) {
        picture->free();
        const qint64 count = length - 1;
        const QByteArray head = device_->read(std::min<qint64>(count, PictureStream::kHeadBytes));
        if (storedSize) *storedSize = PictureStream::storedSize(head);
        // Only the head was read; skipping the rest puts the stream at the next field, as a full
        // decode has to.
        return skip(count - head.size());
    }
    return PictureStream::decode(*device_, length - 1, *picture, bitsPerPixel);
}

bool TemplateStream::skipPicture() {
    std::int32_t width = 0, height = 0, length = 0;
    if (!readInt32(&width) || !readInt32(&height) || !readInt32(&length)) return false;
    if (length < 1) return false;
    return skip(qint64(length) - 1);
}

bool TemplateStream::writeRaw(const void* data, qint64 size) {
    // A partial write counts as a failure.
    return device_->write(static_cast<const char*>(data), size) == size;
}

bool TemplateStream::writeInt32(std::int32_t value) {
    unsigned char b[4];
    qToLittleEndian(value, b);
    return writeRaw(b, 4);
}

bool TemplateStream::writeDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    unsigned char b[8];
    qToLittleEndian(bits, b);
    return writeRaw(b, 8);
}

bool TemplateStream::writeByte(std::uint8_t value) {
    return writeRaw(&value, 1);
}

bool TemplateStream::writeCountedString(const QString& text, std::int32_t maxBytes) {
    // Both refusals come before the count is written, so a refused text adds nothing to the
    // device.
    const auto bytes = WinText::encode(text);
    if (!bytes) {
        refusal_ =
            QStringLiteral(
                "The text \"%1\" holds the character \"%2\", which a template file cannot store.")
                .arg(text.left(40), WinText::firstUnencodable(text));
        return false;
    }
    // Compares encoded bytes, the unit in which readCountedString checks its own limit.
    if (bytes->size() > maxBytes) {
        refusal_ =
            QStringLiteral(
                "The text \"%1...\" is longer than the %2 characters a template file can store.")
                .arg(text.left(40))
                .arg(maxBytes);
        return false;
    }
    return writeInt32(std::int32_t(bytes->size())) && writeRaw(bytes->constData(), bytes->size());
}

bool TemplateStream::writePicture(const Bitmap& picture) {
    if (shared_) {
        shared_->push_back(picture);
        // The index is taken after the append, so the first picture gets 0.
        return writeInt32(std::int32_t(shared_->size() - 1));
    }
    return PictureStream::write(*device_, picture);
}

}  // namespace qv
