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
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) {
        // Digits only, but too long for a number: held at the nearer end.
        static const QRegularExpression kDigits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!kDigits.match(t).hasMatch()) return QValidator::Invalid;
        input = QString::number(t.startsWith('-') ? minimum() : maximum());
        pos = int(input.size());
        return QValidator::Acceptable;
    }
    const qlonglong held = std::clamp<qlonglong>(n, minimum(), maximum());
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
    if (input.trimmed().isEmpty() || input.trimmed() == QStringLiteral("-") ||
        input.trimmed() == QStringLiteral("+"))
        input = QString::number(value());
}

}  // namespace qv
