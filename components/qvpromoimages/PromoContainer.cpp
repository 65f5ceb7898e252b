/*
 * Turns a list of stored pictures into container bytes and back, and fetches single decoded
 * pictures from such a file. Both readers first load the fixed front part into a directory, then
 * follow its entries to the records, and each record is checked before its fields are used. The
 * functions that take a path open the file and pass it to the device functions, while writing
 * builds the complete file in memory first. No state is kept between calls, and a failed read
 * leaves the caller's output as it was.
 */
#include "PromoContainer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include "imaging/PictureStream.h"
#include "platform/SuiteFileHeader.h"

namespace qvpromoimages {
namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Converts to little-endian before copying the raw bytes, so the file is the same whatever the
// byte order of the host.
void appendInt32(QByteArray& bytes, std::int32_t value) {
    const std::int32_t le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

// Does no bounds check: four bytes must exist at the offset. readDirectory ensures this by loading
// the whole front part, readRecord by refusing entries shorter than a record head. The offset need
// not be aligned.
std::int32_t int32At(const QByteArray& bytes, qint64 offset) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

qv::SuiteFileHeader containerHeader() {
    qv::SuiteFileHeader header;
    header.version = 1;
    header.byte10 = 1;
    header.byte11 = '2';
    header.kind = '4';
    return header;
}

// The fields are 64 bits wide although the file stores 32, so arithmetic on them cannot wrap. An
// offset of 0 marks an entry without a picture.
struct Entry {
    qint64 offset = 0;
    qint64 size = 0;
};

// Header, count and directory, checked against the size of the file.
struct Directory {
    // At most kMaxPictures once readDirectory has succeeded, so loops up to it stay inside the
    // array.
    std::uint32_t count = 0;
    Entry entries[PromoContainer::kMaxPictures];
};

// Loads the front part in one read and unpacks it. Whether an entry lies inside the file is left
// to readRecord, so one bad entry does not stop another picture from being read.
bool readDirectory(QIODevice& device, Directory& dir, QString* error) {
    const qint64 fileSize = device.size();
    // A container without pictures is exactly 825 bytes long and passes this test.
    if (fileSize < PromoContainer::kFirstPictureOffset) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer",
                            "The picture container is too short (%1 bytes) to hold its directory.")
                            .arg(fileSize));
        return false;
    }
    if (!device.seek(0)) {
        setError(error, QCoreApplication::translate("PromoContainer",
                                                    "The picture container cannot be read."));
        return false;
    }
    const QByteArray head = device.read(PromoContainer::kFirstPictureOffset);
    // A device may deliver less than was asked for, and the fields below would then be read past
    // the end of the array.
    if (head.size() != PromoContainer::kFirstPictureOffset) {
        setError(error, QCoreApplication::translate("PromoContainer",
                                                    "The picture container cannot be read."));
        return false;
    }
    const std::int32_t count = int32At(head, PromoContainer::kCountOffset);
    if (count < 0 || std::uint32_t(count) > PromoContainer::kMaxPictures) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer",
                            "The picture container names %1 pictures; it can hold at most 100.")
                            .arg(count));
        return false;
    }
    dir.count = std::uint32_t(count);
    for (std::uint32_t i = 0; i < PromoContainer::kMaxPictures; ++i) {
        // Entry 2, for example, has its offset at byte 41 and its size at 45. The last entry
        // starts at 817 and ends at 825, where the first record may begin.
        const qint64 at = PromoContainer::kDirectoryOffset + qint64(i) * PromoContainer::kEntrySize;
        // Offsets and sizes are unsigned 32-bit values in the file.
        dir.entries[i].offset = qint64(std::uint32_t(int32At(head, at)));
        // Without the step through the unsigned type, a stored 0xFFFFFFF0 would widen to -16
        // instead of 4294967280.
        dir.entries[i].size = qint64(std::uint32_t(int32At(head, at + 4)));
    }
    return true;
}

// Reads the record an entry points at; false when it leaves the file or its
// own length disagrees with the entry.
bool readRecord(QIODevice& device, std::uint32_t number, const Entry& entry, StoredPicture& out,
                QString* error) {
    const qint64 fileSize = device.size();
    // The order matters: once the offset is known not to exceed the file size, the subtraction
    // cannot go negative. A record that ends exactly at the end of the file is accepted. This also
    // limits the read below to the size of the file.
    if (entry.offset < PromoContainer::kFirstPictureOffset ||
        entry.size < PromoContainer::kRecordHead || entry.offset > fileSize ||
        entry.size > fileSize - entry.offset) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "Picture %1 of the container lies outside the file.")
                            .arg(number));
        return false;
    }
    if (!device.seek(entry.offset)) {
        setError(error, QCoreApplication::translate("PromoContainer",
                                                    "The picture container cannot be read."));
        return false;
    }
    const QByteArray record = device.read(entry.size);
    if (record.size() != entry.size) {
        setError(error, QCoreApplication::translate("PromoContainer",
                                                    "The picture container ends early."));
        return false;
    }
    const std::int32_t length = int32At(record, 8);
    // The stored length is one more than the number of PNG bytes: an entry of 112 bytes holds 100
    // PNG bytes and must carry the length 101.
    if (length < 1 || qint64(length) - 1 != entry.size - PromoContainer::kRecordHead) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer",
                            "Picture %1 of the container is damaged (its length does not match "
                            "the directory).")
                            .arg(number));
        return false;
    }
    // The output is filled in only after the checks have passed. readPicture does not use these
    // two values; its picture gets its size from the decoded PNG.
    out.width = int32At(record, 0);
    out.height = int32At(record, 4);
    out.png = record.mid(PromoContainer::kRecordHead);
    return true;
}

}  // namespace

// Works in two passes: the directory is computed from the picture sizes before a record is
// written. Both passes must therefore keep the same order and agree on the size of a record.
QByteArray PromoContainer::serialize(const std::vector<StoredPicture>& pictures) {
    QByteArray bytes;
    const auto header = containerHeader().bytes();
    bytes.append(reinterpret_cast<const char*>(header.data()), qsizetype(header.size()));
    // Pictures beyond the hundredth are dropped here without notice, which is why writeFile
    // refuses such a list beforehand.
    const std::size_t count = std::min<std::size_t>(pictures.size(), kMaxPictures);
    appendInt32(bytes, std::int32_t(count));
    // Runs along with the entries: pictures of 100 and 50 PNG bytes get (825, 112) and (937, 62),
    // and the file ends at 999.
    qint64 offset = kFirstPictureOffset;
    for (std::size_t i = 0; i < kMaxPictures; ++i) {
        if (i < count) {
            const qint64 size = kRecordHead + pictures[i].png.size();
            appendInt32(bytes, std::int32_t(offset));
            appendInt32(bytes, std::int32_t(size));
            offset += size;
        } else {
            // Unused entries are still written, so the directory keeps its full length and the
            // first record stays at 825.
            appendInt32(bytes, 0);
            appendInt32(bytes, 0);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        appendInt32(bytes, pictures[i].width);
        appendInt32(bytes, pictures[i].height);
        // The length counts one byte more than is appended; readRecord takes it off again.
        appendInt32(bytes, std::int32_t(pictures[i].png.size() + 1));
        bytes.append(pictures[i].png);
    }
    return bytes;
}

// Collects into a local list and hands it over at the end, so a single bad record refuses the
// whole container without touching the caller's list.
bool PromoContainer::parse(QIODevice& device, std::vector<StoredPicture>& out, QString* error) {
    Directory dir;
    if (!readDirectory(device, dir, error)) return false;
    std::vector<StoredPicture> pictures(dir.count);
    for (std::uint32_t i = 0; i < dir.count; ++i) {
        if (!readRecord(device, i, dir.entries[i], pictures[i], error)) return false;
    }
    out = std::move(pictures);
    return true;
}

// Reads just the record it needs, so damage in other records does not matter.
bool PromoContainer::readPicture(QIODevice& device, std::uint32_t index, qv::Bitmap& out,
                                 QString* error) {
    Directory dir;
    if (!readDirectory(device, dir, error)) return false;
    // Must come before the fallback to picture 0, which needs at least one picture.
    if (dir.count == 0) {
        setError(error, QCoreApplication::translate("PromoContainer",
                                                    "The picture container holds no pictures."));
        return false;
    }
    // The index is tested first, so the array is not accessed beyond its end. With three pictures,
    // index 3 becomes 0. If entry 0 itself has offset 0, readRecord refuses it.
    if (index >= dir.count || dir.entries[index].offset == 0) index = 0;
    StoredPicture stored;
    if (!readRecord(device, index, dir.entries[index], stored, error)) return false;
    qv::Bitmap picture = qv::PictureStream::decode(stored.png, 24);
    if (!picture.isAllocated()) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "Picture %1 of the container cannot be decoded.")
                            .arg(index));
        return false;
    }
    out = std::move(picture);
    return true;
}

bool PromoContainer::readFile(const QString& path, std::vector<StoredPicture>& out,
                              QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "The picture container \"%1\" cannot be opened: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    return parse(file, out, error);
}

bool PromoContainer::writeFile(const QString& path, const std::vector<StoredPicture>& pictures,
                               QString* error) {
    // Tested before the file is opened, so a list that is too long leaves an existing container
    // alone.
    if (pictures.size() > kMaxPictures) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "A picture container holds at most 100 pictures."));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "The picture container \"%1\" cannot be written: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = serialize(pictures);
    // A short write skips the commit. Without a successful commit QSaveFile discards its temporary
    // file and the old container stays in place.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "The picture container \"%1\" cannot be written: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool PromoContainer::readPictureFile(const QString& path, std::uint32_t index, qv::Bitmap& out,
                                     QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QCoreApplication::translate(
                            "PromoContainer", "The picture container \"%1\" cannot be opened: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    return readPicture(file, index, out, error);
}

bool PromoContainer::encode(const qv::Bitmap& picture, StoredPicture& out) {
    if (!picture.isAllocated()) return false;
    // Bringing the picture to 24 bits first gives the stored pictures one depth, whatever the
    // source had; readPicture decodes to the same depth.
    const qv::Bitmap rgb(picture.image(), 24);
    QByteArray png = qv::PictureStream::encode(rgb);
    if (png.isEmpty()) return false;
    out.width = rgb.width();
    out.height = rgb.height();
    out.png = std::move(png);
    return true;
}

}  // namespace qvpromoimages
