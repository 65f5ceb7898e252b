#pragma once

#include <QString>

// The "What to do:" texts the promotion bar shows for each step (1001 step 1,
// 1003 step 2, 1102-1105 steps 3-6, and step 6's text for a computer
// without a printer); empty for other numbers.
QString PromoText(int textId);

// Step 6 when no printer can be reached.
inline constexpr int kPromoPrintWithoutPrinter = 11050;
