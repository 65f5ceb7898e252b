#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "imaging/Bitmap.h"

class QIODevice;

namespace qvpromoimages {

// One picture of the container as it is stored: its size and PNG bytes.
struct StoredPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    QByteArray png;

    bool operator==(const StoredPicture&) const = default;
};

// The sponsor-picture container file: header, count, a directory of 100
// (offset, size) entries and the picture records behind it. Every count,
// offset and size is checked against the file before anything is read.
class PromoContainer {
public:
    static constexpr std::uint32_t kMaxPictures = 100;
    static constexpr qint64 kHeaderSize = 21;
    static constexpr qint64 kCountOffset = 21;
    static constexpr qint64 kDirectoryOffset = 25;
    static constexpr qint64 kEntrySize = 8;
    static constexpr qint64 kFirstPictureOffset =
        kDirectoryOffset + kMaxPictures * kEntrySize;  // 825
    // A picture record: int32 width, int32 height, int32 length, length - 1 bytes.
    static constexpr qint64 kRecordHead = 12;

    // The whole file of a list (the directory entries after the last picture are 0).
    static QByteArray serialize(const std::vector<StoredPicture>& pictures);
    // Reads a whole container. False, with a reason, for anything the layout
    // does not allow; `out` is then untouched.
    static bool parse(QIODevice& device, std::vector<StoredPicture>& out, QString* error);

    // Picture `index` straight from a container, as the bar asks for it: a number
    // beyond the pictures, or an entry without a picture, gives picture 0.
    static bool readPicture(QIODevice& device, std::uint32_t index, qv::Bitmap& out,
                            QString* error);

    static bool readFile(const QString& path, std::vector<StoredPicture>& out, QString* error);
    // Writes through a temporary file that replaces `path` only when complete.
    static bool writeFile(const QString& path, const std::vector<StoredPicture>& pictures,
                          QString* error);
    static bool readPictureFile(const QString& path, std::uint32_t index, qv::Bitmap& out,
                                QString* error);

    // A picture as the container stores it (24 bits per pixel, PNG).
    static bool encode(const qv::Bitmap& picture, StoredPicture& out);
};

}  // namespace qvpromoimages
