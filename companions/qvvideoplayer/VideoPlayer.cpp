#include "VideoPlayer.h"

#include <QFileInfo>

#include "PlayerWindow.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"

namespace qvvideoplayer {

qv::HRESULT VideoPlayer::SetModal(std::uint32_t bModal) {
    modal_ = bModal != 0;
    return qv::S_OK;
}

qv::HRESULT VideoPlayer::SetTitle(const QString& bstrTitle) {
    title_ = bstrTitle;
    return qv::S_OK;
}

qv::HRESULT VideoPlayer::SetCaption(const QString& bstrCaption) {
    caption_ = bstrCaption;
    return qv::S_OK;
}

qv::HRESULT VideoPlayer::SetVideoFile(const QString& bstrFile) {
    file_ = bstrFile;
    return qv::S_OK;
}

qv::HRESULT VideoPlayer::Play() {
    if (!QFileInfo(file_).isFile()) return qv::E_FAIL;
    qv::Language::install();  // the host's catalogue, or ours when the host has none
    // Debian's Qt Multimedia plays through FFmpeg; its GStreamer plug-ins for
    // AVI are not part of the suite's packages.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (modal_) {
        PlayerWindow window(caption_, title_, file_);
        window.start();
        qv::MessageLayer::runModal(window);
    } else {
        auto* window = new PlayerWindow(caption_, title_, file_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->start();
    }
    return qv::S_OK;
}

qv::HRESULT createVideoPlayer(const qv::Guid& iid, void** object) {
    return VideoPlayer::createInstance(iid, object);
}

}  // namespace qvvideoplayer
