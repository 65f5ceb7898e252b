#pragma once

#include <QString>

namespace qvbrowser {

// The tip-page menus of the promotion bar's buttons 500 ... 508: button
// 500 + (c - 1) opens the menu of category c, whose entries are the commands
// 800 + 10 (c - 1) + k (k = 1 ... 5).
class TipMenus {
public:
    static constexpr int kFirstButton = 500;
    static constexpr int kLastButton = 508;

    static int command(int category, int entry) { return 800 + 10 * (category - 1) + entry; }
    // Category and entry of a command 801 ... 885, or false.
    static bool split(int command, int* category, int* entry);
    // The menu text of an entry.
    static QString text(int category, int entry);
    // The page library ("qvtipp0101" ...) and page of an entry.
    static QString library(int category);
    static QString page(int category, int entry);
};

}  // namespace qvbrowser
