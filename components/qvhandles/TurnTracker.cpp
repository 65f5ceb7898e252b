/*
 * Keeps the frame and angle, and runs the mouse drags that change them. track sends a press, by
 * its hit code and the angle, to an upright, turned or rotation drag; each runs a DragLoop whose
 * move handler updates the state until the loop ends. Nothing is painted directly: methods set
 * staticFrame_, feedback_ or rotation_ and call refresh, and paint later draws whichever are set.
 * beginDrag must come before a drag, since it stores the frame that a cancel restores and the hit
 * code that sendReports goes by.
 */
#include "TurnTracker.h"

#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QPainter>

#include "HandlePictures.h"
#include "IQVHandlesObj.h"
#include "platformui/DragLoop.h"
#include "platformui/FeedbackOverlay.h"

namespace qvhandles {

using geometry::rotated;

// The first ratio is that of the rectangle, or 1.0 when its height is 0.
TurnTracker::TurnTracker(const TrackRect& rect)
    : ratio(rect.height() != 0 ? static_cast<double>(rect.width()) / rect.height() : 1.0),
      m_rect(rect) {
    moveReference_ = rect.centre();
}

TurnTracker::~TurnTracker() {
    // The overlay belongs to the caller's widget; take it away if both live.
    if (overlay_) overlay_->deleteLater();
}

void TurnTracker::setRect(const TrackRect& rect) {
    m_rect = rect;
    // A turned move measures its distance from this point, so it has to follow m_rect.
    moveReference_ = rect.centre();
}

geometry::TurnedFigure TurnTracker::figure() const {
    return geometry::turnedFigure(m_rect, angle_);
}

int TurnTracker::hitTest(QPoint p) const {
    if (angle_ == 0) return geometry::uprightHitTest(m_rect, handleSize, turning, p);
    return geometry::turnedHitTest(figure(), p);
}

TrackRect TurnTracker::boundingBox() const {
    return angle_ == 0 ? m_rect : figure().bounds;
}

void TurnTracker::attach(QWidget* window) {
    if (!window) return;
    // The overlay is reused while it lives on the same widget; a different widget drops it and
    // gets its own.
    if (window_ == window && overlay_) return;
    if (overlay_) overlay_->deleteLater();
    window_ = window;
    overlay_ = new qv::FeedbackOverlay(window);
    overlay_->setPaintFunction([this](QPainter& p) { paint(p); });
}

void TurnTracker::refresh() {
    if (overlay_) overlay_->update();
}

void TurnTracker::prepare() {
    shown_ = false;
    staticFrame_.reset();
    refresh();
}

// hit_ is the code of the latest drag, also when drawTrackerRect calls this later. Handles that
// can move the top or left side report position and size, 2, 3, 5 and 6 only the size, a move the
// corner of the passed rectangle, and 9 or -1 nothing. A frame 100, 100, 200, 250 has size 101,
// 151.
void TurnTracker::sendReports(const TrackRect& passed) {
    QWidget* target = coordinateWindow.data();
    if (!target) return;
    const auto send = [target](int kind, int a, int b) {
        TrackerCoordsEvent event(kind, a, b);
        QCoreApplication::sendEvent(target, &event);
    };
    switch (hit_) {
        case 0:
        case 1:
        case 4:
        case 7:
            send(TrackerCoordsEvent::kPosition, m_rect.left, m_rect.top);
            // sendEvent runs the receiver's code before it returns, so the target may be gone by
            // now.
            if (!coordinateWindow) return;
            send(TrackerCoordsEvent::kSize, m_rect.right - m_rect.left + 1,
                 m_rect.bottom - m_rect.top + 1);
            break;
        case 2:
        case 3:
        case 5:
        case 6:
            send(TrackerCoordsEvent::kSize, m_rect.right - m_rect.left + 1,
                 m_rect.bottom - m_rect.top + 1);
            break;
        case 8:
            send(TrackerCoordsEvent::kPosition, passed.left, passed.top);
            break;
        default:
            break;
    }
}

void TurnTracker::drawTrackerRect(const TrackRect& rect, QWidget* window) {
    if (!window) return;
    attach(window);
    if (erasePending_) {
        // A press without a drag left the frame where it was: it goes first.
        erasePending_ = false;
        shown_ = false;
        staticFrame_.reset();
    }
    sendReports(rect);
    // A turned frame is always drawn where the tracker has it.
    const TrackRect drawn = angle_ != 0 ? m_rect : rect;
    moveReference_ = m_rect.centre();
    // After the pending erase above the flip ends in shown; otherwise calls alternate.
    shown_ = !shown_;
    if (shown_)
        staticFrame_ = Figure{drawn, angle_, true};
    else
        staticFrame_.reset();
    refresh();
}

void TurnTracker::beginDrag(int hit) {
    hit_ = hit;
    // The static frame is not taken off yet: the first drag step or the next drawTrackerRect does
    // it.
    erasePending_ = true;
    dragStart_ = m_rect;
}

void TurnTracker::feedbackStep(const TrackRect& passed) {
    if (erasePending_) {
        erasePending_ = false;
        shown_ = false;
        staticFrame_.reset();
    }
    sendReports(passed);
    feedback_ = Figure{angle_ != 0 ? m_rect : passed, angle_, true};
    refresh();
}

long TurnTracker::track(QWidget* window, QPoint p, bool allowInvert) {
    // One modal drag at a time: a press that arrives during another loop is ignored.
    if (!window || qv::DragLoop::anyRunning()) return 0;
    const int hit = hitTest(p);
    rotation_.reset();
    if (hit < 0) {
        // A miss still records its code, so that later reports stay silent.
        beginDrag(hit);
        return 0;
    }
    attach(window);
    if (hit == 9) {
        beginDrag(hit);
        // trackRotation uses only the centre of this square, which it shifts by the mouse
        // movement.
        TrackRect square;
        if (angle_ == 0) {
            const int cx = (m_rect.left + m_rect.right) / 2;
            const int ty = m_rect.top + (m_rect.bottom - m_rect.top) / 4;
            square = {cx - 8, ty - 8, cx + 8, ty + 8};
        } else {
            const TrackRect s = figure().squares[8];
            square = {s.left - 1, s.top + 1, s.right + 1, s.bottom + 1};
        }
        return trackRotation(window, p, square);
    }
    if (angle_ == 0) return trackUpright(window, p, allowInvert);
    return trackTurned(window, p, hit);
}

long TurnTracker::trackUpright(QWidget* window, QPoint p, bool allowInvert) {
    const int hit = hitTest(p);
    beginDrag(hit);
    // Which sides follow the mouse, and how far the press was from them.
    const bool moveAll = hit == 8;
    const bool movesLeft = moveAll || hit == 0 || hit == 3 || hit == 7;
    const bool movesRight = hit == 1 || hit == 2 || hit == 5;
    const bool movesTop = moveAll || hit == 0 || hit == 1 || hit == 4;
    const bool movesBottom = hit == 2 || hit == 3 || hit == 6;
    // Distance from the press to the dragged side, kept through the drag so that the side does not
    // jump: pressed 3 pixels right of left = 100, the mouse at 93 gives left = 90.
    const int xDiff = p.x() - (movesLeft ? m_rect.left : m_rect.right);
    const int yDiff = p.y() - (movesTop ? m_rect.top : m_rect.bottom);
    const int width = m_rect.width(), height = m_rect.height();
    bool moved = false;

    qv::DragLoop loop(window);
    loop.setMoveHandler([&](const QPoint& pos) {
        const TrackRect old = m_rect;
        if (movesLeft) m_rect.left = pos.x() - xDiff;
        if (movesRight) m_rect.right = pos.x() - xDiff;
        if (movesTop) m_rect.top = pos.y() - yDiff;
        if (movesBottom) m_rect.bottom = pos.y() - yDiff;
        // For a move, right and bottom follow from left and top with the size at the start.
        if (moveAll) {
            m_rect.right = m_rect.left + width;
            m_rect.bottom = m_rect.top + height;
        }
        geometry::adjustRect(hit, m_rect, minWidth, minHeight, proportional, ratio);
        // Steps that leave the frame as it was send no report and do not count as a move.
        if (!(m_rect == old)) {
            feedbackStep(m_rect);
            moved = true;
        }
    });
    const qv::DragLoop::Result result = loop.run(p);
    feedback_.reset();
    refresh();
    if (result != qv::DragLoop::Result::Committed || !moved) {
        m_rect = dragStart_;
        return 0;
    }
    // Without inversion the sides are sorted, so that width and height are not negative.
    if (!allowInvert) {
        m_rect = {std::min(m_rect.left, m_rect.right), std::min(m_rect.top, m_rect.bottom),
                  std::max(m_rect.left, m_rect.right), std::max(m_rect.top, m_rect.bottom)};
    }
    moveReference_ = m_rect.centre();
    // A drag that ends on the starting frame counts as no change.
    return m_rect == dragStart_ ? 0 : 1;
}

long TurnTracker::trackTurned(QWidget* window, QPoint p, int hit) {
    beginDrag(hit);
    const double startAngle = angle_;
    // Handle squares stay those of the frame at the start of the drag.
    const geometry::TurnedFigure fixed = figure();
    const TrackRect square = hit == 8 ? fixed.bounds : fixed.squares[hit];
    if (hit == 8) moveReference_ = m_rect.centre();

    qv::DragLoop loop(window);
    loop.setMoveHandler([&](const QPoint& pos) {
        // Shifted by the whole way from the press, not by the last step, so rounding does not add
        // up.
        const TrackRect s = square.translated(pos.x() - p.x(), pos.y() - p.y());
        if (erasePending_) {
            erasePending_ = false;
            shown_ = false;
            staticFrame_.reset();
        }
        sendReports(s);
        if (auto next = geometry::turnedDragStep(hit, m_rect, s, fixed, angle_, moveReference_,
                                                 minWidth, minHeight)) {
            m_rect = *next;
            // The next step measures from here. Mouse offsets 5 and then 8 move the frame by 5 and
            // 3; with the old centre it would go 13.
            if (hit == 8) moveReference_ = m_rect.centre();
        }
        feedback_ = Figure{m_rect, angle_, true};
        refresh();
    });
    const qv::DragLoop::Result result = loop.run(p);
    feedback_.reset();
    refresh();
    if (result != qv::DragLoop::Result::Committed) {
        // Escape puts a turned frame back too.
        m_rect = dragStart_;
        angle_ = startAngle;
        moveReference_ = m_rect.centre();
        return 0;
    }
    // Later drawTrackerRect calls then report a position, as after a move, not the size.
    if (hit != 8) hit_ = 8;
    moveReference_ = m_rect.centre();
    return loop.lastPosition() != p ? 1 : 0;
}

long TurnTracker::trackRotation(QWidget* window, QPoint p, const TrackRect& square) {
    const QPoint pivot = m_rect.centre();
    // angle_ stays untouched until the drag is committed, so a cancel has no angle to put back.
    double running = angle_;
    qv::DragLoop loop(window);
    loop.setMoveHandler([&](const QPoint& pos) {
        if (erasePending_) {
            erasePending_ = false;
            shown_ = false;
            staticFrame_.reset();
        }
        const QPoint q = square.translated(pos.x() - p.x(), pos.y() - p.y()).centre();
        running = geometry::rotationAngle(pivot, q);
        rotation_ = RotationFeedback{pivot, q, m_rect.width(), m_rect.height(), running};
        refresh();
    });
    const qv::DragLoop::Result result = loop.run(p);
    rotation_.reset();
    refresh();
    m_rect = dragStart_;
    if (result != qv::DragLoop::Result::Committed || loop.lastPosition() == p) return 0;
    // rotationAngle may return a negative angle; a full turn is added, so -90 degrees is stored as
    // 270.
    angle_ = running < 0 ? running + 2 * std::numbers::pi : running;
    moveReference_ = m_rect.centre();
    return 1;
}

void TurnTracker::paint(QPainter& painter) const {
    if (staticFrame_) paintFigure(painter, *staticFrame_);
    if (feedback_) paintFigure(painter, *feedback_);
    if (rotation_) {
        const RotationFeedback& r = *rotation_;
        qv::FeedbackOverlay::drawDottedLine(painter, r.pivot, r.q);
        const QPointF c(r.pivot);
        QPolygonF outline;
        // Corners as offsets from the pivot, half the size each way, turned in real numbers by the
        // running angle.
        for (QPointF corner :
             {QPointF(-r.width / 2.0, -r.height / 2.0), QPointF(r.width / 2.0, -r.height / 2.0),
              QPointF(r.width / 2.0, r.height / 2.0), QPointF(-r.width / 2.0, r.height / 2.0)})
            outline << geometry::rotatedF(c + corner, c, r.angle);
        qv::FeedbackOverlay::drawFrame(painter, outline);
    }
}

void TurnTracker::paintFigure(QPainter& painter, const Figure& f) const {
    const TrackRect& r = f.rect;
    const QPoint pivot = r.centre();
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Eight segments, leaving 8 pixels each side of every handle point.
    const QPoint segments[8][2] = {
        {{r.left + 8, r.top}, {cx - 8, r.top}},        {{cx + 8, r.top}, {r.right - 8, r.top}},
        {{r.right, r.top + 8}, {r.right, cy - 8}},     {{r.right, cy + 8}, {r.right, r.bottom - 8}},
        {{r.right - 8, r.bottom}, {cx + 8, r.bottom}}, {{cx - 8, r.bottom}, {r.left + 8, r.bottom}},
        {{r.left, r.bottom - 8}, {r.left, cy + 8}},    {{r.left, cy - 8}, {r.left, r.top + 8}},
    };
    // Segments are laid out upright and turned about the same pivot as the handles, so the gaps
    // stay under them. A top side from 100 to 200 gives 108 to 142 and 158 to 192.
    for (const auto& s : segments)
        qv::FeedbackOverlay::drawDottedLine(painter, rotated(s[0], pivot, f.angle),
                                            rotated(s[1], pivot, f.angle));
    if (!f.handles) return;
    const auto points = geometry::handlePoints(r);
    for (int i = 0; i < 8; ++i) {
        const QPoint q = rotated(points[i], pivot, f.angle);
        // The 11 pixel picture covers q - 6 to q + 4, inside the gap of 8 on each side.
        painter.drawImage(q.x() - 6, q.y() - 6, handlePicture());
    }
    if (turning) {
        const QPoint q = rotated(points[8], pivot, f.angle);
        // 17 pixels from q - 8 put the picture's middle pixel on q.
        painter.drawImage(q.x() - 8, q.y() - 8, rotationPicture());
    }
}

}  // namespace qvhandles
