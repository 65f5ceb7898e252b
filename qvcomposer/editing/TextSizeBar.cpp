/*
 * Offers the font size and line distance of a text as two spin boxes and reports changes through
 * one callback. A change in either box goes to Emit, which passes on both current values. Show
 * sets loading_ while it fills the boxes, and Emit stays silent during that time. The callback may
 * be empty.
 */
#include "editing/TextSizeBar.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "editing/ObjectEdits.h"

namespace qv {

namespace {
// A decimal spin box that reads a comma as the decimal point.
class CommaSpin : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    // The base class checks a copy with the comma replaced, so the user's own text keeps its
    // comma. One character replaces one, so `pos` still fits.
    QValidator::State validate(QString& text, int& pos) const override {
        QString t = text;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(t, pos);
    }
    // Text that does not parse keeps the current value instead of jumping to some other number.
    double valueFromText(const QString& text) const override {
        return edits::ParseNumber(text).value_or(value());
    }
};
}  // namespace

CTextSizeBar::CTextSizeBar(Changed changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(2);
    size_ = new CommaSpin(this);
    size_->setObjectName(QStringLiteral("control1972"));
    size_->setAccessibleName(QCoreApplication::translate("CTextSizeBar", "fontsize in mm"));
    // The C locale has a point as its decimal sign, which is what validate turns the comma into.
    size_->setLocale(QLocale::c());
    // Set before range and value, because QDoubleSpinBox rounds both to its number of decimals.
    size_->setDecimals(1);
    size_->setRange(edits::kMinFontMm, edits::kMaxFontMm);
    size_->setSingleStep(1.0);
    size_->setValue(7.5);
    // valueChanged comes with each valid keystroke, not only when editing ends.
    size_->setKeyboardTracking(true);
    distance_ = new QSpinBox(this);
    distance_->setObjectName(QStringLiteral("control1973"));
    distance_->setAccessibleName(QCoreApplication::translate("CTextSizeBar", "linedistance in %"));
    distance_->setRange(edits::kMinLineDistance, edits::kMaxLineDistance);
    distance_->setSingleStep(5);
    distance_->setValue(15);
    auto* sizeLabel =
        new QLabel(QCoreApplication::translate("CTextSizeBar", "fontsize in mm", "label"), this);
    sizeLabel->setBuddy(size_);
    auto* distanceLabel = new QLabel(
        QCoreApplication::translate("CTextSizeBar", "linedistance\nin %", "label"), this);
    distanceLabel->setBuddy(distance_);
    // The captions keep their whole width (German ones are longer); the bar's
    // buttons give way first, eliding their texts.
    for (QLabel* label : {sizeLabel, distanceLabel})
        label->setMinimumWidth(label->sizeHint().width());
    grid->addWidget(sizeLabel, 0, 0);
    grid->addWidget(size_, 1, 0);
    grid->addWidget(distanceLabel, 0, 1);
    grid->addWidget(distance_, 1, 1);
    // The spins' own edit fields carry the names too (screen readers reach them).
    if (auto* edit = size_->findChild<QLineEdit*>())
        edit->setAccessibleName(size_->accessibleName());
    if (auto* edit = distance_->findChild<QLineEdit*>())
        edit->setAccessibleName(distance_->accessibleName());
    // Connected last, so the start values set above do not reach the callback.
    connect(size_, &QDoubleSpinBox::valueChanged, this, &CTextSizeBar::Emit);
    connect(distance_, &QSpinBox::valueChanged, this, &CTextSizeBar::Emit);
}

// setValue emits at once. Without the flag, the first call would report the new size with the old
// distance. The boxes also clamp and round: 7.04 is held as 7.0, so Size() can differ from what
// was passed in.
void CTextSizeBar::Show(double sizeMm, int lineDistance) {
    loading_ = true;
    size_->setValue(sizeMm);
    distance_->setValue(lineDistance);
    loading_ = false;
}

double CTextSizeBar::Size() const {
    return size_->value();
}
int CTextSizeBar::LineDistance() const {
    return distance_->value();
}

// A spin box emits only when its value really changes, so setting the same value again reports
// nothing.
void CTextSizeBar::Emit() {
    if (!loading_ && changed_) changed_(size_->value(), distance_->value());
}

}  // namespace qv
