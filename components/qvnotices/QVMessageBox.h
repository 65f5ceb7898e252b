#pragma once

#include <cstdint>

#include "MessageDialog.h"
#include "interfaces/IQVMessageBox.h"
#include "platform/ComObject.h"

namespace qvnotices {

// The message-box component: shows catalogue messages and the password and
// print-headline dialogs, each as a modal dialog without an owner window.
// Keeps no state between calls.
class QVMessageBox final : public qv::ComObject<QVMessageBox, IQVMessageBox> {
public:
    qv::HRESULT DisplayMsgBox1(const QString& bstrText, const QString& bstrHeadLine,
                               std::uint32_t dwStyle, std::uint32_t* RetVal) override;
    qv::HRESULT DisplayMsgBox2(std::uint32_t dwID, std::uint32_t* RetVal) override;
    qv::HRESULT DisplayMsgBox3(std::uint32_t dwID, std::uint32_t* RetVal) override;
    qv::HRESULT DisplayMsgBox4(std::uint32_t dwID, std::uint32_t* RetVal) override;
    qv::HRESULT DisplayMsgBox5(std::uint32_t dwID, std::uint32_t* RetVal) override;
    qv::HRESULT DisplayPWDlg(QString* bstrPW, std::uint32_t* Result,
                             std::uint32_t bShowConfirmDlg_) override;
    qv::HRESULT DisplayPrintTitleDlg(const QString& bstrIn_, QString* pbstrOut_,
                                     std::uint32_t* dwResult) override;
    qv::HRESULT DisplayMsgBox6(const QString& bstrFileTitle, std::uint32_t dwID,
                               std::uint32_t* RetVal) override;
    qv::HRESULT DisplayMsgBox7(std::uint32_t dwID, std::uint32_t* RetVal) override;

private:
    // Shows message `dwID` in the template; its icon follows the message
    // (a question where the dialog asks, else the catalogue's kind).
    static qv::HRESULT showMessage(MessageDialog::Template dialogId, std::uint32_t dwID,
                                   const QString& fileTitle, std::uint32_t* RetVal);
};

qv::HRESULT createQVMessageBox(const qv::Guid& iid, void** object);

}  // namespace qvnotices
