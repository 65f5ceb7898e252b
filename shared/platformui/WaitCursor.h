#pragma once

namespace qv {

// Shows the wait cursor while it lives: the arrow comes back when the scope
// ends, whatever the outcome. Nothing happens where the process shows no
// cursor (no GUI application) or off the interface thread, so library code
// that may run in a tool or on a worker uses it as freely as a dialog does.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_ = false;
};

}  // namespace qv
