#pragma once

#include <cstdint>

#include <QPointer>

#include "IFill.h"
#include "platform/ComObject.h"

namespace qv {
class BitmapWindow;
}

namespace qvflood {

// The fill component: fills the picture of its target bitmap window.
class Fill final : public qv::ComObject<Fill, IFill> {
public:
    qv::HRESULT SetData(qv::BitmapWindow* pWindow) override;
    qv::HRESULT SetProgressCallback(std::uintptr_t funcPtr_) override;
    qv::HRESULT FillSolid(std::uint32_t dwCol_, std::uint32_t dwTransparency_,
                          std::uint32_t dwVignette_, std::uint32_t dwColoring_) override;
    qv::HRESULT FillWithBitmap(const qv::Bitmap* pPattern, std::uint32_t dwTransparency_,
                               std::uint32_t dwVignette_, std::uint32_t dwFillMode_) override;
    qv::HRESULT FillGradient(std::uint32_t dwCol1_, std::uint32_t dwCol2_, std::uint32_t dwX1_,
                             std::uint32_t dwY1_, std::uint32_t dwX2_, std::uint32_t dwY2_,
                             std::uint32_t dwTransparency_, std::uint32_t dwVignette_,
                             std::uint32_t dwFillType_, std::uint32_t dwSteps_) override;

    // The progress callback address of the module (set by SetProgressCallback).
    static std::uintptr_t progressCallback();

private:
    // A window that goes away is never touched again.
    QPointer<qv::BitmapWindow> target_;
};

qv::HRESULT createFill(const qv::Guid& iid, void** object);

}  // namespace qvflood
