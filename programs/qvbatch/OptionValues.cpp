/*
 * Turns the text of an option into a checked number, rectangle or range. Each reader either
 * returns a value that meets all its conditions or returns nothing and writes a message naming the
 * option and the text as typed. `error` is left alone on success, so callers test the result and
 * not the message.
 */
#include "OptionValues.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "model/PrintComposer.h"

namespace qvbatch {

// Both limits are allowed values.
std::optional<int> ParseIntValue(const QString& option, const QString& text, int min, int max,
                                 QString* error) {
    bool ok = false;
    // The whole text has to be a number: "150dpi" or one too large for int clears ok.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < min || value > max) {
        *error =
            QCoreApplication::translate(
                "qvbatch", "invalid value '%1' for --%2: a whole number from %3 to %4 is needed")
                .arg(text, option)
                .arg(min)
                .arg(max);
        return std::nullopt;
    }
    return value;
}

std::optional<QRectF> ParseRectValue(const QString& option, const QString& text, QString* error) {
    const QStringList parts = text.split(',');
    double v[4] = {};
    bool good = parts.size() == 4;
    for (int i = 0; good && i < 4; ++i) {
        v[i] = parts[i].trimmed().toDouble(&good);
        good = good && std::isfinite(v[i]);
    }
    if (!good || !(v[0] < v[2]) || !(v[1] < v[3])) {
        *error = QCoreApplication::translate(
                     "qvbatch",
                     "invalid value '%1' for --%2: LEFT,TOP,RIGHT,BOTTOM in millimetres with LEFT "
                     "< RIGHT "
                     "and TOP < BOTTOM is needed")
                     .arg(text, option);
        return std::nullopt;
    }
    // Built from two corners; four plain numbers would be taken as position, width and height.
    return QRectF(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
}

std::optional<std::pair<int, int>> ParseRangeValue(const QString& option, const QString& text,
                                                   QString* error) {
    // "3-10" gives two parts; "5" gives one and "-3-10" three, so both are refused.
    const QStringList parts = text.split('-');
    bool okFirst = false, okLast = false;
    const int first = parts.size() == 2 ? parts[0].trimmed().toInt(&okFirst) : 0;
    const int last = parts.size() == 2 ? parts[1].trimmed().toInt(&okLast) : 0;
    if (!okFirst || !okLast || first < 1 || last < first) {
        *error = QCoreApplication::translate(
                     "qvbatch",
                     "invalid value '%1' for --%2: FIRST-LAST with 1 <= FIRST <= LAST is needed")
                     .arg(text, option);
        return std::nullopt;
    }
    return std::make_pair(first, last);
}

// The names and their resolutions belong to PrintComposer; this only adds the message.
std::optional<int> ParseQualityValue(const QString& option, const QString& text, QString* error) {
    if (const std::optional<int> dpi = qv::PrintComposer::QualityDpiOfName(text)) return dpi;
    *error = QCoreApplication::translate(
                 "qvbatch", "invalid value '%1' for --%2: low, normal, high or excellent is needed")
                 .arg(text, option);
    return std::nullopt;
}

}  // namespace qvbatch
