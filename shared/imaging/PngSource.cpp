/*
 * Hands out PNG bytes in pieces from memory or from a device. read() and skip() loop over the
 * virtual next(), which may return less than asked for, until the size is reached or it returns 0.
 */
#include "imaging/PngSource.h"

#include <algorithm>
#include <cstring>

#include <QIODevice>

namespace qv::detail {

bool PngSource::read(void* to, std::size_t size) {
    auto* out = static_cast<std::uint8_t*>(to);
    while (size > 0) {
        // On failure, the bytes copied so far stay in `to`.
        const std::uint8_t* data = nullptr;
        const std::size_t n = next(&data, size);
        if (n == 0) return false;
        std::memcpy(out, data, n);
        out += n;
        size -= n;
    }
    return true;
}

bool PngSource::skip(std::size_t size) {
    while (size > 0) {
        const std::uint8_t* data = nullptr;
        const std::size_t n = next(&data, size);
        if (n == 0) return false;
        size -= n;
    }
    return true;
}

MemoryPngSource::MemoryPngSource(const QByteArray& bytes)
    : at_(reinterpret_cast<const std::uint8_t*>(bytes.constData())),
      left_(static_cast<std::size_t>(bytes.size())) {}

std::size_t MemoryPngSource::next(const std::uint8_t** data, std::size_t max) {
    const std::size_t n = std::min(max, left_);
    *data = at_;
    at_ += n;
    left_ -= n;
    return n;
}

// A negative count is treated as an empty source.
DevicePngSource::DevicePngSource(QIODevice& device, qint64 count)
    : device_(device), left_(std::max<qint64>(count, 0)) {}

std::size_t DevicePngSource::next(const std::uint8_t** data, std::size_t max) {
    // The device is read only when the block is used up. With full reads, 600000 bytes arrive as
    // 262144, 262144 and 75712.
    if (blockAt_ == blockEnd_) {
        if (left_ == 0 || max == 0) return 0;
        // Made on first use: a small stream (a preview) needs no large block.
        const auto want =
            static_cast<std::size_t>(std::min<qint64>(left_, static_cast<qint64>(kBlockBytes)));
        if (block_.size() < want)
            block_.resize(std::min(kBlockBytes, std::max(want, block_.size() * 2)));
        const qint64 got =
            device_.read(reinterpret_cast<char*>(block_.data()), static_cast<qint64>(want));
        // An error counts as the end; left_ stays unchanged.
        if (got <= 0) return 0;
        // A short read is fine, as only the bytes received are counted.
        left_ -= got;
        blockAt_ = 0;
        blockEnd_ = static_cast<std::size_t>(got);
    }
    const std::size_t n = std::min(max, blockEnd_ - blockAt_);
    *data = block_.data() + blockAt_;
    blockAt_ += n;
    return n;
}

}  // namespace qv::detail
