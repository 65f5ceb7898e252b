/*
 * Adapts the component interface to one TurnTracker: arguments are narrowed to int, the call is
 * forwarded, and results are written back through pointers that may be null. Initialize has to
 * come first, since it creates tracker_; until then calls return S_OK and outputs are set to 0.
 * The frame, angle and drag state live in the tracker, so a second Initialize starts over with a
 * fresh one.
 */
#include "QVHandlesObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvhandles {

namespace {

// Clears an output before the tracker is consulted, so that it holds 0 when there is none; null
// pointers are skipped.
template <class T>
void zero(T* out) {
    if (out) *out = 0;
}

// Interface longs held to the int range the geometry works in.
int toInt(long v) {
    // Where long is wider than int a plain cast could wrap: 3000000000 becomes 2147483647 here,
    // not a negative number.
    return static_cast<int>(
        std::clamp<long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TrackRect rectOf(long l, long t, long r, long b) {
    return {toInt(l), toInt(t), toInt(r), toInt(b)};
}

void write(const TrackRect& r, long* left, long* top, long* right, long* bottom) {
    if (left) *left = r.left;
    if (top) *top = r.top;
    if (right) *right = r.right;
    if (bottom) *bottom = r.bottom;
}

}  // namespace

qv::HRESULT QVHandlesObj::Draw(QPainter*) {
    if (tracker_) tracker_->prepare();
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::DrawTrackerRect(long left, long top, long right, long bottom, QWidget*,
                                          QPainter*, QWidget* hWnd) {
    if (tracker_) tracker_->drawTrackerRect(rectOf(left, top, right, bottom), hWnd);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::Track(QWidget* hWnd, long x, long y, std::uint32_t AllowInvert, QWidget*,
                                long* pResult) {
    zero(pResult);
    if (!tracker_) return qv::S_OK;
    // Runs the whole drag and returns when it has ended; the output stays 0 until then.
    const long result = tracker_->track(hWnd, QPoint(toInt(x), toInt(y)), AllowInvert != 0);
    if (pResult) *pResult = result;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::GetIsTrackerVisible(std::uint32_t* pVisible) {
    // The condition groups as (tracker_ && isShown()) ? 1 : 0, so a null tracker gives 0.
    if (pVisible) *pVisible = tracker_ && tracker_->isShown() ? 1 : 0;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::HitTest(long x, long y, long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->hitTest(QPoint(toInt(x), toInt(y)));
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_MinWidth(long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->minWidth;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_MinWidth(long newVal) {
    if (tracker_) tracker_->minWidth = toInt(newVal);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_MinHeight(long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->minHeight;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_MinHeight(long newVal) {
    if (tracker_) tracker_->minHeight = toInt(newVal);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_Type(long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->type;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_Type(long newVal) {
    if (tracker_) tracker_->type = toInt(newVal);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_HandleSize(long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = handleSize_;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_HandleSize(long newVal) {
    if (!tracker_) return qv::S_OK;
    // The caller's number is kept unclamped for get_HandleSize, while the tracker works with the
    // int version.
    handleSize_ = newVal;
    tracker_->handleSize = toInt(newVal);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::Get_mRect(long* left, long* top, long* right, long* bottom) {
    zero(left), zero(top), zero(right), zero(bottom);
    if (tracker_) write(tracker_->rect(), left, top, right, bottom);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::Initialize() {
    // Replacing the pointer destroys an earlier tracker along with its frame, angle and settings.
    // The constructor also derives the ratio from this rectangle: 100 / 150, about 0.667.
    tracker_ = std::make_unique<TurnTracker>(TrackRect{100, 100, 200, 250});
    handleSize_ = 8;
    tracker_->handleSize = 8;
    tracker_->minHeight = 40;
    tracker_->minWidth = 30;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::Set_mRect(long left, long top, long right, long bottom) {
    if (tracker_) tracker_->setRect(rectOf(left, top, right, bottom));
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::GetBoundingBox(long* left, long* top, long* right, long* bottom) {
    zero(left), zero(top), zero(right), zero(bottom);
    if (tracker_) write(tracker_->boundingBox(), left, top, right, bottom);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_TrackerAngle(double* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->angle();
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_TrackerAngle(double newVal) {
    // An angle of exactly 0 selects the upright code, so NaN and infinity are turned into 0 and
    // the frame stands upright.
    if (tracker_) tracker_->setAngle(std::isfinite(newVal) ? newVal : 0.0);
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::get_bEnableTurning(long* pVal) {
    zero(pVal);
    if (tracker_ && pVal) *pVal = tracker_->turning ? 1 : 0;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_bEnableTurning(long newVal) {
    if (tracker_) tracker_->turning = newVal != 0;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::SetDispCoordWndHandle(QWidget* dwhWnd) {
    coordinateWindow_ = dwhWnd;
    if (tracker_) tracker_->coordinateWindow = dwhWnd;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_ProportionalTrack(std::uint32_t newVal) {
    if (tracker_) tracker_->proportional = newVal != 0;
    return qv::S_OK;
}

qv::HRESULT QVHandlesObj::put_Ratio(double newVal) {
    // Stored unchecked: adjustRect tests it at each step and skips the proportion when it is zero,
    // negative, infinite or NaN.
    if (tracker_) tracker_->ratio = newVal;
    return qv::S_OK;
}

qv::HRESULT createQVHandlesObj(const qv::Guid& iid, void** object) {
    return QVHandlesObj::createInstance(iid, object);
}

}  // namespace qvhandles
