#pragma once

#include <QIcon>

// The pictures of the output commands' buttons, in the round badge style of
// the wizard's bar buttons.
class COutputIcons {
public:
    static QIcon SaveAsImage();
    static QIcon SendMail();
    static QIcon StartPrinting();
    static QIcon AdjustPrinter();
    static QIcon CalibratePrinter();
};
