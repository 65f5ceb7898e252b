/*
 * Implements handle-based memory blocks on top of the C heap. The handle points to a small header
 * that holds the data's address, its size and a lock count, so the data can move while the handle
 * stays the same. The functions check the header's mark before they use the rest of it.
 */
#include "platform/GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qv {

struct GlobalBlock {
    static constexpr std::uint32_t kMagic = 0x4C4D454D;  // guards against stale handles
    std::uint32_t magic = kMagic;
    int locks = 0;
    std::size_t size = 0;
    std::uint8_t* data = nullptr;
};

namespace {
bool valid(HGLOBAL block) {
    return block && block->magic == GlobalBlock::kMagic;
}
}  // namespace

HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes) {
    auto* block = new (std::nothrow) GlobalBlock;
    if (!block) return nullptr;
    // One byte at least, so that a zero-sized block still has an address.
    const std::size_t n = bytes ? bytes : 1;
    block->data =
        static_cast<std::uint8_t*>((flags & GMEM_ZEROINIT) ? std::calloc(n, 1) : std::malloc(n));
    if (!block->data) {
        delete block;
        return nullptr;
    }
    // The size asked for is recorded, not the byte added for an empty block, so GlobalSize answers
    // 0 there.
    block->size = bytes;
    return block;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, unsigned flags) {
    if (!valid(block)) return nullptr;
    const std::size_t n = bytes ? bytes : 1;
    auto* grown = static_cast<std::uint8_t*>(std::realloc(block->data, n));
    if (!grown) return nullptr;
    if ((flags & GMEM_ZEROINIT) && bytes > block->size)
        std::memset(grown + block->size, 0, bytes - block->size);
    // The header changes only after realloc has succeeded. The data may have moved, so an address
    // from an earlier GlobalLock must be fetched again.
    block->data = grown;
    block->size = bytes;
    return block;
}

void* GlobalLock(HGLOBAL block) {
    if (!valid(block)) return nullptr;
    ++block->locks;
    return block->data;
}

bool GlobalUnlock(HGLOBAL block) {
    if (!valid(block) || block->locks == 0) return false;
    // After two locks the first unlock returns true and the second false; false also answers an
    // unlock without a lock.
    return --block->locks > 0;
}

std::size_t GlobalSize(HGLOBAL block) {
    return valid(block) ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (!block) return nullptr;
    if (!valid(block)) return block;
    block->magic = 0;
    std::free(block->data);
    delete block;
    return nullptr;
}

}  // namespace qv
