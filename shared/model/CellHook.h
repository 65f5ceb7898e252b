#pragma once

#include <functional>

namespace qv {

class CDesignObject;
class CDesignPage;

// A hook of a page's multi-label drawing, for labels that differ (address
// labels): called with each object and the label number (from 1) before the
// object is drawn into that label; true when it changed the object, whose
// picture is then rebuilt for that label. Kept beside the page, so that the
// page's own fields and file stay as they are.
using CellHook = std::function<bool(CDesignObject& object, int label)>;

// Sets or (with an empty hook) removes the hook of `page`.
void SetCellHook(const CDesignPage& page, CellHook hook);
// The hook of `page`; null when it has none.
const CellHook* FindCellHook(const CDesignPage& page);

}  // namespace qv
