#pragma once

#include <cstdint>

#include "interfaces/ISimpleSlideShow.h"
#include "platform/ComObject.h"

namespace qvshowbasic {

// The slideshow component. The settings are the library's own: zero until a
// setup is accepted, then kept by every object until the library unloads.
class SimpleSlideShow final : public qv::ComObject<SimpleSlideShow, ISimpleSlideShow> {
public:
    qv::HRESULT SetupSlideShow(const QString& bstrPath, std::uint32_t* dwResult) override;
    qv::HRESULT StartSlideShow(const QString& bstrPath, std::uint32_t* dwResult) override;
};

qv::HRESULT createSimpleSlideShow(const qv::Guid& iid, void** object);

}  // namespace qvshowbasic
