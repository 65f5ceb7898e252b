/*
 * Spreads the records of an address list over label sheets and prints them as one job. The
 * constructor reads the page's label settings, plans the sheets and collects the texts; the
 * destructor writes the settings back. In between, prepareSheet() chooses the sheet that
 * recordForLabel() and the cellContent() function answer for, so it has to run before that sheet
 * is composed.
 */
#include "merge/MergeJob.h"

#include <algorithm>

#include <QCoreApplication>

#include "merge/AddressList.h"
#include "merge/SpanningPrintTarget.h"
#include "model/DesignPage.h"

namespace qv {

// With 24 labels, start 23 and 30 records: labels 23 to 24 take records 0 and 1, the next sheet
// records 2 to 25, the last one labels 1 to 4 with records 26 to 29.
std::vector<MergeJob::Sheet> MergeJob::plan(int labels, int start, int records) {
    std::vector<Sheet> sheets;
    if (labels < 1 || records < 1) return sheets;
    int first = std::clamp(start, 1, labels);
    int record = 0;
    while (record < records) {
        Sheet s;
        s.firstLabel = first;
        s.firstRecord = record;
        const int room = labels - first + 1;
        const int here = std::min(room, records - record);
        s.lastLabel = first + here - 1;
        sheets.push_back(s);
        record += here;
        first = 1;
    }
    return sheets;
}

// Works out one entry of plan() without building the list, so both must keep the same arithmetic.
// With 24 labels, start 23, 30 records and record 26: room is 2, later is 1, and the sheet starts
// at record 26 and ends at label 4.
MergeJob::Sheet MergeJob::sheetOf(int labels, int start, int records, int record) {
    if (labels < 1 || records < 1) return {};
    Sheet s;
    s.firstLabel = std::clamp(start, 1, labels);
    record = std::clamp(record, 0, records - 1);
    const int room = labels - s.firstLabel + 1;  // the first sheet's labels
    if (record >= room) {
        const long long later = (record - room) / labels;  // sheets after the first
        s.firstLabel = 1;
        s.firstRecord = int(room + later * labels);
    }
    s.lastLabel = s.firstLabel + std::min(labels - s.firstLabel, records - 1 - s.firstRecord);
    return s;
}

int MergeJob::recordOn(const Sheet& sheet, int label) {
    if (label < sheet.firstLabel || label > sheet.lastLabel) return -1;
    return sheet.firstRecord + (label - sheet.firstLabel);
}

MergeJob::MergeJob(CDesignPage& page, const AddressList& list, int startLabel)
    : page_(page), filled_(list) {
    page_.GetLabelSheet(&rows_, &cols_, &pitchX_, &pitchY_, &first_, &last_);
    multiLabel_ = page_.GetMultiLabel();
    // Multiplied in 64 bits so that large row and column counts cannot overflow before the range
    // check; after it the narrowing to int is exact.
    const long long labels = static_cast<long long>(rows_) * cols_;
    if (!page_.HasAdjustmentItem() || labels < 1 || labels > 1000000) {
        error_ = QCoreApplication::translate(
            "AddressList", "address labels need a template made for a label sheet");
        return;
    }
    if (list.size() < 1) {
        error_ = QCoreApplication::translate("AddressList", "the address list has no record");
        return;
    }
    sheets_ = plan(int(labels), startLabel, list.size());
    filled_.collect(page_);
    page_.SetMultiLabel(true);
}

MergeJob::~MergeJob() {
    page_.SetLabelSheet(rows_, cols_, pitchX_, pitchY_, first_, last_);
    page_.SetMultiLabel(multiLabel_);
}

// index must lie within sheets(); it is not checked here.
void MergeJob::prepareSheet(int index) {
    current_ = index;
    const Sheet& s = sheets_[std::size_t(index)];
    page_.SetLabelSheet(rows_, cols_, pitchX_, pitchY_, s.firstLabel, s.lastLabel);
}

int MergeJob::recordForLabel(int label) const {
    if (current_ < 0) return -1;
    return recordOn(sheets_[std::size_t(current_)], label);
}

// The function looks up current_ when it is called, so it follows a later prepareSheet().
CellContent MergeJob::cellContent() {
    return [this](const CDesignObject& object, int label) {
        return filled_.cell(object, label, recordForLabel(label));
    };
}

PrintResult MergeJob::Print(CDesignPage& page, PrintTarget& target, const PrintRequest& request,
                            const AddressList& list, int startLabel,
                            const std::function<void(int, int)>& progress) {
    PrintResult result;
    MergeJob job(page, list, startLabel);
    if (!job.valid()) {
        result.status = PrintResult::Status::RenderFailed;
        result.reason = job.error();
        return result;
    }
    // One job of as many pages: the composition of each sheet starts and ends
    // its own job, the spanning target only the first start and the last end.
    SpanningPrintTarget spanning(target);
    const int sheets = int(job.sheets().size());
    for (int i = 0; i < sheets; ++i) {
        if (progress) progress(i, sheets);
        job.prepareSheet(i);
        // A copy for each sheet leaves the caller's request as it was.
        PrintRequest sheet = request;
        sheet.cellContent = job.cellContent();
        result = PrintComposer::Print(page, spanning, sheet);
        if (!result.ok()) {
            // Ends the job on the target but keeps the failed sheet's result as the answer.
            spanning.Abandon();
            return result;
        }
    }
    if (!spanning.Finish()) {
        result.status =
            target.Cancelled() ? PrintResult::Status::Cancelled : PrintResult::Status::JobFailed;
        result.reason = target.Reason();
        if (result.reason.isEmpty())
            result.reason = QCoreApplication::translate("AddressList", "the print job failed");
    }
    return result;
}

}  // namespace qv
