#pragma once

#include <cstdint>

#include "platform/Unknown.h"

// The colour chooser (component qvhues, class QVColorDlg): a modal dialog
// "choose color" with a hue/saturation wheel and brightness bar, an RGB cube
// with three handles, RGB and HSB fields and the current and new colour.
//
// Calling order: put_InputColor; SetDlgType(2); DoModal; on result 1
// get_OutputColor. Colours are 0x00BBGGRR values (red | green << 8 |
// blue << 16); the input is taken modulo 2^24.
//
// Members are in the interface's table order (dispatch identifiers 1 to 4);
// every member returns S_OK (E_POINTER for a missing out-parameter). The
// dialog runs through qv::MessageLayer::runModal with the object name
// "qvhues-130" (qvDefaultResult 1).
class IQVColorDlg : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{7141D254-151D-4BFB-9870-1A45BA6815E4}"};
    // The class QVColorDlg that implements this interface.
    static constexpr qv::Guid kClsid{"{179D744D-541E-4728-9403-056F584D5B2E}"};
    static constexpr const char* kProgId = "Qvhues.QVColorDlg.1";
    static constexpr const char* kIndependentProgId = "Qvhues.QVColorDlg";
    // Type library QVHUESLib ("qvhues 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{32E80A86-AB66-484D-8E0D-0A0D03520856}"};

    // Dialog types.
    static constexpr std::uint32_t kWithPipette = 1;
    static constexpr std::uint32_t kWithoutPipette = 2;
    // Results of DoModal.
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kCancel = 2;
    static constexpr std::int32_t kNoDialog = -1;  // a type other than 1 or 2
    // OutputColor after the pipette button ended the dialog.
    static constexpr std::int32_t kPipette = -1;

    // 1: kWithPipette or kWithoutPipette.
    virtual qv::HRESULT SetDlgType(std::uint32_t dwType) = 0;
    // 2: shows the dialog with the input colour; *Result kOk or kCancel, and
    // kNoDialog (nothing shown) for any other type.
    virtual qv::HRESULT DoModal(std::int32_t* Result) = 0;
    // 3: the preset colour.
    virtual qv::HRESULT put_InputColor(std::int32_t newVal) = 0;
    // 4: after OK the new colour, or kPipette; 0 before the first OK; Cancel
    // leaves it as it was.
    virtual qv::HRESULT get_OutputColor(std::int32_t* pVal) = 0;

protected:
    ~IQVColorDlg() = default;
};
