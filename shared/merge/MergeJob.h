#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "merge/FilledTexts.h"
#include "model/PrintComposer.h"

namespace qv {

struct AddressList;
class CDesignObject;
class CDesignPage;
class PrintTarget;

// Address labels: one label of a sheet per record of an address list, in
// order, from the start label of the first sheet on, on as many sheets as the
// list needs. While the job lives, the page's label range is the prepared
// sheet's, and renders given cellContent() draw each text with «fields» as a
// stand-in filled from the label's record (labels without a record stay
// empty); the page's texts are never changed. Afterwards the label range and
// multi-label drawing are as they were. Nothing of the list is kept in the
// page or its file.
class MergeJob {
public:
    struct Sheet {
        int firstLabel = 1;   // the sheet's first filled label (from 1)
        int lastLabel = 1;    // its last filled label
        int firstRecord = 0;  // the record of its first filled label (from 0)
        bool operator==(const Sheet&) const = default;
    };

    // Fails (valid() false, error() in words) when the page is no label sheet
    // or the list has no record.
    MergeJob(CDesignPage& page, const AddressList& list, int startLabel);
    ~MergeJob();
    MergeJob(const MergeJob&) = delete;
    MergeJob& operator=(const MergeJob&) = delete;

    bool valid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    const std::vector<Sheet>& sheets() const { return sheets_; }

    // Makes the page draw sheet `index` (label range, filled texts).
    void prepareSheet(int index);
    // The record label `label` of the prepared sheet shows; -1 for an empty label.
    int recordForLabel(int label) const;
    // The per-label stand-ins of the prepared sheet, for a render's parameters
    // (OutputRequest::cellContent, PrintRequest::cellContent); valid while the
    // job lives.
    CellContent cellContent();

    // Which labels of which sheets `records` records fill on sheets of `labels`
    // labels from `start` on (kept within 1..labels).
    static std::vector<Sheet> plan(int labels, int start, int records);
    // The sheet of that plan that holds record `record` (from 0; kept within the list).
    static Sheet sheetOf(int labels, int start, int records, int record);
    // The record label `label` of `sheet` shows; -1 for an empty label.
    static int recordOn(const Sheet& sheet, int label);

    // Prints every sheet as one job of as many pages on `target`, through the
    // page's print composition; `progress(sheet, sheets)` before each sheet.
    // Stops at the first page that fails.
    static PrintResult Print(CDesignPage& page, PrintTarget& target, const PrintRequest& request,
                             const AddressList& list, int startLabel,
                             const std::function<void(int, int)>& progress = {});

private:
    CDesignPage& page_;
    QString error_;
    std::vector<Sheet> sheets_;
    int current_ = -1;
    FilledTexts filled_;  // the texts with fields and their stand-ins per label
    // The page's label multiples and drawing as they were.
    int rows_ = 0, cols_ = 0, first_ = 0, last_ = 0;
    double pitchX_ = 0, pitchY_ = 0;
    bool multiLabel_ = false;
};

}  // namespace qv
