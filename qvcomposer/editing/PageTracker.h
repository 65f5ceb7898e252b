#pragma once

#include <functional>
#include <optional>

#include <QPointF>
#include <QString>

#include "editing/TrackerGeometry.h"

class QPainter;
class QWidget;

namespace qv {

// The frame around the selected object: its unrotated rectangle in the view's
// client pixels, turned by the object's angle, with four corner handles and
// the rotation handle. It is painted on the view's overlay after the page, and
// runs the drags (move, corner, turn) through the suite's drag loop with the
// red frame as feedback. Escape and the right button cancel a drag.
class CPageTracker {
public:
    struct Result {
        int hit = tracker::kNone;
        tracker::Edges rect;  // the frame's rectangle at the end
        double angle = 0;     // the frame's angle at the end
    };
    // Where the status text goes during a drag, and how client pixels become
    // page millimetres for it.
    struct Feedback {
        std::function<void(const QString&)> status;
        std::function<QPointF(QPoint client)> toMillimetre;
        double pixelsPerMm = 1.0;
    };

    void Set(const tracker::Edges& rect, double angle);
    void Hide() { visible_ = false; }
    bool IsVisible() const { return visible_; }
    const tracker::Edges& Rect() const { return rect_; }
    double Angle() const { return angle_; }
    const tracker::Frame& CurrentFrame() const { return frame_; }
    void SetProportional(bool on) { proportional_ = on; }
    bool GetProportional() const { return proportional_; }

    int HitTest(QPoint client) const;

    // The static frame, or the red drag frame while a drag runs.
    void Paint(QPainter& painter) const;

    // Runs one drag from a press at `client` on `view`; the view's overlay is
    // repainted through `repaint`. Nothing when the press misses the frame,
    // the pointer did not move or the drag was cancelled.
    std::optional<Result> Track(QWidget* view, QPoint client, const Feedback& feedback,
                                const std::function<void()>& repaint);
    bool IsDragging() const { return dragging_; }

private:
    tracker::Edges rect_;
    double angle_ = 0;
    tracker::Frame frame_;
    bool visible_ = false;
    bool proportional_ = true;
    bool dragging_ = false;
    tracker::Edges dragRect_;
    double dragAngle_ = 0;
};

}  // namespace qv
