// Feeds any bytes to the reader of the product dialog's index (a file of the
// user's cache that may be damaged or written by another version).
#include <cstddef>
#include <cstdint>

#include <QBuffer>

#include "ProductIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    qvproductpick::ProductIndex index;
    const bool read = index.load(buffer);
    // What is read stays within the bytes given: each entry takes some of them.
    if ((read && qsizetype(index.size()) > bytes.size()) || (!read && index.size() != 0))
        __builtin_trap();
    return 0;
}
