#include "imaging/GifLayout.h"

#include <cstdint>

namespace qv::detail {

int gifFirstCodeSize(const QByteArray& data) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
    const qsizetype size = data.size();
    const auto tableBytes = [](std::uint8_t flags) {
        return (flags & 0x80) ? 3 * (qsizetype{2} << (flags & 7)) : qsizetype{0};
    };
    constexpr qsizetype kHeaderBytes = 13;  // signature, screen size, flags, background, aspect
    if (size < kHeaderBytes) return -1;
    qsizetype pos = kHeaderBytes + tableBytes(p[10]);
    while (pos < size) {
        if (p[pos] == 0x2C) {  // image descriptor: 9 bytes after the separator, then its table
            if (pos + 10 > size) return -1;
            pos += 10 + tableBytes(p[pos + 9]);
            return pos < size ? p[pos] : -1;
        }
        if (p[pos] != 0x21 || pos + 2 > size) return -1;      // anything but an extension
        pos += 2;                                             // introducer and label
        while (pos < size && p[pos] != 0) pos += 1 + p[pos];  // sub-blocks
        ++pos;                                                // the terminator
    }
    return -1;
}

}  // namespace qv::detail
