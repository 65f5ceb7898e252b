/*
 * Lets the user edit a print headline of several lines and keeps it within kMaxLength characters.
 * Each change of the edit runs enforceLimit(), which cuts the excess at once, so the text is
 * already short enough when OK is pressed. The dialog ends through done() with 1 or 2, and the
 * caller then reads headline() from the dialog while it still exists.
 */
#include "PrintTitleDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "RedStrip.h"
#include "platformui/DialogUnits.h"

namespace qvnotices {

PrintTitleDialog::PrintTitleDialog(const QString& initial)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("qvnotices-223"));
    setWindowTitle(QCoreApplication::translate("CPrintTitleDialog", "Enter Print header"));
    setModal(true);
    // A message closing must never end the program, even when no other window is open yet.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QString prompt = QCoreApplication::translate(
        "CPrintTitleDialog", "Bitte geben Sie die Druck-\nüberschrift ein.");

    QVBoxLayout* body = makePromptColumn(this, prompt);

    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QStringLiteral("control210"));
    // Tab would otherwise insert a tab character, and the keyboard could not leave the edit for
    // the buttons.
    edit_->setTabChangesFocus(true);
    // With each "\r\n" turned into "\n", a line break counts as one character towards the limit.
    QString text = initial;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setPlainText(text);
    body->addWidget(edit_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    ok_ = new QPushButton(QCoreApplication::translate("CPrintTitleDialog", "OK"), this);
    ok_->setObjectName(QStringLiteral("control1"));
    // With auto-default off on both buttons the dialog has no default button, so Enter is left to
    // the edit.
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(QCoreApplication::translate("CPrintTitleDialog", "Cancel"), this);
    cancel_->setObjectName(QStringLiteral("control2"));
    cancel_->setAutoDefault(false);
    const int buttonWidth = qv::DialogUnits(font()).x(40);
    for (QPushButton* b : {ok_, cancel_}) {
        b->setMinimumWidth(buttonWidth);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &PrintTitleDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &PrintTitleDialog::reject);
    connect(edit_, &QPlainTextEdit::textChanged, this, &PrintTitleDialog::enforceLimit);
    // The initial text was set before the signal was connected, so it is checked here. The cursor
    // then still stands at 0, which leads to the branch that keeps the first 255 characters.
    enforceLimit();
    edit_->moveCursor(QTextCursor::End);
    edit_->setFocus();

    setProperty("qvMessageText", prompt);
    setProperty("qvDefaultResult", 1);
    setProperty("qvDialogId", kDialogId);

    const QSize least = qv::DialogUnits(font()).size(137, 114);
    const QSize hint = sizeHint();
    resize(std::max(least.width(), hint.width()), std::max(least.height(), hint.height()));
}

PrintTitleDialog::~PrintTitleDialog() = default;

QString PrintTitleDialog::headline() const {
    return edit_->toPlainText().left(kMaxLength);
}

// The edit takes no more than kMaxLength characters: what goes beyond, typed
// or pasted, is cut off where the cursor is.
void PrintTitleDialog::enforceLimit() {
    // Cutting the text emits textChanged again from inside this method; the flag makes that nested
    // call return at once.
    if (limiting_) return;
    const QString text = edit_->toPlainText();
    if (text.size() <= kMaxLength) return;
    limiting_ = true;
    QTextCursor cursor = edit_->textCursor();
    // Example: 10 characters pasted at position 100 of a text of 250 give 260, so the excess is 5
    // and the cursor is at 110. Positions 105 to 110 are removed: the end of the paste goes and
    // the text behind it stays.
    const int excess = int(text.size()) - kMaxLength;
    const int end = cursor.position();
    const int start = std::max(0, end - excess);
    if (end - start == excess) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        // Fewer characters stand before the cursor than must go, so the end of the whole text is
        // cut instead. The cursor is fetched again because the document was replaced.
        edit_->setPlainText(text.left(kMaxLength));
        cursor = edit_->textCursor();
        cursor.movePosition(QTextCursor::End);
    }
    // textCursor() returns a copy, so the edit's own cursor moves only when it is set back.
    edit_->setTextCursor(cursor);
    limiting_ = false;
}

void PrintTitleDialog::accept() {
    done(1);
}

void PrintTitleDialog::reject() {
    done(2);
}

}  // namespace qvnotices
