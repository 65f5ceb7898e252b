/*
 * Maps a page number to the place its page comes from, without touching the disk. Fixed numbers
 * are tried first, then the sponsor ranges, and last the tip pages, whose number is split into
 * category and page. Numbers that match none of these give an empty source of kind None.
 */
#include "PageTable.h"

#include <array>

namespace qvinfopane {
namespace {

// Pages 1 ... 5 of tip categories 1 ... 9 (libraries qvtipp0101 ... qvtipp0901).
const std::array<std::array<const char*, 5>, 9> kTipPages = {{
    {"dasmuessensiewissen_rundumsinternet.htm", "dasmuessensiewissen_unseretoptipps.htm",
     "dasmuessensiewissen_sosparensiebaresgeld.htm", "dasmuessensiewissen_bilder.htm",
     "dasmuessensiewissen_multimedia.htm"},
    {"dassolltensiehaben_treiber.htm", "dassolltensiehaben_freewareshareware.htm",
     "dassolltensiehaben_softwareupdates.htm", "dassolltensiehaben_computerzubehoer.htm",
     "dassolltensiehaben_internetbrowser.htm"},
    {"suchen_informationenundwissen.htm", "suchen_suchmaschinen.htm", "suchen_portale.htm",
     "suchen_spezialsuchmaschinen.htm", "suchen_nachrichten.htm"},
    {"bilderwelt_verschiedenes.htm", "bilderwelt_fotomarkt.htm", "bilderwelt_bildarchive.htm",
     "bilderwelt_speziellebildergalerien.htm", "bilderwelt_onlineentwickler.htm"},
    {"shopping_einkaufsfuehrer.htm", "shopping_internetkaufhaeuser.htm",
     "shopping_auktionshaeuser.htm", "shopping_geschenke.htm", "shopping_schnaeppchen.htm"},
    {"unterhaltung_witze.htm", "unterhaltung_film.htm", "unterhaltung_musik.htm",
     "unterhaltung_chat.htm", "unterhaltung_hobby.htm"},
    {"kommunikation_allgemein.htm", "kommunikation_emailundprovider.htm", "kommunikation_foren.htm",
     "kommunikation_chat.htm", "kommunikation_software.htm"},
    {"finanzen_allgemein.htm", "finanzen_banken.htm", "finanzen_boerse.htm",
     "finanzen_versicherungen.htm", "finanzen_steuernundrente.htm"},
    {"reisen_informationenundallgemeines.htm", "reisen_onlinereisebueros.htm",
     "reisen_hotelsundapartments.htm", "reisen_fluege.htm", "reisen_freizeitgestaltung.htm"},
}};

// The three helpers each fill just the fields their kind uses and leave the others empty.
PageSource inLibrary(const char* name, const char* page) {
    return {PageSource::Kind::Library, QString::fromLatin1(name), QString::fromLatin1(page), {}};
}

PageSource local(const char* relative) {
    return {PageSource::Kind::Local, {}, QString::fromLatin1(relative), {}};
}

PageSource web(const char* address) {
    return {PageSource::Kind::Web, {}, {}, QUrl(QString::fromLatin1(address))};
}

}  // namespace

// The groups do not overlap: sponsor numbers start at 1001, which divided by 100 gives 10, beyond
// the last tip category.
PageSource PageSource::forNumber(std::uint16_t number) {
    switch (number) {
        case 0:
            return inLibrary("veveroru.dll", "tirvan.htm");
        case 1:
            return inLibrary("qvabc.dll", "index.htm");
        case 2:
            return local("htmdat/partner.html");
        case 3:
            return local("htmdat/Sponsoren.html");
        case 6:
            return inLibrary("qv10tipps.dll", "index.htm");
        case 997:
            return web(kFaqAddress);
        case 998:
            return web(kSponsorSiteAddress);
        case 999:
            return web(kPhotoServiceAddress);
        default:
            break;
    }
    // A sponsor source carries no names. HtmlCtrl::addressFor reads library and page from the
    // sponsor settings, using the number as the key.
    if ((number >= 1001 && number <= 1015) || (number >= 1097 && number <= 1099))
        return {Kind::Sponsor, {}, {}, {}};
    // For 304, c is 3 and k is 4: the library is qvtipp0301.dll and the page kTipPages[2][3],
    // suchen_spezialsuchmaschinen.htm.
    const int c = number / 100;
    const int k = number % 100;
    // These limits also keep the table indexes in range. 100 and 106 fail on k, being 0 and 6, and
    // 1000 fails on c.
    if (c >= 1 && c <= 9 && k >= 1 && k <= 5)
        return {Kind::Library,
                QStringLiteral("qvtipp0") + QString::number(c) + QStringLiteral("01.dll"),
                QString::fromLatin1(kTipPages[std::size_t(c - 1)][std::size_t(k - 1)]),
                {}};
    return {};
}

}  // namespace qvinfopane
