#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace qv {

// Converts the dialog units the dialog templates are measured in into pixels
// for a given font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QSize size(int widthUnits, int heightUnits) const { return {x(widthUnits), y(heightUnits)}; }
    // A control's rectangle of a dialog template (left, top, width, height in units).
    QRect rect(int left, int top, int widthUnits, int heightUnits) const {
        return {x(left), y(top), x(widthUnits), y(heightUnits)};
    }

private:
    double baseX_;
    double baseY_;
};

}  // namespace qv
