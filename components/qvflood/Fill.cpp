/*
 * Fills the picture shown in a bitmap window with a colour, a pattern, a gradient or a tinted copy
 * of itself. Each fill method returns S_OK without doing anything when there is no window or
 * picture, then holds back repainting and leaves the pixels to FillPainter. The window is not
 * owned and may vanish, so it is reached through a QPointer.
 */
#include "Fill.h"

#include <QString>

#include "FillPainter.h"
#include "bitmapwindow/BitmapWindow.h"
#include "imaging/Bitmap.h"
#include "interfaces/IImageEffect.h"
#include "platform/Components.h"

namespace qvflood {

namespace {

// One value for the whole module: setting it on one Fill object changes it for all of them.
std::uintptr_t g_progressCallback = 0;

// Automatic repainting is off while the picture changes and comes back on,
// with a repaint of the whole window, however the fill ends.
class HeldPainting {
public:
    explicit HeldPainting(qv::BitmapWindow& window) : window_(&window) {
        window.setAutoPaint(false);
    }
    ~HeldPainting() {
        // The QPointer is null once the window has been destroyed, and then there is nothing left
        // to repaint.
        if (!window_) return;
        window_->setAutoPaint(true);
        window_->repaintPicture();
    }
    HeldPainting(const HeldPainting&) = delete;
    HeldPainting& operator=(const HeldPainting&) = delete;

private:
    QPointer<qv::BitmapWindow> window_;
};

// Coordinates arrive as unsigned numbers; they are signed ones.
int asSigned(std::uint32_t v) {
    // 0xFFFFFFFF becomes -1, a point just left of or above the picture.
    return static_cast<int>(static_cast<std::int32_t>(v));
}

// The picture tinted by the outside image-effect component (effect 8).
qv::HRESULT colourised(qv::Bitmap& work, qv::COLORREF color) {
    qv::ComPtr<IImageEffect> effect;
    qv::HRESULT hr = qv::Components::create(QString::fromLatin1(IImageEffect::kProgId), effect);
    if (hr != qv::S_OK) return hr;
    // Stays alive until Apply has returned, since SetParameters is given its address.
    const ImageEffectColourise block{color};
    std::int32_t result = 0;
    // The first call that does not return S_OK ends the sequence, and its code goes back to the
    // caller.
    if ((hr = effect->SetBitmap(&work)) != qv::S_OK) return hr;
    if ((hr = effect->SetParameters(IImageEffect::kColourise, &block)) != qv::S_OK) return hr;
    if ((hr = effect->SelectEffect(IImageEffect::kColourise)) != qv::S_OK) return hr;
    if ((hr = effect->Apply(0, &result)) != qv::S_OK) return hr;
    return qv::S_OK;
}

}  // namespace

std::uintptr_t Fill::progressCallback() {
    return g_progressCallback;
}

qv::HRESULT Fill::SetData(qv::BitmapWindow* pWindow) {
    target_ = pWindow;
    return qv::S_OK;
}

qv::HRESULT Fill::SetProgressCallback(std::uintptr_t funcPtr_) {
    g_progressCallback = funcPtr_;
    return qv::S_OK;
}

qv::HRESULT Fill::FillSolid(std::uint32_t dwCol_, std::uint32_t dwTransparency_, std::uint32_t,
                            std::uint32_t dwColoring_) {
    if (!target_ || !target_->hasPicture()) return qv::S_OK;
    HeldPainting held(*target_);
    qv::Bitmap& picture = target_->bitmap();
    if (dwColoring_ == 0) {
        FillPainter::fillSolid(picture, dwCol_ & 0xFFFFFF, dwTransparency_);
        return qv::S_OK;
    }
    // The tint is made on a copy, so a missing or failing effect component leaves the window's
    // picture unchanged.
    qv::Bitmap work = picture.copy();
    // Palette pictures are raised to 24 bits first, so the tint is not bound to their few colours.
    if (work.bitsPerPixel() < 24) work.changeColorResolution(24);
    if (const qv::HRESULT hr = colourised(work, dwCol_ & 0xFFFFFF); hr != qv::S_OK) return hr;
    // The window may have gone while the outside component ran. The picture is therefore fetched
    // again through target_, as the earlier reference would be dangling.
    if (!target_) return qv::S_OK;
    FillPainter::fillPicture(target_->bitmap(), work, dwTransparency_);
    return qv::S_OK;
}

qv::HRESULT Fill::FillWithBitmap(const qv::Bitmap* pPattern, std::uint32_t dwTransparency_,
                                 std::uint32_t, std::uint32_t) {
    if (!target_ || !target_->hasPicture() || !pPattern) return qv::S_OK;
    HeldPainting held(*target_);
    FillPainter::fillPattern(target_->bitmap(), *pPattern, dwTransparency_);
    return qv::S_OK;
}

qv::HRESULT Fill::FillGradient(std::uint32_t dwCol1_, std::uint32_t dwCol2_, std::uint32_t dwX1_,
                               std::uint32_t dwY1_, std::uint32_t dwX2_, std::uint32_t dwY2_,
                               std::uint32_t dwTransparency_, std::uint32_t,
                               std::uint32_t dwFillType_, std::uint32_t dwSteps_) {
    if (!target_ || !target_->hasPicture()) return qv::S_OK;
    HeldPainting held(*target_);
    // An empty rectangle stands for the whole picture. Only gradient type 1 uses the area; the
    // other types take their extent from the two points.
    const QRect area = target_->hasRegion() ? target_->regionBounds() : QRect();
    FillPainter::fillGradient(target_->bitmap(), dwCol1_ & 0xFFFFFF, dwCol2_ & 0xFFFFFF,
                              QPoint(asSigned(dwX1_), asSigned(dwY1_)),
                              QPoint(asSigned(dwX2_), asSigned(dwY2_)), area, dwFillType_, dwSteps_,
                              dwTransparency_);
    return qv::S_OK;
}

qv::HRESULT createFill(const qv::Guid& iid, void** object) {
    return Fill::createInstance(iid, object);
}

}  // namespace qvflood
