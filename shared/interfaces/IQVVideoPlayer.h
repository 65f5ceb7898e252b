#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The video player the promotion bar plays sponsor videos with. It is an
// outside component of the suite; companions/qvvideoplayer is our stand-in (a
// player window on Qt Multimedia). The bar creates it by class identifier,
// sets the flag, title, caption and file in this order, then calls Play.
class IQVVideoPlayer : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{CCEE4562-74E7-45F9-B35F-F1D88A80F287}"};
    static constexpr qv::Guid kClsid{"{74756AE6-7279-4742-8CED-C9C19B350127}"};
    static constexpr const char* kProgId = "QVVideoPlayer.Player.1";
    static constexpr const char* kIndependentProgId = "QVVideoPlayer.Player";

    // 1: 1 plays in a modal window (Play returns when it is closed), 0 without waiting.
    virtual qv::HRESULT SetModal(std::uint32_t bModal) = 0;
    // 2: title shown above the video.
    virtual qv::HRESULT SetTitle(const QString& bstrTitle) = 0;
    // 3: caption of the player window.
    virtual qv::HRESULT SetCaption(const QString& bstrCaption) = 0;
    // 4: the video file.
    virtual qv::HRESULT SetVideoFile(const QString& bstrFile) = 0;
    // 5: shows the window and starts the video; E_FAIL (nothing shown) when the
    // file does not exist.
    virtual qv::HRESULT Play() = 0;

protected:
    ~IQVVideoPlayer() = default;
};
