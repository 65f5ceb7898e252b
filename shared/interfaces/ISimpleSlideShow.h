#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The slideshow of a picture folder (component qvshowbasic, class SimpleSlideShow).
//
// SetupSlideShow shows the settings dialog ("Diashow Einstellungen", object
// name "qvslideshow-settings") and keeps the accepted settings for the life of
// the library; StartSlideShow shows the folder's pictures full screen with
// them. Both return S_OK (E_POINTER for a null out-parameter).
class ISimpleSlideShow : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{C87684C5-DB71-4C80-8528-84C41089FF1E}"};
    static constexpr qv::Guid kClsid{"{F398C919-1947-49B0-AD42-2D1026734B12}"};
    static constexpr const char* kProgId = "Qvshowbasic.SimpleSlideShow.1";
    static constexpr const char* kIndependentProgId = "Qvshowbasic.SimpleSlideShow";
    // Type library QVSHOWBASICLib.
    static constexpr qv::Guid kLibId{"{C2DAB9B0-8D75-4C84-B441-0DE0E46D129B}"};

    static constexpr std::uint32_t kStarted = 1;    // "Start Diashow"
    static constexpr std::uint32_t kCancelled = 2;  // "Abbrechen" or Escape

    // Members in dispatch-id order (1, 2).

    // The settings dialog; dwResult 1 when accepted (settings stored), 2 when
    // cancelled (settings kept). bstrPath is not used.
    virtual qv::HRESULT SetupSlideShow(const QString& bstrPath, std::uint32_t* dwResult) = 0;
    // Runs the show over the folder bstrPath; dwResult is not written.
    virtual qv::HRESULT StartSlideShow(const QString& bstrPath, std::uint32_t* dwResult) = 0;

protected:
    ~ISimpleSlideShow() = default;
};
