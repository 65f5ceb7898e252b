#pragma once

#include <QString>

#include "interfaces/IQVVideoPlayer.h"
#include "platform/ComObject.h"

namespace qvvideoplayer {

// The least stand-in of the suite's outside video player: a window with the
// title above the video, the video on Qt Multimedia, and play and close buttons.
class VideoPlayer final : public qv::ComObject<VideoPlayer, IQVVideoPlayer> {
public:
    qv::HRESULT SetModal(std::uint32_t bModal) override;
    qv::HRESULT SetTitle(const QString& bstrTitle) override;
    qv::HRESULT SetCaption(const QString& bstrCaption) override;
    qv::HRESULT SetVideoFile(const QString& bstrFile) override;
    qv::HRESULT Play() override;

private:
    bool modal_ = false;
    QString title_;
    QString caption_;
    QString file_;
};

qv::HRESULT createVideoPlayer(const qv::Guid& iid, void** object);

}  // namespace qvvideoplayer
