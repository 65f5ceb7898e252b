/*
 * Shows a fixed message with an OK button, chosen by a type number. dialogId() turns the type into
 * a dialog number, and both isNoticeType() and text() build on it, so the mapping is kept in one
 * place.
 */
#include "NoticeDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

namespace qvpickers {

bool NoticeDialog::isNoticeType(std::uint32_t type) {
    return dialogId(type) != 0;
}

// Returns 0 for a type that has no notice, which is what isNoticeType() tests; 0 must therefore
// not be used as a dialog number.
int NoticeDialog::dialogId(std::uint32_t type) {
    switch (type) {
        case 8:
            return 206;
        case 9:
            return 204;
        case 10:
            return 209;
        case 12:
            return 210;
        case 13:
            return 211;
        default:
            return 0;
    }
}

QString NoticeDialog::text(std::uint32_t type) {
    // Switches on the dialog number, not the type: type 8 becomes 206 and asks for a selection.
    // 211 has no case of its own and uses the default, as would an unknown type, so a new notice
    // needs an entry here as well as in dialogId().
    switch (dialogId(type)) {
        case 206:
            return QCoreApplication::translate(
                "CNoticeDialog", "Please select the part of the picture with the mouse first.");
        case 204:
            return QCoreApplication::translate(
                "CNoticeDialog", "This function needs a picture.\nPlease load a picture first.");
        case 209:
            return QCoreApplication::translate("CNoticeDialog",
                                               "The changes have been applied to the picture.");
        case 210:
            return QCoreApplication::translate("CNoticeDialog",
                                               "The picture is too small for this function.");
        default:
            return QCoreApplication::translate("CNoticeDialog", "The picture has been saved.");
    }
}

// Expects a type that isNoticeType() accepts; another one would be named "qvpickers-0" and show
// the default text.
NoticeDialog::NoticeDialog(std::uint32_t type, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("qvpickers-%1").arg(dialogId(type)));
    setWindowTitle(QStringLiteral("lumetrion"));
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);
    setProperty("qvMessageText", text(type));

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 14, 14, 10);
    body->setSpacing(12);
    root->addLayout(body, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* label = new QLabel(text(type), this);
    label->setObjectName(QStringLiteral("text"));
    // Wrapping lets longer translations grow downwards, while the minimum width keeps the text
    // from becoming a narrow column.
    label->setWordWrap(true);
    label->setMinimumWidth(240);
    row->addWidget(label, 1);
    body->addLayout(row, 1);
    auto* ok = new QPushButton(QCoreApplication::translate("CNoticeDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    ok->setDefault(true);
    ok->setMinimumWidth(80);
    body->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
}

}  // namespace qvpickers
