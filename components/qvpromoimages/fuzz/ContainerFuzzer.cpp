// Feeds outside bytes to the sponsor-picture container reader: the whole-file
// reader and the single-picture reader the promotion bar uses.
#include <cstddef>
#include <cstdint>

#include <QBuffer>

#include "PromoContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    std::vector<qvpromoimages::StoredPicture> pictures;
    QString error;
    if (qvpromoimages::PromoContainer::parse(buffer, pictures, &error)) {
        if (pictures.size() > qvpromoimages::PromoContainer::kMaxPictures) __builtin_trap();
        // What was read writes back as a container that reads the same.
        QByteArray again = qvpromoimages::PromoContainer::serialize(pictures);
        QBuffer second(&again);
        second.open(QIODevice::ReadOnly);
        std::vector<qvpromoimages::StoredPicture> back;
        if (!qvpromoimages::PromoContainer::parse(second, back, &error) || back != pictures)
            __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap();
    }
    for (std::uint32_t index : {0u, 3u, 99u, 100u, 0xFFFFFFFFu}) {
        qv::Bitmap picture;
        qvpromoimages::PromoContainer::readPicture(buffer, index, picture, &error);
    }
    return 0;
}
