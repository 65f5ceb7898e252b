#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::rasterkit {

// Where a BMP file is read from: a file or, for tests and fuzzing, memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes; fewer at the end of the data.
    virtual std::size_t read(void* to, std::size_t n) = 0;
    // Moves to an absolute position (past the end: later reads return 0 bytes).
    virtual void seek(std::uint64_t position) = 0;
    virtual std::uint64_t position() const = 0;
    virtual std::uint64_t size() const = 0;
    std::uint64_t remaining() const { return position() < size() ? size() - position() : 0; }
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t read(void* to, std::size_t n) override {
        const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n, remaining()));
        if (k) std::memcpy(to, data_ + position_, k);
        position_ += k;
        return k;
    }
    void seek(std::uint64_t position) override { position_ = position; }
    std::uint64_t position() const override { return position_; }
    std::uint64_t size() const override { return size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::uint64_t position_ = 0;
};

}  // namespace qv::rasterkit
