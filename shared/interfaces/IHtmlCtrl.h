#pragma once

#include <cstdint>

#include "platform/Unknown.h"

// The HTML information pane (component qvinfopane, class HtmlCtrl): shows an
// information page chosen by number in a full-screen dialog with a web view.
// Pages come from the page libraries in the program folder's "htmdat" folder
// (Qt resource files, opened as "qrc:" addresses), from local files there, or
// from web addresses. A link to "app:ok" (any case) closes the pane.
class IHtmlCtrl : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{73B9E32F-4851-11D4-A46E-000021C33CCE}"};
    // The class HtmlCtrl that implements this interface.
    static constexpr qv::Guid kClsid{"{73B9E330-4851-11D4-A46E-000021C33CCE}"};
    static constexpr const char* kProgId = "QVInfoPane.HtmlCtrl.1";
    static constexpr const char* kIndependentProgId = "QVInfoPane.HtmlCtrl";
    // Type library QVINFOPANELib.
    static constexpr qv::Guid kLibId{"{73B9E322-4851-11D4-A46E-000021C33CCE}"};

    // 1: shows page number (DisplayID & 0xFFFF) modally and returns when the
    // pane closes. DisplayMode is not used.
    virtual qv::HRESULT DisplayHtml(std::uint32_t DisplayID, std::uint32_t DisplayMode) = 0;

protected:
    ~IHtmlCtrl() = default;
};
