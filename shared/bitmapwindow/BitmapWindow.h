#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRegion>

#include "imaging/Bitmap.h"

namespace qv {

// One picture in a window with zoom: the whole picture fitted to the window,
// one picture pixel per screen pixel, or any percentage reached in steps;
// scroll bars when the zoomed picture is larger than the window. Tools: moving
// the picture with the mouse, a magnifying glass, and drawing a rectangular or
// elliptic selection region. Automatic repainting can be switched off while a
// caller changes the picture in place, so that no half-changed picture shows.
//
// The picture is the window's own copy (qv::Bitmap shares pixels until one side
// changes). Callers that change it in place through bitmap() either switch
// automatic repainting off first and on again afterwards, or call
// repaintPicture() when done.
//
// Keyboard: "+" and "-" zoom one step, "*" fits the picture, "/" shows it 1:1;
// arrows and page keys scroll. Ctrl + wheel zooms about the pointer.
class BitmapWindow : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Zoom modes, numbered as the callers pass them.
    enum class ZoomMode : int {
        Fit = 0,       // the whole picture fits the window (smaller pictures grow)
        FitWidth = 1,  // the picture's width fits the window
        OneToOne = 2,  // one picture pixel per screen pixel
        Percent = 4,   // the percentage last set or reached by zoom steps
    };
    // Tools of the left mouse button, numbered as the callers pass them.
    enum class Tool : int {
        None = 0,
        Pan = 1,            // drag to move the picture
        SelectRect = 2,     // drag a rectangular selection region
        SelectEllipse = 3,  // drag an elliptic selection region
        Magnifier = 5,      // hold the button for a magnifying glass
    };

    static constexpr double kMinZoomPercent = 1.0;
    static constexpr double kMaxZoomPercent = 6400.0;

    explicit BitmapWindow(QWidget* parent = nullptr);
    ~BitmapWindow() override;

    void setBitmap(const Bitmap& bitmap);
    void clear();
    const Bitmap& bitmap() const { return bitmap_; }
    Bitmap& bitmap() { return bitmap_; }
    bool hasPicture() const { return bitmap_.isAllocated(); }

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return mode_; }
    // The scale at which the picture is shown, in percent (100 for 1:1).
    double zoomPercent() const { return zoom_ * 100.0; }
    // Switches to ZoomMode::Percent at the given scale (held to the limits).
    void setZoomPercent(double percent);
    // The factor one zoom step multiplies or divides the scale by (above 1).
    void setZoomFactor(double factor);
    double zoomFactor() const { return stepFactor_; }
    void zoomIn(int steps = 1);
    void zoomOut(int steps = 1);

    void setTool(Tool tool);
    Tool tool() const { return tool_; }
    // The magnifying glass: its diameter in screen pixels and its scale in
    // percent of the window's scale.
    void setMagnifier(int diameter, int percent);
    int magnifierDiameter() const { return magnifierDiameter_; }
    int magnifierPercent() const { return magnifierPercent_; }
    bool isMagnifying() const { return magnifying_; }

    // With automatic repainting off the window keeps showing what it showed
    // when it was switched off, whatever happens to the picture. Switching it
    // on shows the picture as it is now.
    void setAutoPaint(bool on);
    bool autoPaint() const { return autoPaint_; }
    // Shows the picture as it is now (also while automatic repainting is off).
    void repaintPicture();

    // The selection region, in picture pixels (empty: none).
    void setRegion(const QRegion& region);
    void clearRegion() { setRegion(QRegion()); }
    bool hasRegion() const { return !region_.isEmpty(); }
    const QRegion& region() const { return region_; }
    QRect regionBounds() const { return region_.boundingRect(); }

    void setBackground(const QColor& color);
    QColor background() const { return background_; }

    // Where the picture lies in the viewport (may reach beyond it).
    QRect pictureRect() const;
    // Viewport position to picture position and back.
    QPointF mapToPicture(const QPointF& viewportPos) const;
    QPointF mapFromPicture(const QPointF& picturePos) const;

    QSize sizeHint() const override { return {240, 240}; }

signals:
    void zoomChanged(double percent);
    void regionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void zoomAbout(double newZoom, QPointF viewportAnchor);
    double fitZoom() const;
    QSize scaledSize() const;
    void paintPicture(QPainter& p) const;
    void paintMagnifier(QPainter& p) const;
    QRect dragRect() const;
    void updateCursor();
    void invalidate();

    Bitmap bitmap_;
    ZoomMode mode_ = ZoomMode::Fit;
    double zoom_ = 1.0;
    double stepFactor_ = 1.25;
    Tool tool_ = Tool::None;
    int magnifierDiameter_ = 160;
    int magnifierPercent_ = 300;
    bool autoPaint_ = true;
    QPixmap frozen_;
    QRegion region_;
    QColor background_{128, 128, 128};

    // Scaled picture for zoom below 1:1, made once per scale.
    mutable QImage scaledCache_;

    // Mouse state.
    bool dragging_ = false;
    bool magnifying_ = false;
    QPoint pressPos_;
    QPoint lastPos_;
    QPointF dragStart_;  // picture pixels
    QPointF dragEnd_;
};

}  // namespace qv
