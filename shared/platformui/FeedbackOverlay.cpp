/*
 * Keeps a click-through child widget stretched over its target and hands each repaint to a
 * replaceable function. An event filter on the target keeps the overlay's size and stacking order
 * right, and the two static helpers draw lines that such a function can use.
 */
#include "platformui/FeedbackOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QPolygonF>

namespace qv {

FeedbackOverlay::FeedbackOverlay(QWidget* target) : QWidget(target) {
    setObjectName(QStringLiteral("qvFeedbackOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (target) {
        setGeometry(target->rect());
        target->installEventFilter(this);
    }
    raise();
    show();
}

FeedbackOverlay::~FeedbackOverlay() = default;

void FeedbackOverlay::setPaintFunction(PaintFunction paint) {
    paint_ = std::move(paint);
    raise();
    update();
}

void FeedbackOverlay::clear() {
    paint_ = nullptr;
    update();
}

void FeedbackOverlay::paintEvent(QPaintEvent*) {
    if (!paint_) return;
    QPainter painter(this);
    paint_(painter);
}

bool FeedbackOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::ChildAdded) {
            // A child added later would cover the feedback.
            raise();
        }
    }
    // The filter only watches; the target still gets its own resize and child events.
    return QWidget::eventFilter(watched, event);
}

void FeedbackOverlay::drawDottedLine(QPainter& painter, const QPointF& from, const QPointF& to) {
    painter.save();
    // Without antialiasing both passes hit the same pixels, so the black dots cover parts of the
    // white line instead of blending with it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLine(from, to);
    painter.restore();
}

// The modulo closes the outline: with four points, i = 3 draws from point 3 back to point 0.
void FeedbackOverlay::drawFrame(QPainter& painter, const QPolygonF& outline) {
    if (outline.size() < 2) return;
    for (qsizetype i = 0; i < outline.size(); ++i)
        drawDottedLine(painter, outline[i], outline[(i + 1) % outline.size()]);
}

}  // namespace qv
