/*
 * Translates a numeric Windows locale identifier into a QLocale by looking it up in a fixed table.
 * A match builds the locale from the language and territory of its row, and an identifier outside
 * the table gives an empty optional. Nothing is cached or changed, so calls can come in any order.
 */
#include "WindowsLocale.h"

#include <array>

namespace {

// One row of the table. The identifier carries the language in its low ten bits and the regional
// variant above them: 1031 is 1 * 1024 + 7 and 2055 is 2 * 1024 + 7, both German. The code doesn't
// split it and compares the whole number.
struct LcidEntry {
    std::int32_t lcid;
    QLocale::Language language;
    QLocale::Territory territory;
};

// The locales the suite's installations were sold with, and their neighbours.
constexpr std::array kLocales{
    LcidEntry{1031, QLocale::German, QLocale::Germany},
    LcidEntry{2055, QLocale::German, QLocale::Switzerland},
    LcidEntry{3079, QLocale::German, QLocale::Austria},
    LcidEntry{4103, QLocale::German, QLocale::Luxembourg},
    LcidEntry{5127, QLocale::German, QLocale::Liechtenstein},
    LcidEntry{1033, QLocale::English, QLocale::UnitedStates},
    LcidEntry{2057, QLocale::English, QLocale::UnitedKingdom},
    LcidEntry{3081, QLocale::English, QLocale::Australia},
    LcidEntry{4105, QLocale::English, QLocale::Canada},
    LcidEntry{6153, QLocale::English, QLocale::Ireland},
    LcidEntry{1036, QLocale::French, QLocale::France},
    LcidEntry{2060, QLocale::French, QLocale::Belgium},
    LcidEntry{3084, QLocale::French, QLocale::Canada},
    LcidEntry{4108, QLocale::French, QLocale::Switzerland},
    LcidEntry{1040, QLocale::Italian, QLocale::Italy},
    LcidEntry{2064, QLocale::Italian, QLocale::Switzerland},
    LcidEntry{1034, QLocale::Spanish, QLocale::Spain},
    LcidEntry{3082, QLocale::Spanish, QLocale::Spain},
    LcidEntry{2058, QLocale::Spanish, QLocale::Mexico},
    LcidEntry{1043, QLocale::Dutch, QLocale::Netherlands},
    LcidEntry{2067, QLocale::Dutch, QLocale::Belgium},
    LcidEntry{1030, QLocale::Danish, QLocale::Denmark},
    LcidEntry{1035, QLocale::Finnish, QLocale::Finland},
    LcidEntry{1044, QLocale::NorwegianBokmal, QLocale::Norway},
    LcidEntry{1053, QLocale::Swedish, QLocale::Sweden},
    LcidEntry{1045, QLocale::Polish, QLocale::Poland},
    LcidEntry{1029, QLocale::Czech, QLocale::CzechRepublic},
    LcidEntry{1038, QLocale::Hungarian, QLocale::Hungary},
    LcidEntry{1049, QLocale::Russian, QLocale::Russia},
    LcidEntry{1032, QLocale::Greek, QLocale::Greece},
    LcidEntry{1055, QLocale::Turkish, QLocale::Turkey},
    LcidEntry{2070, QLocale::Portuguese, QLocale::Portugal},
    LcidEntry{1046, QLocale::Portuguese, QLocale::Brazil},
    LcidEntry{1041, QLocale::Japanese, QLocale::Japan},
    LcidEntry{1042, QLocale::Korean, QLocale::SouthKorea},
    LcidEntry{2052, QLocale::Chinese, QLocale::China},
    LcidEntry{1028, QLocale::Chinese, QLocale::Taiwan},
};

}  // namespace

// There is no fallback to the bare language: 7177, English in South Africa, yields nullopt
// although other English rows exist. The identifiers in the table are distinct, so the order of
// rows has no effect. Two of them, 1034 and 3082, give the same locale, so the mapping can't be
// reversed.
std::optional<QLocale> CWindowsLocale::FromLcid(std::int32_t lcid) {
    for (const LcidEntry& e : kLocales)
        if (e.lcid == lcid) return QLocale(e.language, e.territory);
    return std::nullopt;
}
