#pragma once

#include <cstdint>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
}

// The expand component (qvborderer, class ExpandBMP): enlarges the canvas of
// a picture by margins on its four sides, filled with a colour or with the
// picture stretched to the new size, and puts the unchanged picture at its
// place inside. The picture is changed in place and stays the caller's.
//
// Members in dispatch-id order; every member returns S_OK.
class IExpandBMP : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{2E7510A8-538F-4677-8399-22B914B6B907}"};
    static constexpr qv::Guid kClsid{"{7B0CE778-69F4-426B-BB99-043551DA8879}"};
    static constexpr const char* kProgId = "Qvborderer.ExpandBMP.1";
    static constexpr const char* kIndependentProgId = "Qvborderer.ExpandBMP";
    // Type library QVBORDERERLib 1.0 ("qvborderer 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{42638037-9B63-43A6-A13B-93F62D5A4BC6}"};

    // Types of Expand: margins of one colour; any other value stretches the picture.
    static constexpr std::uint32_t kFillColor = 1;
    static constexpr std::uint32_t kFillStretched = 2;

    // 1: the picture Expand changes (null: none).
    virtual qv::HRESULT SetData(qv::Bitmap* pBitmap) = 0;
    // 2: accepted and ignored.
    virtual qv::HRESULT SetProgressCallBack(std::uintptr_t funcPtr_) = 0;
    // 3: margins in pixels; colColor 0x00BBGGRR for type 1. The picture becomes
    // (dwLeft + width + dwRight) x (dwTop + height + dwBottom) at 32 bits per
    // pixel. A size beyond the imaging layer's limits leaves the picture as it
    // was. Does nothing before SetData.
    virtual qv::HRESULT Expand(std::uint32_t dwLeft, std::uint32_t dwRight, std::uint32_t dwTop,
                               std::uint32_t dwBottom, std::uint32_t dwType,
                               std::uint32_t colColor) = 0;

protected:
    ~IExpandBMP() = default;
};
