#pragma once

#include <QIcon>

namespace qv {

// The 16 x 16 pictures of the page's context menus, drawn by the program.
class CMenuIcons {
public:
    enum Kind {
        Rotate,
        MirrorH,
        MirrorV,
        AlignLeft,
        AlignCentre,
        AlignRight,
        Edit,
        Delete,
        Properties,
        ToBack,
        ToFront,
        Copy,
        Paste
    };
    static QIcon Icon(Kind kind);
};

}  // namespace qv
