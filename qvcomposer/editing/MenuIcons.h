#pragma once

#include <QIcon>
#include <QPixmap>

namespace qv {

// The 16 x 16 pictures of the page's context menus and the editing buttons,
// drawn by the program.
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
        Paste,
        NewText,
        Font,
        Colour,
        Picture,
        Undo,
        Redo,
        Field  // «»: a field of the address list
    };
    // Drawn at 16 and 32 pixels, so bar buttons show them sharp too.
    static QIcon Icon(Kind kind);

private:
    static QPixmap Draw(Kind kind, int size);
};

}  // namespace qv
