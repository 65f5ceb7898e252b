/*
 * Reads the preview out of a template by checking the fixed-size header first and then decoding
 * the picture record that follows it.
 */
#include "TemplatePreview.h"

#include <cstring>

#include <QFile>

#include "imaging/PictureStream.h"
#include "platform/SuiteFileHeader.h"

namespace qvproductpick {

QImage readTemplatePreview(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readTemplatePreview(file);
}

QImage readTemplatePreview(QIODevice& file) {
    std::uint8_t head[qv::SuiteFileHeader::kSize];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head)) return {};
    static const char kMark[] = "tirvan AG";
    // The version is a raw byte, 1 or 2, while the kind at offset 12 is the character '1', 0x31.
    if (std::memcmp(head, kMark, 9) != 0 || (head[9] != 1 && head[9] != 2) || head[12] != 0x31)
        return {};
    qv::Bitmap picture;
    if (!qv::PictureStream::read(file, picture, 24)) return {};
    return picture.isAllocated() ? picture.image() : QImage();
}

}  // namespace qvproductpick
