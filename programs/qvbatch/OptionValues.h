#pragma once

#include <optional>

#include <QRectF>
#include <QString>

namespace qvbatch {

// Readers of option values; each answers nothing for a value it does not take
// and fills `error` with the reason.
std::optional<int> ParseIntValue(const QString& option, const QString& text, int min, int max,
                                 QString* error);
// "L,T,R,B" in millimetres, finite, with L < R and T < B.
std::optional<QRectF> ParseRectValue(const QString& option, const QString& text, QString* error);
// "FIRST-LAST", 1 <= FIRST <= LAST.
std::optional<std::pair<int, int>> ParseRangeValue(const QString& option, const QString& text,
                                                   QString* error);
// A print quality's name (any case) for its resolution, as the print bar has them.
std::optional<int> ParseQualityValue(const QString& option, const QString& text, QString* error);

}  // namespace qvbatch
