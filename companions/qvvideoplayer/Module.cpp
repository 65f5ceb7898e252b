// The library's entry points: class factory and self-registration of the video player.
#include "VideoPlayer.h"
#include "platform/ComponentModule.h"

namespace {

const qv::ComponentClass kClasses[] = {
    {IQVVideoPlayer::kClsid, IQVVideoPlayer::kProgId, IQVVideoPlayer::kIndependentProgId,
     "Video player (stand-in)", "Apartment", &qvvideoplayer::createVideoPlayer},
};

}  // namespace

QV_COMPONENT_EXPORTS(kClasses)
