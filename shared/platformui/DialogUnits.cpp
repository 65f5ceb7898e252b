/*
 * Measures a font once and scales dialog units by it, rounding to whole pixels. With an average
 * character width of 7, 50 horizontal units give 87.5 and so 88 pixels.
 */
#include "platformui/DialogUnits.h"

#include <cmath>

#include <QFontMetricsF>

namespace qv {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = metrics.horizontalAdvance(kAlphabet) / kAlphabet.size();
    baseY_ = metrics.height();
}

int DialogUnits::x(int units) const {
    return int(std::lround(units * baseX_ / 4.0));
}

int DialogUnits::y(int units) const {
    return int(std::lround(units * baseY_ / 8.0));
}

}  // namespace qv
