#include "TipMenus.h"

#include <array>

namespace qvbrowser {
namespace {

const std::array<std::array<const char*, 5>, 9> kTexts = {{
    {"Rund um das Internet", "Unsere Top-Tipps", "Geld sparen", "Ihr Fototresor", "Multimedia"},
    {"Treiber", "Freeware/Shareware", "Softwareupdates", "Computerzubehör", "Internetbrowser"},
    {"Informationen und Wissen", "Suchmaschinen", "Spezielle Suchmaschinen", "Portale",
     "Nachrichten"},
    {"Verschiedenes", "Fotomarkt", "Bilderarchive", "Bilderagenturen", "Online Bildentwickler"},
    {"Einkaufsführer", "Internet Kaufhäuser", "Auktionen im Internet", "Geschenke & Überraschungen",
     "Schnäppchen"},
    {"Witze & Spiele", "Film", "Musik", "Chat", "Hobby"},
    {"Allgemeines", "EMail & Provider", "Foren", "Chat", "Software"},
    {"Allgemeines", "Banken", "Börse", "Versicherungen", "Steuern & Rente"},
    {"Infos & Allgemeines", "Reisebüros Online", "Hotels & Apartments", "Flüge",
     "Freizeitgestaltung"},
}};

// The pages the entries open (in category 3 the third entry opens the special
// search engines and the fourth the portals, as the menu texts say).
const std::array<std::array<const char*, 5>, 9> kPages = {{
    {"dasmuessensiewissen_rundumsinternet.htm", "dasmuessensiewissen_unseretoptipps.htm",
     "dasmuessensiewissen_sosparensiebaresgeld.htm", "dasmuessensiewissen_bilder.htm",
     "dasmuessensiewissen_multimedia.htm"},
    {"dassolltensiehaben_treiber.htm", "dassolltensiehaben_freewareshareware.htm",
     "dassolltensiehaben_softwareupdates.htm", "dassolltensiehaben_computerzubehoer.htm",
     "dassolltensiehaben_internetbrowser.htm"},
    {"suchen_informationenundwissen.htm", "suchen_suchmaschinen.htm",
     "suchen_spezialsuchmaschinen.htm", "suchen_portale.htm", "suchen_nachrichten.htm"},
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

bool valid(int category, int entry) {
    return category >= 1 && category <= 9 && entry >= 1 && entry <= 5;
}

}  // namespace

bool TipMenus::split(int command, int* category, int* entry) {
    const int c = (command - 800) / 10 + 1;
    const int k = (command - 800) % 10;
    if (command < 801 || !valid(c, k)) return false;
    *category = c;
    *entry = k;
    return true;
}

QString TipMenus::text(int category, int entry) {
    if (!valid(category, entry)) return {};
    return QString::fromUtf8(kTexts[std::size_t(category - 1)][std::size_t(entry - 1)]);
}

QString TipMenus::library(int category) {
    if (!valid(category, 1)) return {};
    return QStringLiteral("qvtipp0%1").arg(category) + QStringLiteral("01");
}

QString TipMenus::page(int category, int entry) {
    if (!valid(category, entry)) return {};
    return QString::fromLatin1(kPages[std::size_t(category - 1)][std::size_t(entry - 1)]);
}

}  // namespace qvbrowser
