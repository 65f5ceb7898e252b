#pragma once

namespace qv::rasterkit {

// Shows the system wait cursor for a scope (when the process has a GUI on
// this thread); the arrow comes back when the scope ends, whatever the outcome.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_ = false;
};

}  // namespace qv::rasterkit
