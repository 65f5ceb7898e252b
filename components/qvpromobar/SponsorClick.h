#pragma once

#include <cstdint>

#include <QString>
#include <QUrl>

#include "web/SponsorIni.h"

namespace qvpromobar {

using qv::web::SponsorIni;

// What a click on the sponsor picture opens, decided from the sponsor
// settings file: section n holds TYPE (0 page, 1 video, anything else sound),
// DLLNAME (page library, video or sound file) and URL (page in the library).
struct SponsorClick {
    enum class Kind {
        None,      // nothing: clicks switched off, or a name that could leave its folder
        InfoPage,  // page `section` in the information pane
        Address,   // `address` handed to the host's own web view (colour index 8)
        Video,     // `file` in the video player
        Sound,     // `file` played as a sound
    };
    Kind kind = Kind::None;
    std::int32_t section = 0;
    QUrl address;
    QString file;

    // `browserLayout` is colour index 8, whose host shows pages itself.
    static SponsorClick decide(const SponsorIni& ini, std::int32_t section, bool browserLayout,
                               const QString& programDir);
    // True unless ADVCLICK/ACTIVE is "0".
    static bool clicksActive(const SponsorIni& ini);
};

}  // namespace qvpromobar
