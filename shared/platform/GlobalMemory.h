#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace qv {

// Movable memory blocks as the raster libraries trade them: a handle that is
// locked to get the address and unlocked again; its receiver frees it.
struct GlobalBlock;
using HGLOBAL = GlobalBlock*;
// A block holding a packed device-independent bitmap: the info header, the
// colour table and the pixel rows, bottom row first, rows padded to 4 bytes.
using HDIB = HGLOBAL;

inline constexpr unsigned GMEM_FIXED = 0x0000;
inline constexpr unsigned GMEM_MOVEABLE = 0x0002;
inline constexpr unsigned GMEM_ZEROINIT = 0x0040;
inline constexpr unsigned GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Null when the memory cannot be had.
HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes);
// Keeps the contents up to the smaller size; GMEM_ZEROINIT zeroes what grows.
// Null (and the old block untouched) on failure.
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, unsigned flags);
void* GlobalLock(HGLOBAL block);
// True while the block stays locked by an earlier GlobalLock.
bool GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
// Null on success (as its callers expect), the handle when it could not be freed.
HGLOBAL GlobalFree(HGLOBAL block);

// Owns a block: frees it when it goes out of scope unless released.
class GlobalMemory {
public:
    GlobalMemory() = default;
    explicit GlobalMemory(HGLOBAL block) : block_(block) {}
    ~GlobalMemory() { reset(); }
    GlobalMemory(const GlobalMemory&) = delete;
    GlobalMemory& operator=(const GlobalMemory&) = delete;
    GlobalMemory(GlobalMemory&& o) noexcept : block_(std::exchange(o.block_, nullptr)) {}
    GlobalMemory& operator=(GlobalMemory&& o) noexcept {
        if (this != &o) {
            reset();
            block_ = std::exchange(o.block_, nullptr);
        }
        return *this;
    }

    static GlobalMemory allocate(std::size_t bytes, unsigned flags = GHND) {
        return GlobalMemory(GlobalAlloc(flags, bytes));
    }
    HGLOBAL get() const { return block_; }
    HGLOBAL release() { return std::exchange(block_, nullptr); }
    void reset(HGLOBAL block = nullptr) {
        if (block_) GlobalFree(block_);
        block_ = block;
    }
    explicit operator bool() const { return block_ != nullptr; }
    std::size_t size() const { return GlobalSize(block_); }

private:
    HGLOBAL block_ = nullptr;
};

// Keeps a block locked for a scope.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL block)
        : block_(block), data_(static_cast<std::uint8_t*>(GlobalLock(block))) {}
    ~GlobalLockGuard() {
        if (data_) GlobalUnlock(block_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return GlobalSize(block_); }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HGLOBAL block_;
    std::uint8_t* data_;
};

}  // namespace qv
