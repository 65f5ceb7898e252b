/*
 * Keeps a set of pixels as rows of 64-bit words, and builds, combines and applies it. Each shape
 * setter draws into an empty region of the same size and hands it to applyShape(), where the modes
 * are carried out. Pixel x is bit x % 64 of word x / 64, lowest bit first; the bits past the width
 * in a row's last word stay 0, which pixelCount(), isEmpty() and boundingRect() rely on. Methods
 * that change an RGB32 bitmap take its image out, edit the rows and put it back with the old
 * depth.
 */
#include "imaging/KeyRegion.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <QPainter>

#include "imaging/Bitmap.h"

namespace qv {
namespace {

constexpr std::uint64_t kAll = ~std::uint64_t{0};

// Sets bits [from, to) of a row.
void setSpan(std::uint64_t* row, int from, int to) {
    if (from >= to) return;
    int word = from / 64;
    const int lastWord = (to - 1) / 64;
    // For from 60 and to 70 the first mask holds bits 60 to 63 of word 0, the last mask bits 0 to
    // 5 of word 1. Counting from to - 1 keeps the shift below 64 when a span ends on a word
    // boundary.
    const std::uint64_t firstMask = kAll << (from % 64);
    const std::uint64_t lastMask = kAll >> (63 - ((to - 1) % 64));
    if (word == lastWord) {
        row[word] |= firstMask & lastMask;
        return;
    }
    row[word++] |= firstMask;
    for (; word < lastWord; ++word) row[word] = kAll;
    row[lastWord] |= lastMask;
}

QImage rgb32(const Bitmap& bitmap) {
    const QImage& image = bitmap.image();
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The width is rounded up to whole words: 64 pixels take 1 word, 70 take 2. Negative sizes become
// 0.
KeyRegion::KeyRegion(QSize size)
    : width_(std::max(0, size.width())),
      height_(std::max(0, size.height())),
      words_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(words_) * height_, 0) {}

KeyRegion KeyRegion::notColor(const Bitmap& bitmap, COLORREF keyColor) {
    KeyRegion region(bitmap.size());
    region.setColor(bitmap, keyColor, RegionCombine::SetNot);
    return region;
}

void KeyRegion::clear() {
    std::fill(bits_.begin(), bits_.end(), 0);
}

bool KeyRegion::isEmpty() const {
    return std::all_of(bits_.begin(), bits_.end(), [](std::uint64_t w) { return w == 0; });
}

std::int64_t KeyRegion::pixelCount() const {
    std::int64_t n = 0;
    for (const std::uint64_t w : bits_) n += std::popcount(w);
    return n;
}

void KeyRegion::setRect(const QRect& rect, RegionCombine mode) {
    KeyRegion shape(size());
    // Clipping comes first, so each row index is valid. QRect::right() is the last column inside
    // while setSpan() wants the one after it, hence the + 1 below. An empty result still reaches
    // applyShape(), so Set with a rectangle outside the picture clears the region.
    const QRect r = rect.normalized().intersected(QRect(0, 0, width_, height_));
    if (!r.isEmpty())
        for (int y = r.top(); y <= r.bottom(); ++y) setSpan(shape.row(y), r.left(), r.right() + 1);
    applyShape(shape, mode);
}

void KeyRegion::setEllipse(const QRect& bounds, RegionCombine mode) {
    KeyRegion shape(size());
    const QRect b = bounds.normalized();
    if (!b.isEmpty()) {
        const double cx = b.left() + b.width() / 2.0;
        const double cy = b.top() + b.height() / 2.0;
        const double rx = b.width() / 2.0;
        const double ry = b.height() / 2.0;
        const int y0 = std::max(0, b.top());
        const int y1 = std::min(height_ - 1, b.bottom());
        for (int y = y0; y <= y1; ++y) {
            const double dy = (y + 0.5 - cy) / ry;
            if (std::fabs(dy) > 1.0) continue;
            // A pixel belongs to the ellipse when its centre, at + 0.5, lies inside. For bounds of
            // 4 x 4 at the origin, row 0 has dy -0.75 and half 1.32, which gives columns 1 and 2;
            // row 1 has half 1.94 and gives all four.
            const double half = rx * std::sqrt(1.0 - dy * dy);
            const int from = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
            const int to = std::min(width_, static_cast<int>(std::floor(cx + half - 0.5)) + 1);
            setSpan(shape.row(y), from, to);
        }
    }
    applyShape(shape, mode);
}

void KeyRegion::setColor(const Bitmap& bitmap, COLORREF color, RegionCombine mode) {
    if (!bitmap.isAllocated() || bitmap.size() != size()) return;
    KeyRegion shape(size());
    const QImage image = rgb32(bitmap);
    const QRgb key = toQRgb(color) & 0x00FFFFFFu;
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint64_t* out = shape.row(y);
        // One word is gathered per step and stored once. In a row of 70 pixels the second step has
        // n = 6 and leaves bits 6 to 63 at 0.
        for (int x0 = 0; x0 < width_; x0 += 64) {
            const int n = std::min(64, width_ - x0);
            std::uint64_t word = 0;
            for (int i = 0; i < n; ++i)
                word |= static_cast<std::uint64_t>((line[x0 + i] & 0x00FFFFFFu) == key) << i;
            out[x0 / 64] = word;
        }
    }
    // The shape is the colour itself; the "not" modes invert it.
    applyShape(shape, mode);
}

void KeyRegion::combine(const KeyRegion& other, RegionCombine mode) {
    if (other.size() != size()) return;
    applyShape(other, mode);
}

// The shape must have this region's size; callers see to that. Each of its words is read before
// the same word here is written, so a region can be combined with itself.
void KeyRegion::applyShape(const KeyRegion& shape, RegionCombine mode) {
    // The bits of the last word that stand for pixels: bits 0 to 5 for a width of 70. Multiples of
    // 64 are handled apart, because a shift by 64 is undefined.
    const std::uint64_t lastMask = width_ % 64 == 0 ? kAll : (kAll >> (64 - width_ % 64));
    for (int y = 0; y < height_; ++y) {
        std::uint64_t* d = row(y);
        const std::uint64_t* s = shape.row(y);
        for (int i = 0; i < words_; ++i) {
            const std::uint64_t valid = i == words_ - 1 ? lastMask : kAll;
            switch (mode) {
                case RegionCombine::And:
                    d[i] &= s[i];
                    break;
                case RegionCombine::Set:
                    d[i] = s[i];
                    break;
                case RegionCombine::AndNotBitmap:
                case RegionCombine::SetNot:
                    // Inverting would turn on the unused bits of the last word, so these modes
                    // need the mask; the others cannot set them.
                    d[i] = ~s[i] & valid;
                    break;
                case RegionCombine::AndNotRegion:
                    d[i] &= ~s[i];
                    break;
                case RegionCombine::Or:
                    d[i] |= s[i];
                    break;
                case RegionCombine::Xor:
                    d[i] ^= s[i];
                    break;
            }
        }
    }
}

QRect KeyRegion::boundingRect() const {
    // Each row is searched from the left for its first set bit and from the right for its last. In
    // word 1, a lowest set bit of 3 gives column 67 and a highest of 10 gives column 74.
    int top = -1, bottom = -1, left = width_, right = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint64_t* r = row(y);
        for (int i = 0; i < words_; ++i) {
            if (!r[i]) continue;
            if (top < 0) top = y;
            bottom = y;
            left = std::min(left, i * 64 + std::countr_zero(r[i]));
            break;
        }
        for (int i = words_ - 1; i >= 0; --i) {
            if (!r[i]) continue;
            right = std::max(right, i * 64 + 63 - std::countl_zero(r[i]));
            break;
        }
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool KeyRegion::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (row(y)[x / 64] >> (x % 64)) & 1u;
}

bool KeyRegion::contains(QPoint point) const {
    return contains(point.x(), point.y());
}

QImage KeyRegion::maskedImage(const Bitmap& bitmap) const {
    if (!bitmap.isAllocated()) return {};
    // Going through RGB32 drops the source's own alpha, so each pixel starts opaque and the region
    // alone decides. Pixels beyond the region's size become transparent too.
    QImage out = rgb32(bitmap).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (!contains(x, y)) line[x] &= 0x00FFFFFFu;
    }
    return out;
}

QImage KeyRegion::toMask() const {
    QImage mask(width_, height_, QImage::Format_Mono);
    if (mask.isNull()) return mask;
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    for (int y = 0; y < height_; ++y) {
        // Format_Mono puts the leftmost pixel in the highest bit, the reverse of the region's
        // words: x = 10 sets 0x20 in byte 1.
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < width_; ++x)
            if (contains(x, y)) line[x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
    }
    return mask;
}

void KeyRegion::paint(QPainter& painter, const Bitmap& bitmap, QPoint at, const QRect& clip) const {
    if (!bitmap.isAllocated() || !painter.isActive()) return;
    // Only the part of the picture that is both in the region and inside the clip.
    QRect area = boundingRect().intersected(bitmap.image().rect());
    // Moves the clip into picture coordinates: with at.x() 100, a clip from x = 110 starts at
    // column 10. A null clip has to be skipped, as intersecting with it would leave nothing.
    if (!clip.isNull()) area = area.intersected(clip.normalized().translated(-at));
    if (area.isEmpty()) return;
    const QImage source = rgb32(bitmap);
    QImage part(area.size(), QImage::Format_ARGB32);
    if (part.isNull()) return;
    for (int y = 0; y < area.height(); ++y) {
        const auto* in =
            reinterpret_cast<const QRgb*>(source.constScanLine(area.top() + y)) + area.left();
        auto* out = reinterpret_cast<QRgb*>(part.scanLine(y));
        const std::uint64_t* bits = row(area.top() + y);
        for (int x = 0; x < area.width(); ++x) {
            const int sx = area.left() + x;
            out[x] =
                ((bits[sx / 64] >> (sx % 64)) & 1u) ? (in[x] | 0xFF000000u) : (in[x] & 0x00FFFFFFu);
        }
    }
    painter.drawImage(at + area.topLeft(), part);
}

void KeyRegion::paint(Bitmap& destination, const Bitmap& bitmap, QPoint at,
                      const QRect& clip) const {
    if (!bitmap.isAllocated() || !destination.isAllocated()) return;
    if (destination.image().format() != QImage::Format_RGB32) {
        auto surface = destination.surface();
        if (surface.isActive()) paint(surface.painter(), bitmap, at, clip);
        return;
    }
    QRect target = destination.image().rect();
    if (!clip.isNull()) target = target.intersected(clip.normalized());
    // The destination's bounds, moved by -at, join the intersection because the loop writes
    // straight to memory, with no painter to clip it. This also keeps x + at.x() inside the row
    // when at is negative.
    QRect area =
        boundingRect().intersected(bitmap.image().rect()).intersected(target.translated(-at));
    if (area.isEmpty()) return;
    const QImage source = rgb32(bitmap);
    const int bpp = destination.bitsPerPixel();
    QImage image = destination.image();
    destination.free();  // so that `image` holds the only reference and is not copied
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y + at.y())) + at.x();
        const std::uint64_t* bits = row(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if ((bits[x / 64] >> (x % 64)) & 1u) out[x] = in[x];
    }
    destination.setImage(image, bpp);
}

void KeyRegion::fill(Bitmap& bitmap, COLORREF color) const {
    if (!bitmap.isAllocated() || bitmap.size() != size()) return;
    const int bpp = bitmap.bitsPerPixel();
    if (bitmap.image().format() != QImage::Format_RGB32) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (contains(x, y)) bitmap.setPixel(x, y, color);
        return;
    }
    QImage image = bitmap.image();
    // Released as in paint(): a second reference would make scanLine() copy the whole image.
    bitmap.free();
    const QRgb c = toQRgb(color);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint64_t* bits = row(y);
        for (int x = 0; x < width_; ++x)
            if ((bits[x / 64] >> (x % 64)) & 1u) line[x] = c;
    }
    bitmap.setImage(image, bpp);
}

void KeyRegion::changeIntensity(Bitmap& bitmap, int change) const {
    if (!bitmap.isAllocated() || bitmap.size() != size()) return;
    const int bpp = bitmap.bitsPerPixel();
    // Taken before free(), since the end of the method needs the old palette again.
    const QVector<QRgb> table = bitmap.image().colorTable();
    QImage image = rgb32(bitmap);
    bitmap.free();
    change = std::clamp(change, -1000, 1000);
    std::uint8_t lut[256];
    // change counts thousandths of the way to white or to black, and the 500 rounds: for v = 100,
    // a change of 500 gives 100 + 78 = 178 and -500 gives 50.
    for (int v = 0; v < 256; ++v) {
        const int out = change >= 0 ? v + ((255 - v) * change + 500) / 1000
                                    : (v * (1000 + change) + 500) / 1000;
        lut[v] = static_cast<std::uint8_t>(std::clamp(out, 0, 255));
    }
    const QRect area = boundingRect();
    for (int y = area.top(); y <= area.bottom() && !area.isEmpty(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint64_t* bits = row(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if ((bits[x / 64] >> (x % 64)) & 1u) {
                const QRgb c = line[x];
                line[x] = qRgb(lut[qRed(c)], lut[qGreen(c)], lut[qBlue(c)]);
            }
    }
    // The new colours may not be in the old palette, so bitmaps below 24 bits are stored as 24-bit
    // pictures first and then brought back to their depth with the old table.
    if (bpp < 24) {
        bitmap.setImage(image, 24);
        bitmap.changeColorResolution(bpp, table);
    } else {
        bitmap.setImage(image, bpp);
    }
}

}  // namespace qv
