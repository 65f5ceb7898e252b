/*
 * Keeps the count in one atomic, so threads can change it without a mutex.
 */
#include "platform/ModuleLock.h"

#include <atomic>

namespace qv {
namespace {
std::atomic<long> g_locks{0};
}

void ModuleLock::lock() {
    ++g_locks;
}
void ModuleLock::unlock() {
    --g_locks;
}
long ModuleLock::count() {
    return g_locks.load();
}

}  // namespace qv
