#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "editing/UndoHistory.h"

namespace qv {

class CDesignObject;
class CDesignPage;

// The one way the editing commands change the design: record the undo step,
// apply the change, mark the design modified, ask for the redraw. A change
// that leaves the object unwritable (a text the template file cannot store) is
// taken back and refused with the reason, so nothing unsavable enters the design.
class CEditFunnel {
public:
    struct Hooks {
        std::function<void()> setModified;
        // Redraw with the object at this array index rebuilt; -1 rebuilds all.
        std::function<void(int index)> redraw;
        // A change was refused; the text says why.
        std::function<void(const QString& reason)> refuse;
    };
    struct Options {
        bool record = true;     // take an undo step
        bool coalesce = false;  // one step for a burst (arrow keys)
        bool modified = true;   // mark the design modified
    };

    CEditFunnel(CDesignPage& page, Hooks hooks);

    CDesignPage& Page() { return page_; }
    CUndoHistory& History() { return history_; }

    // Changes the fields of an object on the page.
    bool Change(CDesignObject* object, const QString& description,
                const std::function<void(CDesignObject&)>& apply, Options options);
    bool Change(CDesignObject* object, const QString& description,
                const std::function<void(CDesignObject&)>& apply) {
        return Change(object, description, apply, Options{});
    }
    // Puts a new object on top of the page; the object on the page, or null
    // when it was refused.
    CDesignObject* Insert(std::unique_ptr<CDesignObject> object, const QString& description);
    // Takes the object off the page; the step keeps it so that undo brings it back.
    bool Delete(CDesignObject* object, const QString& description);
    // Sends the object to the back (index 0) or brings it to the front.
    bool Restack(CDesignObject* object, bool toFront);

    int Undo(CDesignObject** object = nullptr);
    int Redo(CDesignObject** object = nullptr);
    // The page was emptied or replaced.
    void ForgetHistory() { history_.Clear(); }

private:
    void Done(int index);

    CDesignPage& page_;
    CUndoHistory history_;
    Hooks hooks_;
};

}  // namespace qv
