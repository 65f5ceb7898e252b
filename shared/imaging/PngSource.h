#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>

class QIODevice;

namespace qv::detail {

// Where the PNG reader takes its bytes from, one block at a time: straight from
// memory, or from a device through one reused block buffer, so a picture in a
// file is never held in memory as a whole.
class PngSource {
public:
    virtual ~PngSource() = default;
    // Makes `data` point at the next bytes, at most `max` of them, and returns
    // their count; 0 at the end or when reading fails. The bytes stay valid
    // until the next call.
    virtual std::size_t next(const std::uint8_t** data, std::size_t max) = 0;

    // Copies exactly `size` bytes; false when the source ends first.
    bool read(void* to, std::size_t size);
    // Passes over `size` bytes; false when the source ends first.
    bool skip(std::size_t size);
};

// The bytes of an array (borrowed: it must outlive the source).
class MemoryPngSource final : public PngSource {
public:
    explicit MemoryPngSource(const QByteArray& bytes);
    std::size_t next(const std::uint8_t** data, std::size_t max) override;

private:
    const std::uint8_t* at_;
    std::size_t left_;
};

// `count` bytes from the device's position on, read in blocks.
class DevicePngSource final : public PngSource {
public:
    DevicePngSource(QIODevice& device, qint64 count);
    std::size_t next(const std::uint8_t** data, std::size_t max) override;
    // Bytes of the `count` not yet read from the device.
    qint64 unread() const { return left_; }

private:
    static constexpr std::size_t kBlockBytes = 256 * 1024;
    QIODevice& device_;
    qint64 left_;
    std::vector<std::uint8_t> block_;
    std::size_t blockAt_ = 0;
    std::size_t blockEnd_ = 0;
};

}  // namespace qv::detail
