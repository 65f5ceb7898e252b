#pragma once

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;

// What the editing code hangs on the page view: the selection, the tracker
// and the object commands. The view hands it the mouse and keys of the page
// area first (true: taken) and lets it paint over the page after each copy of
// the page bitmap. Coordinates are the view's client pixels; the view's
// conversions (ClientToMillimetre and the others) translate them.
class CDesignViewEditor {
public:
    virtual ~CDesignViewEditor() = default;
    virtual bool MousePress(QMouseEvent* event) = 0;
    virtual bool MouseMove(QMouseEvent* event) = 0;
    virtual bool MouseRelease(QMouseEvent* event) = 0;
    virtual bool MouseDoubleClick(QMouseEvent* event) = 0;
    virtual bool KeyPress(QKeyEvent* event) = 0;
    // Painted over the page in client coordinates.
    virtual void PaintOverlay(QPainter& painter) = 0;
    // Whether an object is selected (the wheel then does not scroll).
    virtual bool HasSelection() const = 0;
    // The page was rendered again (zoom, scale or contents changed).
    virtual void PageRendered() = 0;
};
