/*
 * Filters key presses before they reach the line edit, so that typing builds a decimal number.
 * keyPressEvent sorts each key and leaves the point and the minus sign to helpers that look at the
 * whole text.
 */
#include "editing/NumberEdit.h"

#include <QKeyEvent>

namespace qv {

CNumberEdit::CNumberEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

void CNumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.at(0);
    // isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9.
    if (c.isDigit() && c.unicode() < 128) {
        QLineEdit::keyPressEvent(event);
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        InsertPoint();
    } else if (c == QLatin1Char('-')) {
        InsertMinus();
    }
    event->accept();  // every other character is ignored
}

void CNumberEdit::InsertPoint() {
    if (text().contains(QLatin1Char('.'))) return;
    const QString before = text();
    const int caret = cursorPosition();
    insert(QStringLiteral("."));
    // "-." is no start of a number: the text before the key comes back.
    if (text().contains(QStringLiteral("-."))) {
        // With the caret behind the minus of "-5" the insert gives "-.5", so "-5" and the old
        // caret return.
        setText(before);
        setCursorPosition(caret);
    }
}

void CNumberEdit::InsertMinus() {
    if (!allowMinus_) return;
    if (text().isEmpty()) {
        insert(QStringLiteral("-"));
    } else if (!text().contains(QLatin1Char('-'))) {
        // setText moves the caret to the end. One more than the old position keeps it beside the
        // same digit: 2 in "125" becomes 3 in "-125".
        const int caret = cursorPosition();
        setText(QLatin1Char('-') + text());
        setCursorPosition(caret + 1);
    }
}

}  // namespace qv
