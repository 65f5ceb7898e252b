/*
 * Turns each call of the component into one modal dialog and hands its result back through the out
 * pointer. The numbered messages share showMessage(), which looks up the text, picks an icon and
 * runs a MessageDialog, or asks the message layer when no widget can be created. The password and
 * headline calls build their own dialogs and have no such substitute. A missing text or an
 * unavailable dialog is reported as a value in the out parameter, with S_OK as the return code;
 * E_POINTER is kept for null out pointers.
 */
#include "QVMessageBox.h"

#include <QApplication>
#include <QThread>

#include "MessageCatalogue.h"
#include "PasswordDialog.h"
#include "PrintTitleDialog.h"
#include "platformui/MessageLayer.h"

namespace qvnotices {
namespace {

// Dialogs need a widget application and its thread. A host without one (a
// command-line tool) still gets the message through the message layer, which
// logs or prints it and answers with the default button.
bool widgetsAvailable() {
    // The cast gives null both when there is no application object and when it is one without
    // widgets. Qt allows widgets only on the application's thread, hence the second test.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

// The template is looked at before the catalogue: an error message shown with OK and Cancel gets
// the question icon, and the same message with OK alone gets the error icon.
MessageDialog::Icon iconFor(MessageDialog::Template dialogId, std::uint32_t id) {
    if (dialogId == MessageDialog::kYesNo || dialogId == MessageDialog::kOkCancel ||
        dialogId == MessageDialog::kYesNoCancelTitle)
        return MessageDialog::Icon::Question;
    switch (MessageCatalogue::kind(id)) {
        case qv::MessageKind::Error:
            return MessageDialog::Icon::Error;
        case qv::MessageKind::Warning:
            return MessageDialog::Icon::Warning;
        default:
            return MessageDialog::Icon::Information;
    }
}

std::uint32_t answerWithoutDialog(MessageDialog::Template dialogId, MessageDialog::Icon icon,
                                  const QString& text) {
    // MB_OK is the starting value, so the two OK templates leave it as it is. The icon flag is
    // added by OR because buttons and icon use separate bits of the style.
    unsigned style = qv::MB_OK;
    switch (dialogId) {
        case MessageDialog::kYesNo:
            style = qv::MB_YESNO;
            break;
        case MessageDialog::kOkCancel:
            style = qv::MB_OKCANCEL;
            break;
        case MessageDialog::kYesNoCancelTitle:
            style = qv::MB_YESNOCANCEL;
            break;
        case MessageDialog::kOk:
        case MessageDialog::kOkSecond:
            break;
    }
    switch (icon) {
        case MessageDialog::Icon::Error:
            style |= qv::MB_ICONERROR;
            break;
        case MessageDialog::Icon::Warning:
            style |= qv::MB_ICONWARNING;
            break;
        case MessageDialog::Icon::Question:
            style |= qv::MB_ICONQUESTION;
            break;
        case MessageDialog::Icon::Information:
            style |= qv::MB_ICONINFORMATION;
            break;
    }
    const int answer =
        qv::MessageLayer::messageBox(nullptr, text, QStringLiteral("qvnotices"), style);
    // The message box answers Yes and No with its own codes, while template 218 numbers these
    // buttons 1 and 2. In the other templates the codes already equal the control ids, for example
    // 6 for Yes in 222.
    if (dialogId == MessageDialog::kYesNo) return answer == qv::IDYES ? 1 : 2;
    return std::uint32_t(answer);
}

}  // namespace

qv::HRESULT QVMessageBox::showMessage(MessageDialog::Template dialogId, std::uint32_t dwID,
                                      const QString& fileTitle, std::uint32_t* RetVal) {
    if (!RetVal) return qv::E_POINTER;
    // The lookup comes before any choice of dialog, so a number without text gives kNoMessage on
    // every thread and in every host.
    const std::optional<QString> text = MessageCatalogue::text(dwID);
    if (!text) {
        *RetVal = kNoMessage;
        return qv::S_OK;
    }
    const MessageDialog::Icon icon = iconFor(dialogId, dwID);
    if (!widgetsAvailable()) {
        *RetVal = answerWithoutDialog(dialogId, icon, *text);
        return qv::S_OK;
    }
    // The dialog lives on the stack and has no parent; it is gone when the method returns, so only
    // the number leaves it.
    MessageDialog dialog(dialogId, dwID, *text, icon, fileTitle);
    *RetVal = std::uint32_t(qv::MessageLayer::runModal(dialog));
    return qv::S_OK;
}

// Succeeds without reading its arguments: *RetVal keeps the caller's value, and a null pointer is
// accepted.
qv::HRESULT QVMessageBox::DisplayMsgBox1(const QString&, const QString&, std::uint32_t,
                                         std::uint32_t*) {
    return qv::S_OK;
}

qv::HRESULT QVMessageBox::DisplayMsgBox2(std::uint32_t dwID, std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kYesNo, dwID, MessageDialog::kNoFileTitle, RetVal);
}

qv::HRESULT QVMessageBox::DisplayMsgBox3(std::uint32_t dwID, std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kOk, dwID, MessageDialog::kNoFileTitle, RetVal);
}

qv::HRESULT QVMessageBox::DisplayMsgBox4(std::uint32_t dwID, std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kOkCancel, dwID, MessageDialog::kNoFileTitle, RetVal);
}

qv::HRESULT QVMessageBox::DisplayMsgBox5(std::uint32_t dwID, std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kOkSecond, dwID, MessageDialog::kNoFileTitle, RetVal);
}

// *bstrPW is written only when the dialog ends with 1; after a cancel or without widgets it keeps
// what the caller had in it. *Result is set in each of these cases.
qv::HRESULT QVMessageBox::DisplayPWDlg(QString* bstrPW, std::uint32_t* Result,
                                       std::uint32_t bShowConfirmDlg_) {
    if (!bstrPW || !Result) return qv::E_POINTER;
    // A password has no default answer that could stand in for the user, so the call reports
    // kDialogFailed.
    if (!widgetsAvailable()) {
        *Result = kDialogFailed;
        return qv::S_OK;
    }
    PasswordDialog dialog(PasswordDialog::kEntry, bShowConfirmDlg_ != 0);
    const int answer = qv::MessageLayer::runModal(dialog);
    *Result = std::uint32_t(answer);
    if (answer == 1) *bstrPW = dialog.password();
    return qv::S_OK;
}

qv::HRESULT QVMessageBox::DisplayPrintTitleDlg(const QString& bstrIn_, QString* pbstrOut_,
                                               std::uint32_t* dwResult) {
    if (!pbstrOut_ || !dwResult) return qv::E_POINTER;
    if (!widgetsAvailable()) {
        *dwResult = kDialogFailed;
        return qv::S_OK;
    }
    PrintTitleDialog dialog(bstrIn_);
    const int answer = qv::MessageLayer::runModal(dialog);
    *dwResult = std::uint32_t(answer);
    // As with the password, the caller's string is replaced only on OK, so a cancel leaves it
    // unchanged.
    if (answer == 1) *pbstrOut_ = dialog.headline();
    return qv::S_OK;
}

qv::HRESULT QVMessageBox::DisplayMsgBox6(const QString& bstrFileTitle, std::uint32_t dwID,
                                         std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kYesNoCancelTitle, dwID, bstrFileTitle, RetVal);
}

// Uses the same template as DisplayMsgBox5, so both calls behave alike for a given number.
qv::HRESULT QVMessageBox::DisplayMsgBox7(std::uint32_t dwID, std::uint32_t* RetVal) {
    return showMessage(MessageDialog::kOkSecond, dwID, MessageDialog::kNoFileTitle, RetVal);
}

qv::HRESULT createQVMessageBox(const qv::Guid& iid, void** object) {
    return QVMessageBox::createInstance(iid, object);
}

}  // namespace qvnotices
