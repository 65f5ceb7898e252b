/*
 * Declares the object that callers reach through IQVHandlesObj. It holds little itself: methods
 * forward to the TurnTracker in tracker_, which Initialize creates, and every one of them has to
 * allow for that pointer being null. createQVHandlesObj is the function the module's class table
 * names for making instances.
 */
#pragma once

#include <memory>

#include <QPointer>

#include "IQVHandlesObj.h"
#include "TurnTracker.h"
#include "platform/ComObject.h"

namespace qvhandles {

// The tracker component: one TurnTracker made by Initialize.
class QVHandlesObj final : public qv::ComObject<QVHandlesObj, IQVHandlesObj> {
public:
    qv::HRESULT Draw(QPainter* hDC) override;
    qv::HRESULT DrawTrackerRect(long left, long top, long right, long bottom, QWidget* hWndClipTo,
                                QPainter* hDC, QWidget* hWnd) override;
    qv::HRESULT Track(QWidget* hWnd, long x, long y, std::uint32_t AllowInvert, QWidget* hWndClipTo,
                      long* pResult) override;
    qv::HRESULT GetIsTrackerVisible(std::uint32_t* pVisible) override;
    qv::HRESULT HitTest(long x, long y, long* pVal) override;
    qv::HRESULT get_MinWidth(long* pVal) override;
    qv::HRESULT put_MinWidth(long newVal) override;
    qv::HRESULT get_MinHeight(long* pVal) override;
    qv::HRESULT put_MinHeight(long newVal) override;
    qv::HRESULT get_Type(long* pVal) override;
    qv::HRESULT put_Type(long newVal) override;
    qv::HRESULT get_HandleSize(long* pVal) override;
    qv::HRESULT put_HandleSize(long newVal) override;
    qv::HRESULT Get_mRect(long* left, long* top, long* right, long* bottom) override;
    qv::HRESULT Initialize() override;
    qv::HRESULT Set_mRect(long left, long top, long right, long bottom) override;
    qv::HRESULT GetBoundingBox(long* left, long* top, long* right, long* bottom) override;
    qv::HRESULT get_TrackerAngle(double* pVal) override;
    qv::HRESULT put_TrackerAngle(double newVal) override;
    qv::HRESULT get_bEnableTurning(long* pVal) override;
    qv::HRESULT put_bEnableTurning(long newVal) override;
    qv::HRESULT SetDispCoordWndHandle(QWidget* dwhWnd) override;
    qv::HRESULT put_ProportionalTrack(std::uint32_t newVal) override;
    qv::HRESULT put_Ratio(double newVal) override;

    // Lends the tracker without giving up ownership: null before Initialize, and no longer valid
    // after the next Initialize.
    TurnTracker* tracker() const { return tracker_.get(); }

private:
    // Owns the tracker; assigning a new one destroys the old.
    std::unique_ptr<TurnTracker> tracker_;
    // The size as the caller passed it, since the tracker gets a copy clamped to int. Initialize
    // sets both to 8.
    long handleSize_ = 0;
    QPointer<QWidget> coordinateWindow_;
};

qv::HRESULT createQVHandlesObj(const qv::Guid& iid, void** object);

}  // namespace qvhandles
