/*
 * Runs the product dialog for callers of the component interface and turns its answer into a
 * result code and a file name. createWXB has to start the shared module first, since the dialog
 * takes its program folder from there.
 */
#include "WXB.h"

#include <QApplication>

#include "ProductDialog.h"
#include "platformui/MessageLayer.h"
#include "platformui/ModuleStart.h"

namespace qvproductpick {
namespace {

qv::ModuleStart& module() {
    static qv::ModuleStart start(QStringLiteral("lumetrion.exe"));
    return start;
}

}  // namespace

QString programDir() {
    return module().programDir();
}

qv::HRESULT WXB::ShowWXBDialog(std::uint32_t* dwResult, QString* pbstrLayoutFileName) {
    if (!dwResult || !pbstrLayoutFileName) return qv::E_POINTER;
    ProductDialog dialog(programDir(), preselectedGroup_, QApplication::activeWindow());
    // An answer of 1 becomes kSelected, a negative one kDialogFailed, and others, such as 2 from
    // Cancel, kCancelled. The file name is handed out in all three cases.
    const int answer = qv::MessageLayer::runModal(dialog);
    *dwResult = answer == 1 ? kSelected : answer < 0 ? kDialogFailed : kCancelled;
    *pbstrLayoutFileName = dialog.resultFileName();
    return qv::S_OK;
}

qv::HRESULT WXB::PreSelectProductGroup(const QString& bstrProductGroup) {
    preselectedGroup_ = bstrProductGroup;
    return qv::S_OK;
}

qv::HRESULT createWXB(const qv::Guid& iid, void** object) {
    // The library starts with the configuration store's program folder and language.
    if (qv::failed(module().start())) return qv::E_FAIL;
    return WXB::createInstance(iid, object);
}

}  // namespace qvproductpick
