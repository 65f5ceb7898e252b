#pragma once

#include <array>

namespace qvpromocontent {

// One tip page of the suite's tip libraries: its file name inside the library,
// its title and a few tips of our own.
struct TipPage {
    const char* file;
    const char* title;
    std::array<const char*, 3> tips;
};

struct TipCategory {
    const char* library;  // "qvtipp0101" ...
    const char* title;
    const char* intro;
    std::array<TipPage, 5> pages;
};

extern const std::array<TipCategory, 9> kTipCategories;

}  // namespace qvpromocontent
