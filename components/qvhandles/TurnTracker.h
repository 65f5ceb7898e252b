#pragma once

#include <optional>

#include <QPointer>
#include <QWidget>

#include "TurnGeometry.h"
#include "platformui/FeedbackOverlay.h"

class QPainter;

namespace qvhandles {

// The turnable frame tracker: the upright frame m_rect plus an angle about
// its centre, the static frame with its handle pictures, and the modal drags
// that resize, move and turn it. The frame and the drag feedback are drawn
// on a feedback overlay over the caller's widget.
class TurnTracker {
public:
    explicit TurnTracker(const TrackRect& rect);
    ~TurnTracker();
    TurnTracker(const TurnTracker&) = delete;
    TurnTracker& operator=(const TurnTracker&) = delete;

    // The frame, as Set_mRect sets it: pivot and move reference become its centre.
    void setRect(const TrackRect& rect);
    const TrackRect& rect() const { return m_rect; }
    void setAngle(double radians) { angle_ = radians; }
    double angle() const { return angle_; }

    int hitTest(QPoint p) const;
    TrackRect boundingBox() const;

    // Drawing: prepare() after every repaint of the widget; drawTrackerRect()
    // toggles the static frame.
    void prepare();
    void drawTrackerRect(const TrackRect& rect, QWidget* window);
    bool isShown() const { return shown_; }

    // The modal drag for a press at p; non-zero when the frame changed.
    long track(QWidget* window, QPoint p, bool allowInvert);

    // Settings.
    int handleSize = 8;
    int minWidth = 10;
    int minHeight = 5;
    int type = 2;
    bool proportional = false;
    double ratio = 1.0;
    bool turning = false;
    QPointer<QWidget> coordinateWindow;

    // For tests: what the overlay shows.
    qv::FeedbackOverlay* overlay() const { return overlay_.data(); }
    int currentHit() const { return hit_; }

private:
    // One frame picture on the overlay.
    struct Figure {
        TrackRect rect;
        double angle = 0;
        bool handles = true;
    };
    struct RotationFeedback {
        QPoint pivot, q;
        int width = 0, height = 0;
        double angle = 0;
    };

    geometry::TurnedFigure figure() const;
    void beginDrag(int hit);
    void feedbackStep(const TrackRect& passed);
    void sendReports(const TrackRect& passed);
    void attach(QWidget* window);
    void refresh();
    void paint(QPainter& painter) const;
    void paintFigure(QPainter& painter, const Figure& figure) const;

    long trackUpright(QWidget* window, QPoint p, bool allowInvert);
    long trackTurned(QWidget* window, QPoint p, int hit);
    long trackRotation(QWidget* window, QPoint p, const TrackRect& square);

    TrackRect m_rect;
    double angle_ = 0;
    int hit_ = -1;
    QPoint moveReference_;
    bool erasePending_ = false;
    bool shown_ = false;
    TrackRect dragStart_;

    std::optional<Figure> staticFrame_;
    std::optional<Figure> feedback_;
    std::optional<RotationFeedback> rotation_;
    QPointer<QWidget> window_;
    QPointer<qv::FeedbackOverlay> overlay_;
};

}  // namespace qvhandles
