#pragma once

#include <string>

namespace qv::gif {

// Where the GIF reader and writer send what they have to tell the user. The
// library shows the texts in message boxes; tests and fuzzers record or drop them.
class GifMessageSink {
public:
    virtual ~GifMessageSink() = default;
    // A warning (texts in UTF-8).
    virtual void warn(const std::string& text) = 0;
    // An OK/Cancel question; true to go on.
    virtual bool askContinue(const std::string& text) = 0;
};

}  // namespace qv::gif
