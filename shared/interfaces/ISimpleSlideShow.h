#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The slideshow (component qvshowbasic, class SimpleSlideShow): every picture
// of one folder, full screen, one after the other. The main program's picture
// file dialog calls it from its "slideshow" button.
//
// Members are in the interface's table order (dispatch identifiers 1 and 2);
// both return S_OK.
class ISimpleSlideShow : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{C87684C5-DB71-4C80-8528-84C41089FF1E}"};
    static constexpr qv::Guid kClsid{"{F398C919-1947-49B0-AD42-2D1026734B12}"};
    static constexpr const char* kProgId = "Qvshowbasic.SimpleSlideShow.1";
    static constexpr const char* kIndependentProgId = "Qvshowbasic.SimpleSlideShow";

    // Results of SetupSlideShow.
    static constexpr std::uint32_t kStart = 1;
    static constexpr std::uint32_t kCancelled = 2;

    // 1: the settings dialog, modal; dwResult 1 ("Start Diashow") or 2 (cancel).
    // The path is not used.
    virtual qv::HRESULT SetupSlideShow(const QString& bstrPath, std::uint32_t* dwResult) = 0;
    // 2: runs the show over the folder with the stored settings; dwResult is not written.
    virtual qv::HRESULT StartSlideShow(const QString& bstrPath, std::uint32_t* dwResult) = 0;

protected:
    ~ISimpleSlideShow() = default;
};
