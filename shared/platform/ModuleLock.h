#pragma once

namespace qv {

// Counts the live objects and server locks of one loaded library, for
// DllCanUnloadNow. Each component library compiles in its own copy (its symbols
// are hidden), so the count is per library.
class ModuleLock {
public:
    static void lock();
    static void unlock();
    static long count();
};

}  // namespace qv
