/*
 * Turns a DIB into a 32-bit QImage that the drawing and bitmap functions use. A compressed DIB is
 * first decoded into a buffer with the same stride and row order as uncompressed pixels, so one
 * loop serves both. The DIB must have been checked before, because the loop trusts its layout. A
 * null image comes back when Qt cannot create one, which includes a width or height of zero.
 */
#include "DibImage.h"

#include <vector>

#include "platform/DibRle.h"

namespace qv::rasterkit {

QImage imageOf(const SourceDib& dib) {
    const DibLayout& l = dib.layout();
    QImage image(l.width, l.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const Palette256 palette = dib.palette();
    std::vector<std::uint8_t> decoded;
    const std::uint8_t* pixels = dib.bits();
    if (l.compressed) {
        // Starting from zero gives index 0 to pixels that the stream skips or never reaches.
        decoded.assign(l.stride * std::size_t(l.height), 0);
        if (l.bits == 4 || l.bits == 8)
            decodeRle(dib.bits(), l.imageBytes, l.bits, l.width, l.height, l.stride,
                      decoded.data());
        pixels = decoded.data();
    }
    for (int y = 0; y < l.height; ++y) {
        // The last stored row is the top of the picture: with a height of 10, y = 0 reads stored
        // row 9.
        const std::uint8_t* src = pixels + l.stride * std::size_t(l.height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < l.width; ++x) {
            if (l.bits == 24) {
                out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                continue;
            }
            int index = 0;
            switch (l.bits) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 is found in byte 1, shifted
                    // down by 5.
                    index = (src[x >> 3] >> (7 - (x & 7))) & 1;
                    break;
                case 4:
                    index = (x & 1) ? (src[x >> 1] & 15) : (src[x >> 1] >> 4);
                    break;
                default:
                    index = src[x];
                    break;
            }
            out[x] = qRgb(palette[index].r, palette[index].g, palette[index].b);
        }
    }
    return image;
}

}  // namespace qv::rasterkit
