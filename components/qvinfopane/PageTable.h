#pragma once

#include <cstdint>

#include <QString>
#include <QUrl>

namespace qvinfopane {

// Where a page of the information pane comes from, by its number.
struct PageSource {
    enum class Kind {
        None,     // nothing is loaded, the view stays empty
        Library,  // `page` of the page library `library` in "htmdat"
        Sponsor,  // a sponsor page: library and page from the sponsor settings
        Local,    // a file below the program folder (`page`, relative)
        Web,      // `url`
    };
    Kind kind = Kind::None;
    QString library;
    QString page;
    QUrl url;

    static PageSource forNumber(std::uint16_t number);
};

// The web addresses of pages 997 to 999.
inline constexpr const char* kFaqAddress = "https://www.lumetrion.example/faq/redirect.php";
inline constexpr const char* kSponsorSiteAddress = "https://www.papierwerk-lindner.example/";
inline constexpr const char* kPhotoServiceAddress = "https://fotoservice.example/register";

}  // namespace qvinfopane
