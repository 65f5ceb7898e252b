/*
 * Maps the command numbers of the tip menus to a category and an entry, and these to a menu text,
 * a library name and a page file. split() comes first for a raw command; its two results are then
 * the arguments for text(), library() and page(). Categories and entries count from 1, while the
 * two constant tables behind them count from 0. Numbers out of range give false or an empty
 * string, so no table is read outside its bounds.
 */
#include "TipMenus.h"

#include <array>

#include <QCoreApplication>

namespace qvbrowser {
namespace {

// One row per category, one column per entry, in the same order as kPages: a text moved here needs
// its page moved there too. The macro only marks the texts for translation; text() translates them
// on each call, under the same context name.
const std::array<std::array<const char*, 5>, 9> kTexts = {{
    {QT_TRANSLATE_NOOP("TipMenus", "Rund um das Internet"),
     QT_TRANSLATE_NOOP("TipMenus", "Unsere Top-Tipps"),
     QT_TRANSLATE_NOOP("TipMenus", "Geld sparen"), QT_TRANSLATE_NOOP("TipMenus", "Ihr Fototresor"),
     QT_TRANSLATE_NOOP("TipMenus", "Multimedia")},
    {QT_TRANSLATE_NOOP("TipMenus", "Treiber"), QT_TRANSLATE_NOOP("TipMenus", "Freeware/Shareware"),
     QT_TRANSLATE_NOOP("TipMenus", "Softwareupdates"),
     QT_TRANSLATE_NOOP("TipMenus", "Computerzubehör"),
     QT_TRANSLATE_NOOP("TipMenus", "Internetbrowser")},
    {QT_TRANSLATE_NOOP("TipMenus", "Informationen und Wissen"),
     QT_TRANSLATE_NOOP("TipMenus", "Suchmaschinen"),
     QT_TRANSLATE_NOOP("TipMenus", "Spezielle Suchmaschinen"),
     QT_TRANSLATE_NOOP("TipMenus", "Portale"), QT_TRANSLATE_NOOP("TipMenus", "Nachrichten")},
    {QT_TRANSLATE_NOOP("TipMenus", "Verschiedenes"), QT_TRANSLATE_NOOP("TipMenus", "Fotomarkt"),
     QT_TRANSLATE_NOOP("TipMenus", "Bilderarchive"),
     QT_TRANSLATE_NOOP("TipMenus", "Bilderagenturen"),
     QT_TRANSLATE_NOOP("TipMenus", "Online Bildentwickler")},
    {QT_TRANSLATE_NOOP("TipMenus", "Einkaufsführer"),
     QT_TRANSLATE_NOOP("TipMenus", "Internet Kaufhäuser"),
     QT_TRANSLATE_NOOP("TipMenus", "Auktionen im Internet"),
     QT_TRANSLATE_NOOP("TipMenus", "Geschenke & Überraschungen"),
     QT_TRANSLATE_NOOP("TipMenus", "Schnäppchen")},
    {QT_TRANSLATE_NOOP("TipMenus", "Witze & Spiele"), QT_TRANSLATE_NOOP("TipMenus", "Film"),
     QT_TRANSLATE_NOOP("TipMenus", "Musik"), QT_TRANSLATE_NOOP("TipMenus", "Chat"),
     QT_TRANSLATE_NOOP("TipMenus", "Hobby")},
    {QT_TRANSLATE_NOOP("TipMenus", "Allgemeines"),
     QT_TRANSLATE_NOOP("TipMenus", "EMail & Provider"), QT_TRANSLATE_NOOP("TipMenus", "Foren"),
     QT_TRANSLATE_NOOP("TipMenus", "Chat"), QT_TRANSLATE_NOOP("TipMenus", "Software")},
    {QT_TRANSLATE_NOOP("TipMenus", "Allgemeines"), QT_TRANSLATE_NOOP("TipMenus", "Banken"),
     QT_TRANSLATE_NOOP("TipMenus", "Börse"), QT_TRANSLATE_NOOP("TipMenus", "Versicherungen"),
     QT_TRANSLATE_NOOP("TipMenus", "Steuern & Rente")},
    {QT_TRANSLATE_NOOP("TipMenus", "Infos & Allgemeines"),
     QT_TRANSLATE_NOOP("TipMenus", "Reisebüros Online"),
     QT_TRANSLATE_NOOP("TipMenus", "Hotels & Apartments"), QT_TRANSLATE_NOOP("TipMenus", "Flüge"),
     QT_TRANSLATE_NOOP("TipMenus", "Freizeitgestaltung")},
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

// The limits 9 and 5 are the sizes of both tables and have to change along with them.
bool valid(int category, int entry) {
    return category >= 1 && category <= 9 && entry >= 1 && entry <= 5;
}

}  // namespace

// Both pointers must be valid; they are written only when the result is true.
bool TipMenus::split(int command, int* category, int* entry) {
    // Each category owns a block of ten numbers, of which the last digits 1 to 5 are used. Command
    // 823 gives 23 / 10 + 1 = 3 and 23 % 10 = 3, the third entry of category 3. The commands run
    // from 801 to 885 with gaps: 806 has entry 6 and 810 entry 0, and both are refused.
    const int c = (command - 800) / 10 + 1;
    const int k = (command - 800) % 10;
    if (command < 801 || !valid(c, k)) return false;
    *category = c;
    *entry = k;
    return true;
}

// Looks the text up in the translators installed at the time of the call and falls back to the
// German source text when none has it.
QString TipMenus::text(int category, int entry) {
    if (!valid(category, entry)) return {};
    return QCoreApplication::translate("TipMenus",
                                       kTexts[std::size_t(category - 1)][std::size_t(entry - 1)]);
}

// Only the category matters here, so entry 1 merely completes the range check. Category 3 gives
// "qvtipp0301".
QString TipMenus::library(int category) {
    if (!valid(category, 1)) return {};
    // The "01" is added separately because arg() reads up to two digits after the percent sign and
    // would take "%101" as place marker 10.
    return QStringLiteral("qvtipp0%1").arg(category) + QStringLiteral("01");
}

// Returns the bare file name without any folder; the names are plain ASCII, so Latin-1 decoding
// keeps them unchanged.
QString TipMenus::page(int category, int entry) {
    if (!valid(category, entry)) return {};
    return QString::fromLatin1(kPages[std::size_t(category - 1)][std::size_t(entry - 1)]);
}

}  // namespace qvbrowser
