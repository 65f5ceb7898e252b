#pragma once

#include <string>

namespace qv::tiff {

// Where the TIFF reader and writer send what they have to tell the user. The
// library shows the texts in message boxes; tests and fuzzers record or drop them.
class TiffMessageSink {
public:
    virtual ~TiffMessageSink() = default;
    // A warning (texts in UTF-8).
    virtual void warn(const std::string& text) = 0;
};

}  // namespace qv::tiff
