/*
 * Draws each command's symbol as line art on a coloured badge: every public function picks a fill
 * colour and passes a drawing routine through Make to the shared badge helper. Coordinates are
 * offsets from the badge's centre, with y growing downwards, and none reaches further than 11
 * units from it along either axis.
 */
#include "OutputIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platformui/BadgeIcon.h"

namespace {

constexpr double kC = qv::BadgeIcon::kSize / 2.0;

// Printers, pictures and envelopes have more detail than the wizard's arrows:
// a thinner pen.
QIcon Make(const QColor& fill, const qv::BadgeIcon::Symbol& symbol) {
    return qv::BadgeIcon::make(fill, 2.2, symbol);
}

// A printer seen from the front: body, paper in, paper out.
void Printer(QPainter& p) {
    p.drawRect(QRectF(kC - 5, kC - 10, 10, 5));  // paper in
    // The three shapes share their edges: paper from -10 to -5, body from -5 to +4, paper from +4
    // to +10.
    p.drawRoundedRect(QRectF(kC - 9, kC - 5, 18, 9), 2, 2);
    p.drawRect(QRectF(kC - 5, kC + 4, 10, 6));  // paper out
}

}  // namespace

QIcon COutputIcons::SaveAsImage() {
    return Make(QColor(0x2F, 0x6F, 0xB8), [](QPainter& p) {
        p.drawRect(QRectF(kC - 9, kC - 7, 18, 14));
        QPainterPath hill;
        // The outline starts and ends at +6, one unit above the frame's lower edge at +7, and
        // stays open at the bottom.
        hill.moveTo(kC - 9, kC + 6);
        hill.lineTo(kC - 3, kC - 1);
        hill.lineTo(kC + 1, kC + 3);
        hill.lineTo(kC + 4, kC);
        hill.lineTo(kC + 9, kC + 6);
        p.drawPath(hill);
        // A point is as wide as the pen, so it shows as a dot, 3 units above the right-hand peak.
        p.drawPoint(QPointF(kC + 4, kC - 3));
    });
}

QIcon COutputIcons::SendMail() {
    return Make(QColor(0xE0, 0x8A, 0x1E), [](QPainter& p) {
        p.drawRect(QRectF(kC - 9, kC - 6, 18, 12));
        QPainterPath flap;
        flap.moveTo(kC - 9, kC - 6);
        flap.lineTo(kC, kC + 1);
        flap.lineTo(kC + 9, kC - 6);
        p.drawPath(flap);
    });
}

QIcon COutputIcons::StartPrinting() {
    return Make(QColor(0x2E, 0x9A, 0x4A), [](QPainter& p) { Printer(p); });
}

QIcon COutputIcons::AdjustPrinter() {
    return Make(QColor(0x55, 0x60, 0x70), [](QPainter& p) {
        // Three sliders.
        for (int i = -1; i <= 1; ++i) {
            // Gives the rows -6, 0 and +6, the same heights the knobs below use.
            const double y = kC + i * 6;
            p.drawLine(QPointF(kC - 9, y), QPointF(kC + 9, y));
        }
        // The white fill hides the line under each knob, so the knobs must be drawn after the
        // lines.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(kC - 3, kC - 6), 2, 2);
        p.drawEllipse(QPointF(kC + 4, kC), 2, 2);
        p.drawEllipse(QPointF(kC - 5, kC + 6), 2, 2);
    });
}

QIcon COutputIcons::CalibratePrinter() {
    return Make(QColor(0x8E, 0x44, 0xAD), [](QPainter& p) {
        p.drawEllipse(QPointF(kC, kC), 7, 7);
        // The cross reaches 11 units out, 4 beyond the circle.
        p.drawLine(QPointF(kC, kC - 11), QPointF(kC, kC + 11));
        p.drawLine(QPointF(kC - 11, kC), QPointF(kC + 11, kC));
    });
}
