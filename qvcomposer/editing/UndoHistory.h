#pragma once

#include <deque>
#include <memory>

#include <QString>

#include "editing/ObjectSnapshot.h"

namespace qv {

class CDesignObject;
class CDesignPage;

// The page view's undo and redo lists. A step is where one object stood in the
// page's array (or that it was not on the page) and a snapshot of all its
// fields. Undoing a step first records the object's present state as the
// opposite step, then puts the recorded one back, so one mechanism covers
// changes, insertions, deletions and restacking.
//
// Ownership: an object that is off the page belongs to the step that can
// bring it back (the step of its deletion, or the redo step of an undone
// insertion). Steps only point at objects that are on the page or owned by a
// step of the same history, so nothing ever points at freed memory: dropping
// the oldest steps or the redo list frees only objects no remaining step can
// reach.
class CUndoHistory {
public:
    static constexpr int kDefaultDepth = 25;

    explicit CUndoHistory(CDesignPage& page);
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    void SetDepth(int depth);
    int GetDepth() const { return depth_; }

    // Before `object` (on the page) changes its fields or its place in the
    // array. With `coalesce`, a step is only recorded when the newest step is
    // not already a coalescing step of this object (a burst of arrow moves is
    // one step); BreakCoalescing ends such a burst.
    bool RecordChange(CDesignObject* object, const QString& description, bool coalesce = false,
                      QString* reason = nullptr);
    // The same with the state taken before the change (the object is on the page).
    bool RecordChange(CDesignObject* object, ObjectSnapshot before, const QString& description,
                      bool coalesce = false);
    // After `object` was added to the page: undo takes it off again.
    bool RecordInsert(CDesignObject* object, const QString& description);
    // After `removed` was taken off the page: the step keeps it, and undo puts
    // it back on top of the others.
    void RecordDelete(std::unique_ptr<CDesignObject> removed, const QString& description);
    void BreakCoalescing() { coalescing_ = nullptr; }

    // The object the next Undo or Redo concerns, or null.
    CDesignObject* NextUndoObject() const;
    CDesignObject* NextRedoObject() const;
    // 0 on success; -1 when the list is empty. The object concerned is given
    // back in `object`.
    int Undo(CDesignObject** object = nullptr);
    int Redo(CDesignObject** object = nullptr);

    int UndoCount() const { return int(undo_.size()); }
    int RedoCount() const { return int(redo_.size()); }
    QString UndoDescription() const;
    // Forgets every step (and frees the objects only steps held): the page was
    // emptied or another design was loaded.
    void Clear();

private:
    struct Step;
    using StepList = std::deque<std::unique_ptr<Step>>;

    std::unique_ptr<Step> StateOf(CDesignObject* object, const QString& description,
                                  QString* reason) const;
    bool Apply(Step& step, Step& opposite);
    void PushUndo(std::unique_ptr<Step> step);
    int Take(StepList& from, StepList& to, CDesignObject** object);

    CDesignPage& page_;
    StepList undo_;
    StepList redo_;
    int depth_ = kDefaultDepth;
    const CDesignObject* coalescing_ = nullptr;
};

}  // namespace qv
