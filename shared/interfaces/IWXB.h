#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The product selection of label stock (component qvproductpick, class WXB):
// a modal dialog "Select Parvin Product" that lists the label templates of the
// label-template folder (qvdata/drv/labels) by product code and description,
// narrowed to one product group, shows the preview stored in the highlighted
// template and answers that template's file name.
//
// Members are in the interface's table order (dispatch identifiers 1 and 2);
// both return S_OK (E_POINTER for a missing out-parameter).
//
// The dialog runs through qv::MessageLayer::runModal with the object name
// "qvproductpick-208"; its property qvDefaultResult is 1 (Select). Controls are
// named "control<id>" (Select 1, Cancel 2, product list 209, group list 210,
// description 211, preview 212, Help 214).
class IWXB : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{E220CC20-D720-4ECE-8FA7-5AD3841BB950}"};
    // The class WXB ("WXB Class") that implements this interface.
    static constexpr qv::Guid kClsid{"{47AC8DE8-D216-4DDA-9CF5-080758FFE104}"};
    static constexpr const char* kProgId = "qvproductpick.WXB.1";
    static constexpr const char* kIndependentProgId = "qvproductpick.WXB";
    // Type library QVPRODUCTPICKLib 1.0 ("qvproductpick 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{7FF59344-734C-4EE8-87B5-0BA821570754}"};

    // Results of ShowWXBDialog.
    static constexpr std::uint32_t kSelected = 1;                // "Select" or a double-click
    static constexpr std::uint32_t kCancelled = 2;               // "Cancel", Escape, closing
    static constexpr std::uint32_t kDialogFailed = 0xFFFFFFFFu;  // -1: no dialog

    // The group that means no filter, first of the dialog's group list.
    static constexpr const char* kAllProducts = "All products";

    // 1: runs the dialog modally, owned by the application's active window.
    // *dwResult: kSelected, kCancelled or kDialogFailed. *pbstrLayoutFileName is
    // always set: the highlighted product's code + ".lqd" (a name inside the
    // label-template folder, never a path), or empty when no product is
    // highlighted. Callers use the name only for kSelected.
    virtual qv::HRESULT ShowWXBDialog(std::uint32_t* dwResult, QString* pbstrLayoutFileName) = 0;
    // 2: the product group whose templates (text 3 of their first layout item,
    // compared exactly) the next dialogs of this object list; the group list
    // then shows only that name. Empty: all seven groups, "All products" first.
    virtual qv::HRESULT PreSelectProductGroup(const QString& bstrProductGroup) = 0;

protected:
    ~IWXB() = default;
};
