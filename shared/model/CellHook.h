#pragma once

#include <functional>

namespace qv {

class CDesignObject;
class CDesignPage;

// What one label of a sheet shows of an object: the object itself, another
// object standing in for it there (an address text filled for that label), or
// nothing (a label left empty).
struct CellObject {
    const CDesignObject* object = nullptr;  // null: nothing in this label
    bool fresh = false;  // its picture is out of date (the stand-in was just made or changed)
};

// A hook of a page's drawing, for labels that differ (address labels): asked
// for each object and every label of the sheet (numbered from 1, row by row) —
// not only those of the page's range: with a hook, the hook alone decides which
// labels show what — and with label 0 when the page is drawn once, without
// label cells. Drawing never changes the page's objects.
// Kept beside the page, so that the page's own fields and file stay as they are.
using CellHook = std::function<CellObject(const CDesignObject& object, int label)>;

// Sets or (with an empty hook) removes the hook of `page`.
void SetCellHook(const CDesignPage& page, CellHook hook);
// The hook of `page`; null when it has none.
const CellHook* FindCellHook(const CDesignPage& page);

}  // namespace qv
