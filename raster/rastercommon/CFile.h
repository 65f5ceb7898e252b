#pragma once

#include <cstdio>
#include <memory>

namespace qv::raster {

// A C stream that is closed when its owner goes (a write that must report
// its close releases the stream and closes it itself).
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace qv::raster
