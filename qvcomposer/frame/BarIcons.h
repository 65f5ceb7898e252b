#pragma once

#include <QIcon>

// The pictures of the wizard's bars, drawn by the program itself so that
// they scale with the screen and need no picture files.
class CBarIcons {
public:
    static QIcon Back();
    static QIcon Continue();
    static QIcon Exit();
    // Step 5: a design file, with an arrow into it (save) or a pen (save as).
    static QIcon SaveDesign();
    static QIcon SaveDesignAs();
    // The header's emblem: a folded card with a pen.
    static QPixmap Emblem(int size);
};
