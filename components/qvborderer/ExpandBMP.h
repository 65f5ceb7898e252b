#pragma once

#include <cstdint>

#include "IExpandBMP.h"
#include "imaging/Bitmap.h"
#include "platform/ComObject.h"

namespace qvborderer {

// The canvas of a picture, enlarged by margins.
class ExpandBMP final : public qv::ComObject<ExpandBMP, IExpandBMP> {
public:
    qv::HRESULT SetData(qv::Bitmap* pBitmap) override;
    qv::HRESULT SetProgressCallBack(std::uintptr_t funcPtr_) override;
    qv::HRESULT Expand(std::uint32_t dwLeft, std::uint32_t dwRight, std::uint32_t dwTop,
                       std::uint32_t dwBottom, std::uint32_t dwType,
                       std::uint32_t colColor) override;

    // The work of Expand on a picture; fails (leaving it unchanged) when the
    // new size is beyond the imaging layer's limits.
    static qv::ImageStatus expand(qv::Bitmap& picture, std::uint32_t left, std::uint32_t right,
                                  std::uint32_t top, std::uint32_t bottom, std::uint32_t type,
                                  qv::COLORREF color);

private:
    qv::Bitmap* target_ = nullptr;
};

qv::HRESULT createExpandBMP(const qv::Guid& iid, void** object);

}  // namespace qvborderer
