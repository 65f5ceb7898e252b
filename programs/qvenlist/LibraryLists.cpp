/*
 * Supplies one fixed list of library names for both directions; the reverse order for removal
 * comes from EnlistRunner walking it backwards, not from this code. The first slot must stay the
 * run-time entry, because EnlistRunner skips whatever stands there, so a new library goes after
 * it.
 */
#include "LibraryLists.h"

namespace {

// The suite's in-process component libraries, 15 entries with the run-time entry first.
QStringList componentLibraries() {
    return {
        QStringLiteral("atl.dll"),          QStringLiteral("qvsettings.so"),
        QStringLiteral("qvnotices.so"),     QStringLiteral("qvpress.so"),
        QStringLiteral("qvhandles.so"),     QStringLiteral("qvlayoutaid.so"),
        QStringLiteral("qvproductpick.so"), QStringLiteral("qvflood.so"),
        QStringLiteral("qvborderer.so"),    QStringLiteral("qvpickers.so"),
        QStringLiteral("qvhues.so"),        QStringLiteral("qvpromoimages.so"),
        QStringLiteral("qvinfopane.so"),    QStringLiteral("qvpromobar.so"),
        QStringLiteral("qvshowbasic.so"),
    };
}

}  // namespace

QStringList LibraryLists::registration() {
    return componentLibraries();
}
QStringList LibraryLists::removal() {
    return componentLibraries();
}
