/*
 * Builds a QMessageBox whose icon, window title and plain text are set in the constructor, with a
 * red strip as a child widget down its left edge. The left contents margin keeps the box's own
 * layout off the strip. No layout manages the strip itself, so resizeEvent() gives it the full new
 * height after the base class has handled the event.
 */
#include "platformui/SuiteMessageBox.h"

#include <QResizeEvent>

#include "platformui/DialogStrip.h"

namespace qv {
namespace {

QMessageBox::Icon boxIcon(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Question:
            return QMessageBox::Question;
        case MessageKind::Information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

SuiteMessageBox::SuiteMessageBox(MessageKind kind, const QString& caption, const QString& text,
                                 QWidget* owner)
    : QMessageBox(boxIcon(kind), MessageLook::windowTitle(caption), text, QMessageBox::NoButton,
                  owner),
      kind_(kind) {
    // With plain text, characters such as "<" in a message appear as written instead of being read
    // as markup.
    setTextFormat(Qt::PlainText);
    setProperty("qvMessageCaption", caption);
    // The box's own layout keeps to the contents rectangle, right of the strip.
    setContentsMargins(DialogStrip::kWidth, 0, 0, 0);
    strip_ = new DialogStrip(QColor(255, 0, 0), this);
    strip_->setObjectName(QStringLiteral("qvDialogStrip"));
    strip_->setAccessibleName(QString());
    strip_->setGeometry(0, 0, DialogStrip::kWidth, height());
}

void SuiteMessageBox::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    strip_->setGeometry(0, 0, DialogStrip::kWidth, event->size().height());
}

}  // namespace qv
