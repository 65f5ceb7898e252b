/*
 * Builds a message box in code from one of several templates: a strip at the left, an icon beside
 * centred text, optionally a file name, and a row of buttons. The constructor does nearly all the
 * work, filling the layouts first and measuring the text last, because the size depends on
 * everything placed before. Each button closes the dialog with its own number as the result, and
 * the same number forms its object name, by which it can be found again. Closing without a button
 * ends in reject(), which gives 2.
 */
#include "MessageDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "RedStrip.h"
#include "platformui/DialogUnits.h"
#include "platformui/MessageLook.h"

namespace qvnotices {
namespace {

constexpr int kIconPx = 32;

// Least sizes in dialog units, not pixels; the constructor converts them with the dialog's font.
// Templates without a case of their own share 186 by 114.
QSize templateSize(MessageDialog::Template id) {
    switch (id) {
        case MessageDialog::kOk:
        case MessageDialog::kOkSecond:
            return {186, 115};
        case MessageDialog::kYesNoCancelTitle:
            return {248, 114};
        default:
            return {186, 114};
    }
}

// Information leaves the switch and uses the final return, so a value outside the named cases gets
// that icon too.
QStyle::StandardPixmap iconPixmap(MessageDialog::Icon icon) {
    switch (icon) {
        case MessageDialog::Icon::Error:
            return qv::MessageLook::standardPixmap(qv::MessageKind::Error);
        case MessageDialog::Icon::Warning:
            return qv::MessageLook::standardPixmap(qv::MessageKind::Warning);
        case MessageDialog::Icon::Question:
            return qv::MessageLook::standardPixmap(qv::MessageKind::Question);
        case MessageDialog::Icon::Information:
            break;
    }
    return qv::MessageLook::standardPixmap(qv::MessageKind::Information);
}

}  // namespace

MessageDialog::MessageDialog(Template dialogId, std::uint32_t messageId, const QString& text,
                             Icon icon, const QString& fileTitle)
    : QDialog(nullptr, Qt::Dialog), dialogId_(dialogId), icon_(icon) {
    setObjectName(QStringLiteral("qvnotices-%1-%2").arg(int(dialogId)).arg(messageId));
    setWindowTitle(qv::MessageLook::windowTitle(QString()));
    setModal(true);
    // A message closing must never end the program, even when no other window is open yet.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeRedStrip(this));

    // Has no parent at first; addLayout below hands it to the root layout, which then owns it. The
    // widgets belong to the dialog.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 14, 12, 10);
    body->setSpacing(10);
    root->addLayout(body, 1);

    auto* message = new QHBoxLayout;
    message->setSpacing(10);
    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("control205"));
    iconLabel->setPixmap(style()->standardIcon(iconPixmap(icon), nullptr, this).pixmap(kIconPx));
    iconLabel->setFixedSize(kIconPx, kIconPx);
    message->addWidget(iconLabel, 0, Qt::AlignTop);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("control204"));
    // "\r\n" and "\n" both break the line; a lone "\r" would show as a box.
    QString shown = text;
    // The pair has to be replaced first. The other way round, "\r\n" would become "\n\n" and show
    // an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    text_->setText(shown);
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    message->addWidget(text_, 1);
    // Keeps the text centred in the dialog rather than in the space beside the icon.
    message->addSpacing(kIconPx);
    body->addLayout(message, 1);

    if (dialogId == kYesNoCancelTitle) {
        // The file's name as text under the question, in bold.
        fileTitle_ = new QLabel(this);
        fileTitle_->setObjectName(QStringLiteral("control214"));
        fileTitle_->setTextFormat(Qt::PlainText);
        fileTitle_->setAlignment(Qt::AlignCenter);
        fileTitle_->setWordWrap(true);
        QFont bold = fileTitle_->font();
        bold.setBold(true);
        fileTitle_->setFont(bold);
        // With kNoFileTitle the label stays empty, and the next line hides it, just as for an
        // empty title, so that it takes no room.
        if (fileTitle != kNoFileTitle) fileTitle_->setText(fileTitle);
        fileTitle_->setVisible(!fileTitle_->text().isEmpty());
        body->addWidget(fileTitle_);
        // The name stays right under the question; the two stand in the middle.
        text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Takes back the stretch of 1 given above. The equal stretches before and after now share
        // the spare height instead of the message row.
        body->setStretchFactor(message, 0);
        body->insertStretch(0, 1);
        body->addStretch(1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    switch (dialogId) {
        case kYesNo:
            addButton(buttons, 1, QCoreApplication::translate("CMessageDialog", "Yes"), true);
            addButton(buttons, 2, QCoreApplication::translate("CMessageDialog", "No"), false);
            break;
        case kOkCancel:
            addButton(buttons, 1, QCoreApplication::translate("CMessageDialog", "OK"), true);
            addButton(buttons, 2, QCoreApplication::translate("CMessageDialog", "Cancel"), false);
            break;
        case kYesNoCancelTitle:
            addButton(buttons, 6, QCoreApplication::translate("CMessageDialog", "Yes"), true);
            addButton(buttons, 7, QCoreApplication::translate("CMessageDialog", "No"), false);
            addButton(buttons, 2, QCoreApplication::translate("CMessageDialog", "Cancel"), false);
            break;
        default:
            addButton(buttons, 1, QCoreApplication::translate("CMessageDialog", "OK"), true);
            break;
    }
    buttons->addStretch(1);
    body->addLayout(buttons);

    // Holds the text as passed in, with any "\r\n" intact, whereas the label shows the normalised
    // form.
    setProperty("qvMessageText", text);
    setProperty("qvDefaultResult", defaultResult());
    setProperty("qvDialogId", int(dialogId));
    setProperty("qvMessageId", messageId);
    setProperty("qvIconType", int(icon));

    // The template's size is the least. A line a little longer than the
    // template's text area widens the dialog (up to half again) rather than
    // breaking; longer texts wrap and make the dialog taller.
    const qv::DialogUnits units(font());
    const QSize least = units.size(templateSize(dialogId).width(), templateSize(dialogId).height());
    const QMargins m = body->contentsMargins();
    // Besides the strip and margins, 2 * (32 + 10) = 84 pixels go off: the icon with its gap, and
    // the same on the right.
    const int templateTextWidth =
        least.width() - qv::DialogStrip::kWidth - m.left() - m.right() - 2 * (kIconPx + 10);
    int longestLine = 0;
    for (const QString& line : shown.split('\n'))
        longestLine = std::max(longestLine, text_->fontMetrics().horizontalAdvance(line) + 2);
    // With a template text width of 300 and a least width of 440, the limit is 300 + 220 = 520: a
    // line of 350 gets 350, one of 900 gets 520 and wraps.
    const int textWidth =
        std::clamp(longestLine, templateTextWidth, templateTextWidth + least.width() / 2);
    text_->setMinimumWidth(textWidth);
    text_->setMinimumHeight(std::max(kIconPx, text_->heightForWidth(textWidth)));
    // Asked for only now, since the hint must include the buttons and the minimum text size set
    // just before.
    const QSize hint = sizeHint();
    resize(std::max(least.width(), hint.width()), std::max(least.height(), hint.height()));
    setMinimumSize(size());
}

MessageDialog::~MessageDialog() = default;

// The id becomes both the result and the object name, so it must be unique within a dialog and
// must not be changed in one place only.
void MessageDialog::addButton(QHBoxLayout* row, int id, const QString& text, bool isDefault) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QStringLiteral("control%1").arg(id));
    b->setDefault(isDefault);
    b->setAutoDefault(true);
    b->setMinimumWidth(qv::DialogUnits(font()).x(50));
    if (isDefault) b->setFocus();
    connect(b, &QPushButton::clicked, this, [this, id] { done(id); });
    row->addWidget(b);
}

// Gives nullptr when the template has no such button, for example 7 outside kYesNoCancelTitle.
QPushButton* MessageDialog::button(int id) const {
    return findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

// Must name the button added with isDefault set: 6 is Yes in kYesNoCancelTitle, 1 is Yes or OK
// elsewhere.
int MessageDialog::defaultResult() const {
    return dialogId_ == kYesNoCancelTitle ? 6 : 1;
}

// Qt calls this for Escape and for closing the window. The result 2 equals No in kYesNo and Cancel
// where there is such a button; a dialog with only OK returns 2 here as well, not 1.
void MessageDialog::reject() {
    done(2);
}

}  // namespace qvnotices
