/*
 * Keeps the settings made through the interface and runs the dialog with them. The type and the
 * input colour must be set before DoModal, and the output colour is read after it.
 */
#include "QVColorDlg.h"

#include <QApplication>

#include "ColorDialog.h"
#include "platformui/MessageLayer.h"

namespace qvhues {

qv::HRESULT QVColorDlg::SetDlgType(std::uint32_t dwType) {
    type_ = dwType;
    return qv::S_OK;
}

qv::HRESULT QVColorDlg::DoModal(std::int32_t* Result) {
    if (!Result) return qv::E_POINTER;
    if (type_ != kWithPipette && type_ != kWithoutPipette) {
        // No dialog for other types; the caller learns so instead of reading
        // whatever its variable held.
        *Result = kNoDialog;
        return qv::S_OK;
    }
    ColorDialog dialog(input_, type_ == kWithPipette, QApplication::activeWindow());
    const int answer = qv::MessageLayer::runModal(dialog);
    // Every answer other than kOk counts as cancelled.
    result_ = answer == kOk ? kOk : kCancel;
    // Cancelling leaves output_ as it was. A chosen pipette also answers kOk, but with kPipette in
    // place of a colour.
    if (result_ == kOk)
        output_ = dialog.pipetteChosen() ? kPipette : std::int32_t(dialog.newColorRef());
    *Result = result_;
    return qv::S_OK;
}

qv::HRESULT QVColorDlg::put_InputColor(std::int32_t newVal) {
    input_ = std::uint32_t(newVal) & 0xFFFFFFu;
    return qv::S_OK;
}

qv::HRESULT QVColorDlg::get_OutputColor(std::int32_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = output_;
    return qv::S_OK;
}

qv::HRESULT createQVColorDlg(const qv::Guid& iid, void** object) {
    return QVColorDlg::createInstance(iid, object);
}

}  // namespace qvhues
