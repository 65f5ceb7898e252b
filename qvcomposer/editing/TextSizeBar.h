#pragma once

#include <functional>

#include <QWidget>

class QDoubleSpinBox;
class QSpinBox;

namespace qv {

// The text bar's font size (mm, edit 1972 with spin 1173) and line distance
// (%, edit 1973 with spin 1174). What the user types or spins goes to
// `changed` at once; Show() loads the selected text's values without echoing
// them back. Sizes take a comma as decimal point.
class CTextSizeBar : public QWidget {
public:
    using Changed = std::function<void(double sizeMm, int lineDistance)>;
    explicit CTextSizeBar(Changed changed, QWidget* parent = nullptr);

    void Show(double sizeMm, int lineDistance);
    double Size() const;
    int LineDistance() const;
    QDoubleSpinBox* SizeSpin() const { return size_; }
    QSpinBox* DistanceSpin() const { return distance_; }

private:
    void Emit();

    QDoubleSpinBox* size_;
    QSpinBox* distance_;
    Changed changed_;
    bool loading_ = false;
};

}  // namespace qv
