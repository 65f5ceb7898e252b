#include "imaging/CanvasPool.h"

#include <cstddef>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/CheckedArithmetic.h"

namespace qv {
namespace {

// One idle block: prints and renders at one resolution ask for one size, and
// a second idle block would only hold memory.
struct Idle {
    std::mutex mutex;
    void* block = nullptr;
    std::size_t bytes = 0;
};

Idle& idle() {
    static Idle* const pool = new Idle;  // never destroyed: canvases may outlive main()
    return *pool;
}

std::size_t pageRounded(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

void* obtain(std::size_t bytes) {
    {
        Idle& pool = idle();
        const std::lock_guard<std::mutex> lock(pool.mutex);
        if (pool.block && pool.bytes == bytes) {
            void* block = pool.block;
            pool.block = nullptr;
            return block;
        }
    }
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

// A canvas's last picture is gone: its block becomes the idle one.
void release(void* info) {
    auto* const block = static_cast<std::size_t*>(info);  // the block starts with its size
    const std::size_t bytes = block[0];
    madvise(block, bytes, MADV_FREE);
    void* dropped = block;
    std::size_t droppedBytes = bytes;
    {
        Idle& pool = idle();
        const std::lock_guard<std::mutex> lock(pool.mutex);
        std::swap(pool.block, dropped);
        std::swap(pool.bytes, droppedBytes);
    }
    if (dropped) munmap(dropped, droppedBytes);
}

}  // namespace

QImage CanvasPool::take(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows aligned to 32 bits, as QImage's own.
    const auto rowBytes =
        checkedMul<qsizetype>((static_cast<qsizetype>(width) * depth + 31) / 32, 4);
    const auto pixelBytes = rowBytes ? checkedMul<qsizetype>(*rowBytes, height) : std::nullopt;
    if (!pixelBytes || *pixelBytes < kMinBytes || format == QImage::Format_Indexed8 || depth < 8)
        return QImage(width, height, format);
    // The block's size first, then the pixels, 64 bytes in.
    constexpr std::size_t kHead = 64;
    const std::size_t bytes = pageRounded(kHead + static_cast<std::size_t>(*pixelBytes));
    void* block = obtain(bytes);
    if (!block) return {};
    static_cast<std::size_t*>(block)[0] = bytes;
    return QImage(static_cast<uchar*>(block) + kHead, width, height, *rowBytes, format, release,
                  block);
}

}  // namespace qv
