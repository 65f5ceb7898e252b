#pragma once

#include <optional>

#include <QString>

#include "imaging/Color.h"

class QWidget;

namespace qv {

struct FontChoice {
    QString face;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font and colour dialogs of the suite's dialog components, created by
// ProgID for each use. A component that is not installed is reported with a
// message and the choice counts as cancelled. Tests put a stand-in in place
// with a subclass.
class CChoosers {
public:
    virtual ~CChoosers() = default;
    // Nothing when cancelled or unavailable.
    virtual std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& preset);
    virtual std::optional<COLORREF> ChooseColor(QWidget* owner, COLORREF preset);
};

}  // namespace qv
