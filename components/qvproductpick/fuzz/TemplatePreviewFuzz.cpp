// Feeds outside bytes to the reader of a template's preview picture.
#include <cstddef>
#include <cstdint>

#include <QBuffer>

#include "TemplatePreview.h"
#include "imaging/Bitmap.h"

// Hands the bytes to the preview reader as a device and traps when a decoded picture exceeds the
// bitmap limit in either direction. A null image is the normal answer to bytes that are refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage preview = qvproductpick::readTemplatePreview(buffer);
    if (!preview.isNull() && (preview.width() > qv::Bitmap::kMaxDimension ||
                              preview.height() > qv::Bitmap::kMaxDimension))
        __builtin_trap();
    return 0;
}
