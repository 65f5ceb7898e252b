#pragma once

#include <QString>

// The "What to do:" texts the promotion bar shows for each step (1001 step 1,
// 1003 step 2, 1102-1105 steps 3-6); empty for other numbers.
QString PromoText(int textId);
