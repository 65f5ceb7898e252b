#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QPainter;
class QPolygon;

namespace qv {

// A transparent layer over a widget on which drag feedback and selection
// frames are drawn, so that the widget's own painting never changes: the
// overlay is a child of the target that always covers it, lets every mouse
// event through, and paints whatever its paint function draws, after (on top
// of) the target. Nothing is drawn by exclusive-or; to take feedback away,
// clear it or change the paint function and the target's pixels show again.
//
//   auto* overlay = new qv::FeedbackOverlay(view);        // owned by view
//   overlay->setPaintFunction([&](QPainter& p) { qv::FeedbackOverlay::drawFrame(p, polygon); });
//   ... overlay->update() after each change of polygon ...
//   overlay->clear();
//
// The overlay belongs to the target (Qt parent) and dies with it; keep it in
// a QPointer when the target may go away first.
class FeedbackOverlay : public QWidget {
public:
    using PaintFunction = std::function<void(QPainter&)>;

    explicit FeedbackOverlay(QWidget* target);
    ~FeedbackOverlay() override;

    // Replaces what the overlay draws and schedules a repaint.
    void setPaintFunction(PaintFunction paint);
    // Draws nothing any more.
    void clear();
    bool isShowingFeedback() const { return static_cast<bool>(paint_); }

    // The dotted frame line of the suite's trackers: black dots on white
    // gaps, visible on any background.
    static void drawDottedLine(QPainter& painter, const QPointF& from, const QPointF& to);
    // A closed dotted outline through the points.
    static void drawFrame(QPainter& painter, const QPolygonF& outline);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaintFunction paint_;
};

}  // namespace qv
