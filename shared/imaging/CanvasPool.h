#pragma once

#include <QImage>

namespace qv {

// Memory for the large pictures that are made again and again at one size:
// the output of a page at a print quality, a print's page picture. Memory
// that large comes fresh from the system each time, and touching fresh memory
// costs more than a render writes into it; a canvas from here reuses the
// memory of the last one released at the same size instead. The idle memory
// is handed back lazily (MADV_FREE): the system takes it when it needs it,
// and otherwise the next canvas finds it in place. Thread-safe.
class CanvasPool {
public:
    // Pictures smaller than this come from the ordinary allocator, which keeps
    // and reuses them by itself.
    static constexpr qsizetype kMinBytes = 16 * 1024 * 1024;

    // A picture of the size and format with undefined pixels; null when the
    // memory cannot be had. Any size works; large ones reuse memory.
    static QImage take(int width, int height, QImage::Format format);
};

}  // namespace qv
