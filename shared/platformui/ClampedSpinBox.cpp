#include "platformui/ClampedSpinBox.h"

#include <algorithm>

#include <QLineEdit>
#include <QRegularExpression>

namespace qv {

ClampedSpinBox::ClampedSpinBox(QWidget* parent) : QSpinBox(parent) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ClampedSpinBox::validate(QString& input, int& pos) const {
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+"))
        return QValidator::Intermediate;
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!kNumber.match(t).hasMatch()) return QValidator::Invalid;
    bool ok = false;
    qlonglong n = t.toLongLong(&ok);
    if (!ok) n = t.startsWith(QLatin1Char('-')) ? minimum() - 1LL : maximum() + 1LL;
    // A number that more digits could still bring into the range (12 on the way
    // to 40 in 10 ... 98) waits; one that more digits can only take further
    // away is held to the nearer end at once.
    qlonglong held = n;
    if (n > maximum() && n >= 0)
        held = maximum();
    else if (n < minimum() && n <= 0)
        held = minimum();
    else if (n < minimum() || n > maximum())
        return QValidator::Intermediate;
    const QString shown = QString::number(held);
    if (shown != input) {
        input = shown;
        pos = int(input.size());
    }
    return QValidator::Acceptable;
}

int ClampedSpinBox::valueFromText(const QString& text) const {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok) return value();
    return int(std::clamp<qlonglong>(n, minimum(), maximum()));
}

void ClampedSpinBox::fixup(QString& input) const {
    bool ok = false;
    const qlonglong n = input.trimmed().toLongLong(&ok);
    input = ok ? QString::number(std::clamp<qlonglong>(n, minimum(), maximum()))
               : QString::number(value());
}

}  // namespace qv
