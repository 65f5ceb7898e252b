#pragma once

#include <functional>

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

namespace qv {

// The round button pictures of the suite's bars, drawn by the program so that
// they need no picture files: a disc in a colour (lighter at the top) with a
// white symbol on it, and the same badge in grey for the disabled state.
class BadgeIcon {
public:
    static constexpr int kSize = 32;
    // Paints the symbol with the white pen already set (round caps and joins,
    // `penWidth` wide; thin detailed symbols want a thinner pen than arrows)
    // and no brush, in the badge's coordinates (kSize × kSize).
    using Symbol = std::function<void(QPainter&)>;

    static QPixmap paint(const QColor& fill, double penWidth, const Symbol& symbol);
    // Normal: the badge in `fill`; disabled: the badge in grey.
    static QIcon make(const QColor& fill, double penWidth, const Symbol& symbol);
};

}  // namespace qv
