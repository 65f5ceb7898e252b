#pragma once

#include <cstdint>

#include <QEvent>

#include "platform/Unknown.h"

class QPainter;
class QWidget;

// The tracker component (qvhandles, class QVHandlesObj): shows a selection
// frame with handles over a caller's widget and lets the user resize, move
// and turn it with the mouse. Coordinates are pixels of the widget; angles
// are radians, clockwise on the screen. The frame and the drag feedback are
// drawn on a qv::FeedbackOverlay over the widget, never into it.
//
// Members in dispatch-id order; every member returns S_OK. Before Initialize
// every member does nothing and writes 0 to its outputs.
class IQVHandlesObj : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{430B4FCD-A5F1-4110-9E58-2A1BE0BD8589}"};
    static constexpr qv::Guid kClsid{"{042D617B-C1F9-4598-8998-5A383DD381A1}"};
    static constexpr const char* kProgId = "qvhandles.QVHandlesObj.1";
    static constexpr const char* kIndependentProgId = "qvhandles.QVHandlesObj";
    // Type library QVHANDLESLib 1.0 ("qvhandles 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{7E4E5606-97DF-4064-BA3F-B413ABFE12B0}"};

    // Hit codes.
    static constexpr long hitNothing = -1, hitTopLeft = 0, hitTopRight = 1, hitBottomRight = 2,
                          hitBottomLeft = 3, hitTop = 4, hitRight = 5, hitBottom = 6, hitLeft = 7,
                          hitMiddle = 8, hitTurn = 9;

    // 1: after every repaint of the widget: the static frame counts as not
    // shown (and is taken off the overlay). hDC is not used.
    virtual qv::HRESULT Draw(QPainter* hDC) = 0;
    // 2: shows the static frame on hWnd's overlay, or hides it when shown
    // (each call toggles). hWndClipTo and hDC are not used.
    virtual qv::HRESULT DrawTrackerRect(long left, long top, long right, long bottom,
                                        QWidget* hWndClipTo, QPainter* hDC, QWidget* hWnd) = 0;
    // 3: the modal drag for a press at (x, y) in hWnd; *pResult non-zero when
    // the frame changed. Escape or the right button cancel and put the frame
    // back. 0 when another widget holds the mouse.
    virtual qv::HRESULT Track(QWidget* hWnd, long x, long y, std::uint32_t AllowInvert,
                              QWidget* hWndClipTo, long* pResult) = 0;
    // 4: 1 while the static frame is shown, else 0.
    virtual qv::HRESULT GetIsTrackerVisible(std::uint32_t* pVisible) = 0;
    // 5: the hit code of a point.
    virtual qv::HRESULT HitTest(long x, long y, long* pVal) = 0;
    // 6, 7: the smallest frame in pixels.
    virtual qv::HRESULT get_MinWidth(long* pVal) = 0;
    virtual qv::HRESULT put_MinWidth(long newVal) = 0;
    virtual qv::HRESULT get_MinHeight(long* pVal) = 0;
    virtual qv::HRESULT put_MinHeight(long newVal) = 0;
    // 8: a number kept for the caller (2 after Initialize).
    virtual qv::HRESULT get_Type(long* pVal) = 0;
    virtual qv::HRESULT put_Type(long newVal) = 0;
    // 9: the size of the handle squares at angle 0.
    virtual qv::HRESULT get_HandleSize(long* pVal) = 0;
    virtual qv::HRESULT put_HandleSize(long newVal) = 0;
    // 10: the upright frame.
    virtual qv::HRESULT Get_mRect(long* left, long* top, long* right, long* bottom) = 0;
    // 11: creates the tracker on (100, 100, 200, 250) (again: a new one).
    virtual qv::HRESULT Initialize() = 0;
    // 12: sets the upright frame.
    virtual qv::HRESULT Set_mRect(long left, long top, long right, long bottom) = 0;
    // 13: the frame at angle 0, else the box of the turned frame's corners.
    virtual qv::HRESULT GetBoundingBox(long* left, long* top, long* right, long* bottom) = 0;
    // 14: the angle in radians (set the angle, then the frame).
    virtual qv::HRESULT get_TrackerAngle(double* pVal) = 0;
    virtual qv::HRESULT put_TrackerAngle(double newVal) = 0;
    // 15: non-zero shows the rotation handle and allows hit code 9 at angle 0.
    virtual qv::HRESULT get_bEnableTurning(long* pVal) = 0;
    virtual qv::HRESULT put_bEnableTurning(long newVal) = 0;
    // 16: the widget that receives TrackerCoordsEvent reports while frames
    // are drawn (null for none).
    virtual qv::HRESULT SetDispCoordWndHandle(QWidget* dwhWnd) = 0;
    // 17: non-zero: corner drags at angle 0 keep the Ratio.
    virtual qv::HRESULT put_ProportionalTrack(std::uint32_t newVal) = 0;
    // 18: width / height kept by proportional drags (not a positive number:
    // proportional drags resize freely).
    virtual qv::HRESULT put_Ratio(double newVal) = 0;

protected:
    ~IQVHandlesObj() = default;
};

// The report sent (synchronously, QCoreApplication::sendEvent) to the
// coordinate widget while the tracker draws: kind 1 is the frame's top-left
// corner (x, y), kind 2 its size as width + 1 and height + 1.
class TrackerCoordsEvent : public QEvent {
public:
    // WM_TRACKER_COORDS (WM_USER + 21) of the original, above Qt's user events.
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 0x0415);
    static constexpr int kPosition = 1;
    static constexpr int kSize = 2;

    TrackerCoordsEvent(int kind, int first, int second)
        : QEvent(kType), kind_(kind), values_{first, second} {}
    int kind() const { return kind_; }
    int first() const { return values_[0]; }
    int second() const { return values_[1]; }

private:
    int kind_;
    int values_[2];
};
