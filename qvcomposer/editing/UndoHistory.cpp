/*
 * Records edits to a page's objects as steps and replays them in either direction. The Record
 * calls push onto the undo list, newest at the back, and drop the redo list, whose steps assume a
 * page state the new edit has left behind. Undo and Redo are one routine with the lists swapped:
 * it pops a step, captures the object's present state as the opposite step, applies the popped one
 * and files the opposite in the other list. The coalescing_ pointer marks the object whose burst
 * of changes is still open.
 */
#include "editing/UndoHistory.h"

#include <algorithm>

#include "model/DesignObject.h"
#include "model/DesignPage.h"

namespace qv {

namespace {
constexpr int kOffPage = -1;
constexpr int kOnTop = -2;  // back on the page as its topmost object
}  // namespace

struct CUndoHistory::Step {
    CDesignObject* object = nullptr;
    QString description;
    int index = kOffPage;
    ObjectSnapshot snapshot;
    // The object itself while it is off the page and this step can bring it back.
    std::unique_ptr<CDesignObject> owned;
};

CUndoHistory::CUndoHistory(CDesignPage& page) : page_(page) {}
CUndoHistory::~CUndoHistory() {
    Clear();
}

// A depth of 0 or less becomes 1, so the newest step is kept whatever is asked for; surplus steps
// go from the front, oldest first.
void CUndoHistory::SetDepth(int depth) {
    depth_ = std::max(1, depth);
    while (int(undo_.size()) > depth_) undo_.pop_front();
}

std::unique_ptr<CUndoHistory::Step> CUndoHistory::StateOf(CDesignObject* object,
                                                          const QString& description,
                                                          QString* reason) const {
    auto step = std::make_unique<Step>();
    step->object = object;
    step->description = description.left(259);
    // IndexOf's result is stored as it comes, so an object that is not on the page must yield
    // exactly kOffPage for Apply to recognise the step. No snapshot is taken in that case.
    step->index = page_.IndexOf(object);
    if (step->index >= 0 && !step->snapshot.Take(*object, reason)) return nullptr;
    return step;
}

void CUndoHistory::PushUndo(std::unique_ptr<Step> step) {
    undo_.push_back(std::move(step));
    while (int(undo_.size()) > depth_) undo_.pop_front();
}

bool CUndoHistory::RecordChange(CDesignObject* object, const QString& description, bool coalesce,
                                QString* reason) {
    if (!object || page_.IndexOf(object) < 0) return false;
    // Inside a burst the first step already holds the state to return to: after five moves from x
    // 10 to x 15, one undo goes straight back to 10.
    if (coalesce && coalescing_ == object && !undo_.empty() && undo_.back()->object == object) {
        redo_.clear();
        return true;
    }
    auto step = StateOf(object, description, reason);
    if (!step) return false;
    // Cleared only once the snapshot has succeeded, so a refused record leaves the redo list as it
    // was.
    redo_.clear();
    PushUndo(std::move(step));
    coalescing_ = coalesce ? object : nullptr;
    return true;
}

bool CUndoHistory::RecordChange(CDesignObject* object, ObjectSnapshot before,
                                const QString& description, bool coalesce) {
    const int index = page_.IndexOf(object);
    if (!object || index < 0 || before.IsEmpty()) return false;
    redo_.clear();
    if (coalesce && coalescing_ == object && !undo_.empty() && undo_.back()->object == object)
        return true;
    auto step = std::make_unique<Step>();
    step->object = object;
    step->description = description.left(259);
    step->index = index;
    step->snapshot = std::move(before);
    PushUndo(std::move(step));
    coalescing_ = coalesce ? object : nullptr;
    return true;
}

bool CUndoHistory::RecordInsert(CDesignObject* object, const QString& description) {
    if (!object) return false;
    auto step = std::make_unique<Step>();
    step->object = object;
    step->description = description.left(259);
    // The step leads back to the page without the object, so it needs no snapshot; Take captures
    // the fields when it is undone.
    step->index = kOffPage;
    redo_.clear();
    PushUndo(std::move(step));
    coalescing_ = nullptr;
    return true;
}

void CUndoHistory::RecordDelete(std::unique_ptr<CDesignObject> removed,
                                const QString& description) {
    if (!removed) return;
    auto step = std::make_unique<Step>();
    step->object = removed.get();
    step->description = description.left(259);
    step->index = kOnTop;
    step->snapshot.Take(*removed);
    step->owned = std::move(removed);
    redo_.clear();
    PushUndo(std::move(step));
    coalescing_ = nullptr;
}

// Puts `step` into effect; `opposite` holds the object's present state and
// takes the object over when it leaves the page.
bool CUndoHistory::Apply(Step& step, Step& opposite) {
    CDesignObject* object = step.object;
    const int now = page_.IndexOf(object);
    if (step.index == kOffPage) {
        // Undoing an insertion at index 2 hands the object to the opposite step, whose own index,
        // 2, was captured before this call; redo puts it back there.
        if (now >= 0) opposite.owned = page_.RemoveAt(now);
        return true;
    }
    if (now < 0) {
        if (!step.owned) return false;
        if (step.index == kOnTop || step.index >= page_.GetSize())
            page_.Add(std::move(step.owned));
        else
            page_.InsertAt(step.index, std::move(step.owned));
    } else if (step.index != kOnTop && step.index != now) {
        auto moved = page_.RemoveAt(now);
        // The removal shortened the array, so the highest valid position is now the new size: with
        // three objects, moving 0 to 2 leaves two and inserts at 2, the end.
        page_.InsertAt(std::min(step.index, page_.GetSize()), std::move(moved));
    }
    if (!step.snapshot.IsEmpty()) step.snapshot.RestoreInto(*object);
    return true;
}

int CUndoHistory::Take(StepList& from, StepList& to, CDesignObject** object) {
    if (from.empty()) return -1;
    std::unique_ptr<Step> step = std::move(from.back());
    from.pop_back();
    // Must come before Apply, which overwrites the very state captured here.
    auto opposite = StateOf(step->object, step->description, nullptr);
    if (!opposite) {
        // The present state could not be written (it always can for what the
        // editing commands make); the step is still put back.
        opposite = std::make_unique<Step>();
        opposite->object = step->object;
        opposite->description = step->description;
        opposite->index = page_.IndexOf(step->object);
    }
    Apply(*step, *opposite);
    if (object) *object = step->object;
    to.push_back(std::move(opposite));
    while (int(to.size()) > depth_) to.pop_front();
    // Otherwise a later coalesced change of the same object could join a step from before the undo
    // and get no step of its own.
    coalescing_ = nullptr;
    return 0;
}

int CUndoHistory::Undo(CDesignObject** object) {
    return Take(undo_, redo_, object);
}

int CUndoHistory::Redo(CDesignObject** object) {
    return Take(redo_, undo_, object);
}

CDesignObject* CUndoHistory::NextUndoObject() const {
    return undo_.empty() ? nullptr : undo_.back()->object;
}
CDesignObject* CUndoHistory::NextRedoObject() const {
    return redo_.empty() ? nullptr : redo_.back()->object;
}

QString CUndoHistory::UndoDescription() const {
    return undo_.empty() ? QString() : undo_.back()->description;
}

void CUndoHistory::Clear() {
    // Newest first, so that a step never outlives an object it points at.
    while (!redo_.empty()) redo_.pop_back();
    while (!undo_.empty()) undo_.pop_back();
    coalescing_ = nullptr;
}

}  // namespace qv
