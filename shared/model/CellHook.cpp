#include "model/CellHook.h"

#include <map>
#include <mutex>

namespace qv {
namespace {

std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}

std::map<const CDesignPage*, CellHook>& hooks() {
    static std::map<const CDesignPage*, CellHook> h;
    return h;
}

}  // namespace

void SetCellHook(const CDesignPage& page, CellHook hook) {
    const std::lock_guard lock(hooksMutex());
    if (hook)
        hooks()[&page] = std::move(hook);
    else
        hooks().erase(&page);
}

const CellHook* FindCellHook(const CDesignPage& page) {
    const std::lock_guard lock(hooksMutex());
    const auto found = hooks().find(&page);
    // The entry stays in place until the page's hook is set again or removed.
    return found == hooks().end() ? nullptr : &found->second;
}

}  // namespace qv
