#pragma once

#include <QStringList>

// The libraries the registration program works through: the registration
// list (worked first to last) and the removal list (worked last to first).
// Entry 1 of both is the platform run-time library.
class LibraryLists {
public:
    static QStringList registration();
    static QStringList removal();
};
