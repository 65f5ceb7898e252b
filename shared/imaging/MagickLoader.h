#pragma once

#include <QString>

namespace qv::detail {

// ImageMagick's coders live in a module of their own (qvimaging_magick.so,
// beside the imaging library), loaded the first time a coder is asked for, so
// that starting a program does not load ImageMagick and its libraries. The
// functions of MagickCodec.h call through this loader. Thread-safe.
class MagickLoader {
public:
    // The module's entry points, or null when it cannot be loaded (why: reason()).
    struct Entries {
        void* read = nullptr;
        void* ping = nullptr;
        void* write = nullptr;
    };
    static const Entries* entries();
    static QString reason();
    // Whether the module has been loaded in this process (tests of start-up).
    static bool loaded();
};

}  // namespace qv::detail
