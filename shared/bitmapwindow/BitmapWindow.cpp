/*
 * Shows a zoomable picture by deriving its place from two things, the scale zoom_ and the scroll
 * bar values. Changes of picture, mode, scale or window size pass through relayout(), which works
 * out a fitted scale and the scroll ranges; pictureRect() then gives the position that painting
 * and both coordinate mappings start from. Selection drags are kept in picture pixels and become
 * region_ on release. While autoPaint_ is off, painting shows the snapshot frozen_ instead. The
 * reduced picture in scaledCache_ is checked by size alone, so changed pixels need invalidate()
 * before the next paint.
 */
#include "bitmapwindow/BitmapWindow.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

namespace qv {
namespace {

// Below 1:1 the picture is scaled smoothly once per scale and kept, unless the
// scaled picture would be this large (then the visible part is scaled per paint).
constexpr qint64 kMaxCachedPixels = 16'000'000;
// Pointer movement that makes a drag rather than a click.
constexpr int kDragThreshold = 3;

}  // namespace

BitmapWindow::BitmapWindow(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Picture"));
    // Qt no longer erases the viewport before painting, so paintEvent() has to cover every pixel
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive without a pressed button too, which keeps lastPos_ current.
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    relayout();
}

BitmapWindow::~BitmapWindow() = default;

// The selection is measured in pixels of the old picture and goes with it. The cache must go as
// well: a new picture of the same size scales to the same size, and the old one would be drawn.
void BitmapWindow::setBitmap(const Bitmap& bitmap) {
    bitmap_ = bitmap;
    region_ = QRegion();
    invalidate();
    relayout();
}

void BitmapWindow::clear() {
    setBitmap(Bitmap());
}

// Percent keeps the scale reached so far; the two fitting modes get theirs from relayout().
void BitmapWindow::setZoomMode(ZoomMode mode) {
    mode_ = mode;
    if (mode == ZoomMode::OneToOne) zoom_ = 1.0;
    relayout();
    if (autoPaint_) viewport()->update();
}

void BitmapWindow::setZoomPercent(double percent) {
    zoomAbout(percent / 100.0, QPointF(viewport()->rect().center()));
}

// A factor of 1 or less would make zooming in stand still or shrink the picture. Such values, NaN
// and infinity are ignored and the former factor stays.
void BitmapWindow::setZoomFactor(double factor) {
    if (factor > 1.0 && std::isfinite(factor)) stepFactor_ = factor;
}

// Steps multiply: two steps of 1.25 take 100 % to 156.25 %. The limits are applied in zoomAbout().
void BitmapWindow::zoomIn(int steps) {
    zoomAbout(zoom_ * std::pow(stepFactor_, steps), QPointF(viewport()->rect().center()));
}

void BitmapWindow::zoomOut(int steps) {
    zoomAbout(zoom_ / std::pow(stepFactor_, steps), QPointF(viewport()->rect().center()));
}

// Changes the scale while the picture point under anchor keeps its place on screen, as far as the
// scroll ranges allow. A picture smaller than the viewport is centred instead.
void BitmapWindow::zoomAbout(double newZoom, QPointF anchor) {
    if (!std::isfinite(newZoom)) return;
    // Taken before zoom_ changes, since the mapping uses the present scale and scroll position.
    const QPointF fixed = mapToPicture(anchor);
    zoom_ = std::clamp(newZoom, kMinZoomPercent / 100.0, kMaxZoomPercent / 100.0);
    mode_ = ZoomMode::Percent;
    relayout();
    // Needs the new ranges from relayout(), or the old maximum would cut the value off. With the
    // picture at the corner at 1:1 and the pointer at x = 150, going to 125 % gives 150 * 1.25 -
    // 150 = 37.5, rounded to 38.
    horizontalScrollBar()->setValue(int(std::lround(fixed.x() * zoom_ - anchor.x())));
    verticalScrollBar()->setValue(int(std::lround(fixed.y() * zoom_ - anchor.y())));
    if (autoPaint_) viewport()->update();
}

// The smaller ratio lets both sides fit: 400 x 200 in a 200 x 200 viewport gives min(0.5, 1.0) =
// 0.5. Counting an empty viewport as one pixel keeps the scale above zero, which mapToPicture()
// divides by. The limits of zoomAbout() are not applied here.
double BitmapWindow::fitZoom() const {
    if (!hasPicture()) return 1.0;
    const QSize v = viewport()->size();
    const double zx = std::max(1, v.width()) / double(bitmap_.width());
    const double zy = std::max(1, v.height()) / double(bitmap_.height());
    return mode_ == ZoomMode::FitWidth ? zx : std::min(zx, zy);
}

// Each side keeps at least one pixel: a height of 4 at 1 % would round to 0 and the picture would
// vanish.
QSize BitmapWindow::scaledSize() const {
    if (!hasPicture()) return {0, 0};
    return {std::max(1, int(std::lround(bitmap_.width() * zoom_))),
            std::max(1, int(std::lround(bitmap_.height() * zoom_)))};
}

// Brings scale, scroll bar policies and ranges into line with the mode and the viewport. Showing
// or hiding a bar resizes the viewport, and resizeEvent() calls back in here. With FitWidth this
// could go round forever, as a vertical bar narrows the viewport, the picture gets shorter and the
// bar is no longer needed; hence the limit of three nested calls.
void BitmapWindow::relayout() {
    static thread_local int depth = 0;  // scroll bars appearing resize the viewport
    if (depth > 2) return;
    ++depth;
    const bool fit = mode_ == ZoomMode::Fit;
    // The policies come first because they may change the viewport size read below.
    setHorizontalScrollBarPolicy(fit || mode_ == ZoomMode::FitWidth ? Qt::ScrollBarAlwaysOff
                                                                    : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const double before = zoom_;
    if (fit || mode_ == ZoomMode::FitWidth) zoom_ = fitZoom();
    const QSize s = scaledSize();
    const QSize v = viewport()->size();
    // What sticks out of the viewport can be scrolled: 500 pixels in a viewport of 200 give 0 to
    // 300, and a picture that fits gives 0.
    horizontalScrollBar()->setRange(0, std::max(0, s.width() - v.width()));
    horizontalScrollBar()->setPageStep(std::max(1, v.width()));
    verticalScrollBar()->setRange(0, std::max(0, s.height() - v.height()));
    verticalScrollBar()->setPageStep(std::max(1, v.height()));
    --depth;
    // zoomAbout() and setZoomMode() may have set zoom_ before the call, so comparing it with
    // before would miss that. The outermost call therefore emits in any case, even for an
    // unchanged scale; nested ones only if they changed it.
    if (before != zoom_ || depth == 0) emit zoomChanged(zoomPercent());
}

// Each axis is placed by itself, centred when there is room and shifted by the scroll value
// otherwise. A 200 x 100 picture in a 200 x 200 viewport lies at (0, 50).
QRect BitmapWindow::pictureRect() const {
    const QSize s = scaledSize();
    const QSize v = viewport()->size();
    const int x =
        s.width() < v.width() ? (v.width() - s.width()) / 2 : -horizontalScrollBar()->value();
    const int y =
        s.height() < v.height() ? (v.height() - s.height()) / 2 : -verticalScrollBar()->value();
    return {QPoint(x, y), s};
}

// The result keeps fractions and may lie outside the picture; callers clip it. With the picture at
// (0, 50) and 50 %, viewport (20, 60) is picture (40, 20).
QPointF BitmapWindow::mapToPicture(const QPointF& viewportPos) const {
    const QRect r = pictureRect();
    return {(viewportPos.x() - r.x()) / zoom_, (viewportPos.y() - r.y()) / zoom_};
}

QPointF BitmapWindow::mapFromPicture(const QPointF& picturePos) const {
    const QRect r = pictureRect();
    return {r.x() + picturePos.x() * zoom_, r.y() + picturePos.y() * zoom_};
}

// Gives up a drag in progress: the later release finds dragging_ false and leaves the region
// alone.
void BitmapWindow::setTool(Tool tool) {
    tool_ = tool;
    dragging_ = false;
    magnifying_ = false;
    updateCursor();
    viewport()->update();
}

// From 100 % up, so the glass never shows the picture smaller than the window does.
void BitmapWindow::setMagnifier(int diameter, int percent) {
    magnifierDiameter_ = std::clamp(diameter, 16, 1024);
    magnifierPercent_ = std::clamp(percent, 100, 1600);
}

void BitmapWindow::setAutoPaint(bool on) {
    // Switching off twice must not take a second snapshot, which could catch the picture half
    // changed.
    if (on == autoPaint_) return;
    if (!on) {
        // Keep what is on screen now.
        frozen_ = QPixmap(viewport()->size());
        QPainter p(&frozen_);
        p.fillRect(frozen_.rect(), background_);
        paintPicture(p);
    } else {
        frozen_ = QPixmap();
        // The cache may stem from the pixels before the change, and its size would not give that
        // away.
        invalidate();
    }
    autoPaint_ = on;
    viewport()->update();
}

// The layout is redone because an in-place change may also alter the picture's size. With
// automatic repainting off, a new snapshot replaces the held one.
void BitmapWindow::repaintPicture() {
    invalidate();
    relayout();
    if (!autoPaint_) {
        frozen_ = QPixmap(viewport()->size());
        QPainter p(&frozen_);
        p.fillRect(frozen_.rect(), background_);
        paintPicture(p);
    }
    viewport()->update();
}

// Comparing after clipping means that a region differing only outside the picture, or clearing an
// empty one, sends no signal.
void BitmapWindow::setRegion(const QRegion& region) {
    const QRegion clipped =
        hasPicture() ? region.intersected(QRect(QPoint(0, 0), bitmap_.size())) : QRegion();
    if (clipped == region_) return;
    region_ = clipped;
    if (autoPaint_) viewport()->update();
    emit regionChanged();
}

void BitmapWindow::setBackground(const QColor& color) {
    background_ = color;
    viewport()->update();
}

// A null image has size 0 x 0, which no scaled picture has, so the next reduced paint makes it
// anew.
void BitmapWindow::invalidate() {
    scaledCache_ = QImage();
}

void BitmapWindow::paintPicture(QPainter& p) const {
    if (!hasPicture()) return;
    const QRect r = pictureRect();
    const QRect visible = r.intersected(QRect(QPoint(0, 0), viewport()->size()));
    if (visible.isEmpty()) return;
    const QSize s = scaledSize();
    // The product is formed in 64 bits, as two large sides can overflow an int.
    if (zoom_ < 1.0 && qint64(s.width()) * s.height() <= kMaxCachedPixels) {
        if (scaledCache_.size() != s)
            scaledCache_ =
                bitmap_.image().scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Shifting by the picture's corner turns viewport positions into cache positions: scrolled
        // by 40, the left edge shows column 40.
        p.drawImage(visible.topLeft(), scaledCache_, visible.translated(-r.topLeft()));
    } else {
        // Only the visible part, whole picture pixels, unsmoothed from 1:1 up.
        const QRectF src(
            QPointF((visible.left() - r.x()) / zoom_, (visible.top() - r.y()) / zoom_),
            QPointF((visible.right() + 1 - r.x()) / zoom_, (visible.bottom() + 1 - r.y()) / zoom_));
        // Widened to whole picture pixels, and the target is mapped back from these, so pixels cut
        // by the viewport's edge keep their full size. At 400 % and scrolled by 6, the left edge
        // is at 1.5; drawing starts with pixel 1 at -2.
        const QRect whole = src.toAlignedRect().intersected(QRect(QPoint(0, 0), bitmap_.size()));
        const QRectF target(mapFromPicture(whole.topLeft()),
                            mapFromPicture(QPointF(whole.right() + 1, whole.bottom() + 1)));
        p.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
        p.drawImage(target, bitmap_.image(), QRectF(whole));
    }
    if (!region_.isEmpty()) {
        // A region is a set of rectangles; simplified() merges them so that no inner edges are
        // drawn. The path is scaled rather than the painter, which keeps the line one screen pixel
        // wide.
        QPainterPath path;
        path.addRegion(region_);
        const QPainterPath outline =
            QTransform::fromTranslate(r.x(), r.y()).scale(zoom_, zoom_).map(path.simplified());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1));
        p.drawPath(outline);
        // White dashes over the black line show on light and dark pictures alike.
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawPath(outline);
    }
}

void BitmapWindow::paintMagnifier(QPainter& p) const {
    if (!hasPicture()) return;
    const double d = magnifierDiameter_;
    const QRectF circle(lastPos_.x() - d / 2, lastPos_.y() - d / 2, d, d);
    const QPointF at = mapToPicture(QPointF(lastPos_));
    const double scale = zoom_ * magnifierPercent_ / 100.0;
    p.save();
    QPainterPath clip;
    clip.addEllipse(circle);
    p.setClipPath(clip);
    p.fillRect(circle, background_);
    // Read from the last step up: the picture point under the pointer goes to the origin, is
    // enlarged, and lands on the pointer again. So the glass enlarges about the pointer.
    p.translate(QPointF(lastPos_));
    p.scale(scale, scale);
    p.translate(-at);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the picture pixels under the glass.
    const double half = d / 2 / scale + 1;
    // The radius in picture pixels plus one to spare: diameter 80 at a scale of 3 gives 40 / 3 +
    // 1, about 14.3.
    const QRect part = QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(0, 0), bitmap_.size()));
    p.drawImage(part.topLeft(), bitmap_.image(), part);
    // Ends the clipping too, which would cut off the outer half of the rim.
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
}

// Normalizing allows drags in any direction; rounding goes outwards, so pixels touched in part are
// included.
QRect BitmapWindow::dragRect() const {
    return QRectF(dragStart_, dragEnd_)
        .normalized()
        .toAlignedRect()
        .intersected(QRect(QPoint(0, 0), bitmap_.size()));
}

void BitmapWindow::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), background_);
    if (!autoPaint_) {
        // The snapshot has the viewport size of its time; in a window enlarged since, the fill
        // above covers the rest.
        p.drawPixmap(0, 0, frozen_);
        return;
    }
    paintPicture(p);
    if (dragging_ && (tool_ == Tool::SelectRect || tool_ == Tool::SelectEllipse)) {
        // Mapped from picture pixels at each paint, so the band stays on the picture if it scrolls
        // during the drag.
        const QRectF band(mapFromPicture(dragStart_), mapFromPicture(dragEnd_));
        p.setRenderHint(QPainter::Antialiasing, tool_ == Tool::SelectEllipse);
        p.setBrush(QColor(255, 255, 255, 50));
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        if (tool_ == Tool::SelectRect)
            p.drawRect(band.normalized());
        else
            p.drawEllipse(band.normalized());
    }
    if (magnifying_) paintMagnifier(p);
}

void BitmapWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Painting reads the scroll values through pictureRect(), so a repaint is all that scrolling
// takes.
void BitmapWindow::scrollContentsBy(int, int) {
    if (autoPaint_) viewport()->update();
}

void BitmapWindow::updateCursor() {
    switch (tool_) {
        case Tool::Pan:
            viewport()->setCursor(dragging_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
            break;
        case Tool::SelectRect:
        case Tool::SelectEllipse:
        case Tool::Magnifier:
            viewport()->setCursor(Qt::CrossCursor);
            break;
        case Tool::None:
            viewport()->unsetCursor();
            break;
    }
}

void BitmapWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hasPicture()) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // pressPos_ stays for telling a click from a drag, while lastPos_ follows the pointer for
    // panning and the glass.
    pressPos_ = lastPos_ = event->position().toPoint();
    switch (tool_) {
        case Tool::Pan:
            dragging_ = true;
            break;
        case Tool::SelectRect:
        case Tool::SelectEllipse:
            dragging_ = true;
            dragStart_ = dragEnd_ = mapToPicture(event->position());
            break;
        case Tool::Magnifier:
            magnifying_ = true;
            break;
        case Tool::None:
            break;
    }
    updateCursor();
    if (autoPaint_) viewport()->update();
}

void BitmapWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QPoint delta = pos - lastPos_;
    lastPos_ = pos;
    if (dragging_ && tool_ == Tool::Pan) {
        // Moving the pointer left by 20 raises the scroll value by 20. The bar stops at its ends,
        // and setValue() leads to the repaint through scrollContentsBy().
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    } else if (dragging_) {
        dragEnd_ = mapToPicture(event->position());
        if (autoPaint_) viewport()->update();
    } else if (magnifying_) {
        if (autoPaint_) viewport()->update();
    }
}

void BitmapWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    if (dragging_ && (tool_ == Tool::SelectRect || tool_ == Tool::SelectEllipse)) {
        dragEnd_ = mapToPicture(event->position());
        // Measured in screen pixels, so the zoom plays no part: a press at (50, 80) released at
        // (51, 80) is a click and clears the selection.
        const bool click =
            (event->position().toPoint() - pressPos_).manhattanLength() < kDragThreshold;
        const QRect r = dragRect();
        if (click || r.isEmpty())
            setRegion(QRegion());
        else
            setRegion(
                QRegion(r, tool_ == Tool::SelectRect ? QRegion::Rectangle : QRegion::Ellipse));
    }
    dragging_ = false;
    magnifying_ = false;
    updateCursor();
    if (autoPaint_) viewport()->update();
}

void BitmapWindow::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch is 120 in Qt's units; smaller movements divide to 0 and leave the scale alone.
        // Turning back gives a negative count, and the power then reduces.
        const int notches = event->angleDelta().y() / 120;
        if (notches != 0) zoomAbout(zoom_ * std::pow(stepFactor_, notches), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void BitmapWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        // On many keyboards "=" is the "+" key without Shift.
        case Qt::Key_Equal:
            zoomIn();
            return;
        case Qt::Key_Minus:
            zoomOut();
            return;
        case Qt::Key_Asterisk:
            setZoomMode(ZoomMode::Fit);
            return;
        case Qt::Key_Slash:
            setZoomMode(ZoomMode::OneToOne);
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace qv
