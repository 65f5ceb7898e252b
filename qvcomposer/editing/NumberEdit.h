#pragma once

#include <QLineEdit>

namespace qv {

// A number field that takes only what makes a decimal number: digits and
// Backspace; a comma is typed as the decimal point, and a point only while the
// text has none; a minus sign (where allowed) goes in front of the text.
// Keys that are not characters (arrows, Tab, Enter, shortcuts) work as usual.
class CNumberEdit : public QLineEdit {
public:
    explicit CNumberEdit(QWidget* parent = nullptr);

    // Start points and angles may be negative; sizes may not.
    void SetAllowMinus(bool allow) { allowMinus_ = allow; }
    bool AllowsMinus() const { return allowMinus_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InsertPoint();
    void InsertMinus();

    bool allowMinus_ = false;
};

}  // namespace qv
