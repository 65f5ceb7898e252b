/*
 * Draws the selection frame with its handles, tells which part of it a point hits, and runs the
 * mouse drag that moves, resizes or turns it. Set stores a rectangle and an angle and derives from
 * them the frame that HitTest and Paint read. While Track runs, the drag changes only dragRect_
 * and dragAngle_, which Paint shows instead as long as dragging_ is set. A committed drag is taken
 * over through Set and returned to the caller; otherwise the stored rectangle and angle stay as
 * they were.
 */
#include "editing/PageTracker.h"

#include <QPainter>
#include <QPolygonF>

#include "platformui/DragLoop.h"
#include "platformui/FeedbackOverlay.h"

namespace qv {

using namespace tracker;

// rect_, angle_ and frame_ must change together, or hits would be tested against a frame other
// than the current one.
void CPageTracker::Set(const Edges& rect, double angle) {
    rect_ = rect;
    angle_ = angle;
    frame_ = FrameOf(rect_, angle_);
    visible_ = true;
}

int CPageTracker::HitTest(QPoint client) const {
    return visible_ ? tracker::HitTest(frame_, client) : kNone;
}

void CPageTracker::Paint(QPainter& p) const {
    if (!visible_) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Handles are left out during a drag, since frame_ still holds the position from before it.
    if (dragging_) {
        // The red frame of the drag (0x1414FF as 0x00BBGGRR).
        const auto corners = TurnedCorners(dragRect_, dragAngle_);
        QPolygonF outline;
        for (const QPoint& c : corners) outline << QPointF(c);
        p.setPen(QPen(QColor(255, 20, 20), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(outline);
        p.restore();
        return;
    }
    QPolygonF outline;
    for (const QPoint& c : frame_.corners) outline << QPointF(c);
    FeedbackOverlay::drawFrame(p, outline);
    // Handles: white squares with a dark edge, visible on light and dark pictures.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    for (const QPoint& c : frame_.corners)
        p.drawRect(
            QRect(c.x() - kHandleHalf, c.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf));
    // Rotation handle: a line from the centre and a ring.
    const QPoint centre((frame_.corners[0].x() + frame_.corners[2].x()) / 2,
                        (frame_.corners[0].y() + frame_.corners[2].y()) / 2);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DotLine));
    p.drawLine(centre, frame_.turn);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(frame_.turn), 5.0, 5.0);
    p.setBrush(QColor(0, 84, 166));
    p.drawEllipse(QPointF(frame_.turn), 2.5, 2.5);
    p.restore();
}

std::optional<CPageTracker::Result> CPageTracker::Track(QWidget* view, QPoint press,
                                                        const Feedback& feedback,
                                                        const std::function<void()>& repaint) {
    // A hidden tracker yields kNone here, so no drag can start on it.
    const int hit = HitTest(press);
    if (hit == kNone) return std::nullopt;
    const Edges start = rect_;
    dragRect_ = rect_;
    dragAngle_ = angle_;
    QPoint anchor = press;
    bool moved = false;
    // A corner handle is grabbed somewhere near the corner: the corner follows
    // the pointer at that same distance, so grabbing alone changes nothing.
    QPointF grab;
    // The hit code indexes plain directly, so the corner codes have to run from 0 to 3 in the
    // order of that array.
    if (hit >= kTopLeft && hit <= kBottomLeft) {
        const QPointF c = QPointF(start.centre());
        const QPointF plain[4] = {QPointF(start.left, start.top), QPointF(start.right, start.top),
                                  QPointF(start.right, start.bottom),
                                  QPointF(start.left, start.bottom)};
        // Pressing 3 pixels right of the turned corner gives a grab of (3, 0); the move handler
        // subtracts it from the pointer.
        grab = QPointF(press) - (c + Rotate(plain[hit] - c, angle_));
    }
    auto report = [&] {
        if (!feedback.status) return;
        // Without a scale the size is reported in pixels; at 4 pixels per mm, a width of 300 reads
        // as 75.
        const double ppm = feedback.pixelsPerMm > 0 ? feedback.pixelsPerMm : 1.0;
        if (hit == kTurn) {
            feedback.status(AngleText(dragAngle_));
        } else if (hit == kInside) {
            if (feedback.toMillimetre) {
                const QPointF mm = feedback.toMillimetre(QPoint(dragRect_.left, dragRect_.top));
                feedback.status(MoveText(mm.x(), mm.y()));
            }
        } else {
            feedback.status(SizeText(dragRect_.width() / ppm, dragRect_.height() / ppm));
        }
    };
    DragLoop loop(view);
    loop.setMoveHandler([&](const QPoint& p) {
        // Stays true once the pointer has left the press point, even if it returns there.
        moved = moved || p != press;
        if (hit == kInside) {
            const QPoint d = p - anchor;
            // Measured from the start rectangle on each move, so steps don't add up: left 50,
            // pressed at x 100, pointer at 130 gives 80.
            dragRect_ =
                Edges{start.left + (p.x() - press.x()), start.top + (p.y() - press.y()),
                      start.right + (p.x() - press.x()), start.bottom + (p.y() - press.y())};
            anchor += d;
        } else if (hit == kTurn) {
            dragAngle_ = TurnAngle(QPointF(start.centre()), QPointF(p));
        } else {
            dragRect_ = DragCorner(start, angle_, hit, QPointF(p) - grab, proportional_);
        }
        report();
        if (repaint) repaint();
    });
    // Set before the repaint so that Paint already draws the drag outline, and cleared again
    // before the closing repaints.
    dragging_ = true;
    if (repaint) repaint();
    const DragLoop::Result result = loop.run(press);
    dragging_ = false;
    if (result != DragLoop::Result::Committed || !moved) {
        if (repaint) repaint();
        return std::nullopt;
    }
    Result r;
    r.hit = hit;
    r.rect = dragRect_;
    r.angle = hit == kTurn ? dragAngle_ : angle_;
    Set(r.rect, r.angle);
    if (repaint) repaint();
    return r;
}

}  // namespace qv
