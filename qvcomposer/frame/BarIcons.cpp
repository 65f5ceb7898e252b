/*
 * Draws the wizard's button icons and the header's emblem with QPainter. Each button icon pairs a
 * fill colour with a small drawing function and hands both through one helper to the shared badge
 * maker, so all start from the same size and pen. Their symbols are placed around the badge's
 * centre, while the emblem is painted on its own pixmap in a 48-unit grid.
 */
#include "frame/BarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platformui/BadgeIcon.h"

namespace {

constexpr int kIconSize = qv::BadgeIcon::kSize;

// The wizard's arrows and sheets are bold: a wider pen than the output
// commands' detailed symbols.
QIcon MakeIcon(const QColor& fill, const qv::BadgeIcon::Symbol& symbol) {
    return qv::BadgeIcon::make(fill, 3.2, symbol);
}

// The factor d mirrors the arrow about the centre: with d = 1 the shaft runs from c - 7 to the tip
// at c + 7, with d = -1 from c + 7 to the tip at c - 7.
void Arrow(QPainter& p, bool right) {
    const double c = kIconSize / 2.0;
    const double d = right ? 1 : -1;
    QPainterPath path;
    path.moveTo(c - 7 * d, c);
    path.lineTo(c + 7 * d, c);
    path.moveTo(c + 1 * d, c - 6);
    path.lineTo(c + 7 * d, c);
    path.lineTo(c + 1 * d, c + 6);
    p.drawPath(path);
}

// A sheet with a folded corner, as the symbol of a design file.
void Sheet(QPainter& p) {
    const double c = kIconSize / 2.0;
    QPen thin = p.pen();
    thin.setWidthF(2.0);
    // The thinner pen stays on the painter after the call, so what the caller draws on the sheet
    // is 2.0 wide too.
    p.setPen(thin);
    QPainterPath sheet;
    sheet.moveTo(c - 7, c - 9);
    sheet.lineTo(c + 3, c - 9);
    sheet.lineTo(c + 7, c - 5);
    sheet.lineTo(c + 7, c + 9);
    sheet.lineTo(c - 7, c + 9);
    sheet.closeSubpath();
    p.drawPath(sheet);
}

}  // namespace

QIcon CBarIcons::SaveDesign() {
    return MakeIcon(QColor(0x6A, 0x4C, 0x9C), [](QPainter& p) {
        Sheet(p);
        const double c = kIconSize / 2.0;
        QPainterPath arrow;  // down into the sheet
        arrow.moveTo(c, c - 5);
        arrow.lineTo(c, c + 5);
        arrow.moveTo(c - 4, c + 1);
        arrow.lineTo(c, c + 5);
        arrow.lineTo(c + 4, c + 1);
        p.drawPath(arrow);
    });
}

QIcon CBarIcons::SaveDesignAs() {
    return MakeIcon(QColor(0x6A, 0x4C, 0x9C), [](QPainter& p) {
        Sheet(p);
        const double c = kIconSize / 2.0;
        QPainterPath pen;  // a pen writing a new name
        pen.moveTo(c - 4, c + 5);
        pen.lineTo(c + 4, c - 3);
        p.drawPath(pen);
        p.drawLine(QPointF(c - 4, c + 6), QPointF(c - 5, c + 6));
    });
}

QIcon CBarIcons::Back() {
    return MakeIcon(QColor(0x2F, 0x6F, 0xB8), [](QPainter& p) { Arrow(p, false); });
}

QIcon CBarIcons::Continue() {
    return MakeIcon(QColor(0x2E, 0x9A, 0x4A), [](QPainter& p) { Arrow(p, true); });
}

QIcon CBarIcons::Exit() {
    return MakeIcon(QColor(0xC0, 0x3A, 0x2B), [](QPainter& p) {
        const double c = kIconSize / 2.0;
        p.drawLine(QPointF(c - 5.5, c - 5.5), QPointF(c + 5.5, c + 5.5));
        p.drawLine(QPointF(c + 5.5, c - 5.5), QPointF(c - 5.5, c + 5.5));
    });
}

QPixmap CBarIcons::Emblem(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below count in the 48 × 48 grid: at size 40 the scale is about 0.83 and the
    // 30 units wide card becomes 25 pixels wide.
    const double s = size / 48.0;
    p.scale(s, s);
    // A card, slightly turned, with a coloured picture and two text lines.
    p.translate(24, 24);
    p.rotate(-8);
    p.setPen(QPen(QColor(0x20, 0x30, 0x50), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-15, -19, 30, 38), 2, 2);
    QLinearGradient sky(0, -16, 0, 2);
    sky.setColorAt(0, QColor(0xF6, 0xB0, 0x3C));
    sky.setColorAt(1, QColor(0xE0, 0x4E, 0x5A));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(-11, -15, 22, 17));
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    QPainterPath hill;
    // The base at y = 2 is the lower edge of the picture (-15 + 17), so the hill stands on it.
    hill.moveTo(-11, 2);
    hill.quadTo(-2, -9, 11, 0);
    hill.lineTo(11, 2);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-10, 8), QPointF(10, 8));
    p.drawLine(QPointF(-10, 13), QPointF(4, 13));
    return pm;
}
