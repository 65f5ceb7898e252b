#pragma once

namespace qv {

// The labels of a sheet a print fills: cells numbered from 1, row by row.
struct LabelRange {
    int first = 1;
    int count = 1;

    int last() const { return first + count - 1; }

    // The range the print bar's fields give on a sheet of `highest` labels: the
    // start is kept within 1..highest and the count shrinks (to at least 1) until
    // the range fits, so the first label never comes after the last. A sheet
    // without labels (highest < 1) gives the single cell 1.
    static LabelRange Fit(int start, int count, int highest);
};

}  // namespace qv
