/*
 * Clamps the start first, then the count to what remains: start 8, count 5 of 10 gives 8 and 3.
 */
#include "model/LabelRange.h"

#include <algorithm>

namespace qv {

LabelRange LabelRange::Fit(int start, int count, int highest) {
    if (highest < 1) return {1, 1};
    LabelRange range;
    range.first = std::clamp(start, 1, highest);
    range.count = std::clamp(count, 1, highest - range.first + 1);
    return range;
}

}  // namespace qv
