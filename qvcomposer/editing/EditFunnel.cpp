/*
 * Carries edits of the page through one sequence: find the object on the page, change it, record
 * the step in history_, then call the hooks for the modified mark and the redraw. Change and
 * Insert also take a snapshot to prove that the object can be written, and refuse it with the
 * reason if not. An object that is not on the page is turned down before anything is touched.
 * Hooks may be left empty, so they are tested before use.
 */
#include "editing/EditFunnel.h"

#include "model/DesignObject.h"
#include "model/DesignPage.h"

namespace qv {

CEditFunnel::CEditFunnel(CDesignPage& page, Hooks hooks)
    : page_(page), history_(page), hooks_(std::move(hooks)) {}

void CEditFunnel::Done(int index) {
    if (hooks_.redraw) hooks_.redraw(index);
}

bool CEditFunnel::Change(CDesignObject* object, const QString& description,
                         const std::function<void(CDesignObject&)>& apply, Options options) {
    const int index = page_.IndexOf(object);
    if (index < 0) return false;
    QString reason;
    ObjectSnapshot before;
    if (!before.Take(*object, &reason)) {
        if (hooks_.refuse) hooks_.refuse(reason);
        return false;
    }
    apply(*object);
    ObjectSnapshot after;
    if (!after.Take(*object, &reason)) {
        // The earlier snapshot serves as the way back here and as the undo step on success. The
        // redraw still follows, since the object has been written to twice.
        before.RestoreInto(*object);
        if (hooks_.refuse) hooks_.refuse(reason);
        Done(index);
        return false;
    }
    if (options.record) {
        history_.RecordChange(object, std::move(before), description, options.coalesce);
    } else {
        // An unrecorded change ends a running burst, so that recorded changes before and after it
        // are not joined into one step.
        history_.BreakCoalescing();
    }
    if (options.modified && hooks_.setModified) hooks_.setModified();
    Done(index);
    return true;
}

CDesignObject* CEditFunnel::Insert(std::unique_ptr<CDesignObject> object,
                                   const QString& description) {
    if (!object) return nullptr;
    QString reason;
    // The probe is thrown away; only its success counts. On refusal the object is destroyed with
    // the unique_ptr.
    ObjectSnapshot probe;
    if (!probe.Take(*object, &reason)) {
        if (hooks_.refuse) hooks_.refuse(reason);
        return nullptr;
    }
    CDesignObject* added = object.get();
    const int index = page_.Add(std::move(object));
    history_.RecordInsert(added, description);
    if (hooks_.setModified) hooks_.setModified();
    Done(index);
    return added;
}

bool CEditFunnel::Delete(CDesignObject* object, const QString& description) {
    const int index = page_.IndexOf(object);
    if (index < 0) return false;
    // Ownership goes from the page straight into the undo step.
    history_.RecordDelete(page_.RemoveAt(index), description);
    if (hooks_.setModified) hooks_.setModified();
    Done(-1);
    return true;
}

bool CEditFunnel::Restack(CDesignObject* object, bool toFront) {
    const int index = page_.IndexOf(object);
    if (index < 0) return false;
    const int target = toFront ? page_.GetSize() - 1 : 0;
    if (index != target) {
        // Recorded before the move, while the page still has the old order. An object already in
        // place gets no step and no modified mark.
        history_.RecordChange(
            object, toFront ? QStringLiteral("bring to front") : QStringLiteral("send to back"));
        auto moved = page_.RemoveAt(index);
        if (toFront)
            page_.Add(std::move(moved));
        else
            page_.InsertAt(0, std::move(moved));
        if (hooks_.setModified) hooks_.setModified();
    }
    Done(page_.IndexOf(object));
    return true;
}

int CEditFunnel::Undo(CDesignObject** object) {
    CDesignObject* touched = nullptr;
    const int r = history_.Undo(&touched);
    if (object) *object = touched;
    // Only 0 means that a step was applied; other codes are passed on without a redraw.
    if (r == 0) {
        if (hooks_.setModified) hooks_.setModified();
        Done(-1);
    }
    return r;
}

int CEditFunnel::Redo(CDesignObject** object) {
    CDesignObject* touched = nullptr;
    const int r = history_.Redo(&touched);
    if (object) *object = touched;
    if (r == 0) {
        if (hooks_.setModified) hooks_.setModified();
        Done(-1);
    }
    return r;
}

}  // namespace qv
