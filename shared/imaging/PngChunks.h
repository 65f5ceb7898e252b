#pragma once

#include <QByteArray>

namespace qv::detail {

// True when the bytes are a PNG whose every chunk, up to IEND, lies within
// them. libpng allocates a chunk's declared length before reading it, so a
// few bytes declaring a 2 GB chunk would make it allocate 2 GB; such data is
// refused before it reaches the decoder.
inline bool pngChunksFit(const QByteArray& data) {
    if (data.size() < 8 || !data.startsWith("\x89PNG\r\n\x1a\n")) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    qsizetype pos = 8;
    while (data.size() - pos >= 12) {
        const quint64 length = (quint64{p[pos]} << 24) | (quint64{p[pos + 1]} << 16) |
                               (quint64{p[pos + 2]} << 8) | p[pos + 3];
        if (length > static_cast<quint64>(data.size() - pos - 12)) return false;
        if (p[pos + 4] == 'I' && p[pos + 5] == 'E' && p[pos + 6] == 'N' && p[pos + 7] == 'D')
            return true;
        pos += 12 + static_cast<qsizetype>(length);
    }
    return false;  // no IEND: cut short
}

}  // namespace qv::detail
