#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
}

// The selection dialogs (component qvpickers, class QVSelectDlg): one modal
// dialog chosen by a type number (the font dialog is type 4), and the two
// effect dialogs with a live preview (brightness with devignetting, motion
// blur) that call the outside image-effect component (IImageEffect.h).
//
// Font dialog, the main program's calling order: SetDlgType(4); put_BOLD,
// put_INCLINED, put_InputFontName, put_UNDERLINE; DoModal; on result 1
// get_BOLD, get_INCLINED, get_SelectedFontName (and get_UNDERLINE).
//
// Pictures are the caller's qv::Bitmap, borrowed for the call: the component
// never changes or keeps ownership of them (SetOrigBitmap keeps the address
// until it is set again, so the picture must outlive the DoModal calls).
//
// Members are in the interface's table order, which is the dispatch
// identifier order (1 to 13); a property's get and put share its identifier,
// get first. Every member returns S_OK (E_POINTER for a missing out-parameter).
// Dialogs run through qv::MessageLayer::runModal with the object name
// "qvpickers-<dialog id>" ("qvpickers-103" font, "qvpickers-601" brightness,
// "qvpickers-1312" motion blur) and qvDefaultResult 1.
class IQVSelectDlg : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{5666461F-4D71-4156-9B7C-F26B726B8844}"};
    // The class QVSelectDlg that implements this interface.
    static constexpr qv::Guid kClsid{"{2D9F9CCF-8A6A-4ABC-AEAA-93CCC996B0A0}"};
    static constexpr const char* kProgId = "Qvpickers.QVSelectDlg.1";
    static constexpr const char* kIndependentProgId = "Qvpickers.QVSelectDlg";
    // Type library QVPICKERSLib ("qvpickers 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{B5D9DCC5-8AED-44A2-8D0E-E58A2FB74763}"};

    // Dialog types of DoModal.
    static constexpr std::uint32_t kEffectChoice = 1;
    static constexpr std::uint32_t kCutOutChoice = 2;
    static constexpr std::uint32_t kTextPositionChoice = 3;
    static constexpr std::uint32_t kFontDialog = 4;
    static constexpr std::uint32_t kFrameChoice = 5;
    static constexpr std::uint32_t kFunEffects = 17;
    // Results (DoModal, dwResult of the effect dialogs).
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kCancel = 2;
    static constexpr std::int32_t kNoDialog = -1;  // DoModal: a type without a dialog

    // Ranges of the effect dialogs' values; typed values are held to them.
    static constexpr std::int32_t kBrightnessMin = -100, kBrightnessMax = 100;
    static constexpr std::int32_t kBorderFactorMin = 10, kBorderFactorMax = 98;
    static constexpr std::int32_t kSpeedMin = 0, kSpeedMax = 100;
    static constexpr std::int32_t kAngleMin = 0, kAngleMax = 180;

    // 1: the source picture of the picture-based types (1, 2, 3, 5, 17).
    virtual qv::HRESULT SetOrigBitmap(const qv::Bitmap* pBMP) = 0;
    // 2: the type DoModal shows.
    virtual qv::HRESULT SetDlgType(std::uint32_t dwType) = 0;
    // 3: the index chosen in the list-based types.
    virtual qv::HRESULT get_nSelected(std::int32_t* pVal) = 0;
    // 4: shows the dialog of the stored type. *Result kOk or kCancel; kNoDialog
    // for a type without a dialog; kCancel (outputs untouched) for a
    // picture-based type without a usable source picture.
    virtual qv::HRESULT DoModal(std::int32_t* Result) = 0;
    // 5: the font preselected in the font dialog (first list entry that begins
    // with it, case ignored).
    virtual qv::HRESULT put_InputFontName(const QString& newVal) = 0;
    // 6: the font chosen (the input name until a font dialog ends with OK).
    virtual qv::HRESULT get_SelectedFontName(QString* pVal) = 0;
    // 7, 8, 9: style flags, 0 or 1 (any other value put reads as 1).
    virtual qv::HRESULT get_BOLD(std::int32_t* pVal) = 0;
    virtual qv::HRESULT put_BOLD(std::int32_t newVal) = 0;
    virtual qv::HRESULT get_INCLINED(std::int32_t* pVal) = 0;
    virtual qv::HRESULT put_INCLINED(std::int32_t newVal) = 0;
    virtual qv::HRESULT get_UNDERLINE(std::int32_t* pVal) = 0;
    virtual qv::HRESULT put_UNDERLINE(std::int32_t newVal) = 0;
    // 10: the path the file dialogs (types 6, 7, 11, 15, 16) start from and return.
    virtual qv::HRESULT get_FileNamePath(QString* pVal) = 0;
    virtual qv::HRESULT put_FileNamePath(const QString& newVal) = 0;
    // 11: the initial file name of the file dialog of type 16.
    virtual qv::HRESULT get_InitialFileName(QString* pVal) = 0;
    virtual qv::HRESULT put_InitialFileName(const QString& newVal) = 0;
    // 12: brightness/devignetting dialog on the picture. *dwResult kOk or
    // kCancel; the brightness (-100 ... 100) and border factor (10 ... 98) as
    // they stand when it closes. Without a usable picture: *dwResult kCancel
    // and the values untouched.
    virtual qv::HRESULT ShowBrightnessDevigenttDlg(const qv::Bitmap* pBMP, std::uint32_t* dwResult,
                                                   std::int32_t* nHellWert,
                                                   std::uint32_t* dwBorderFactor) = 0;
    // 13: motion-blur dialog on the picture: the speed (0 ... 100, full-size,
    // not the preview's) and the angle in degrees (0 ... 180) as they stand
    // when it closes; without a usable picture as 12.
    virtual qv::HRESULT ShowMotionBlurrDlg(const qv::Bitmap* pBMP_, std::uint32_t* dwResult,
                                           std::uint32_t* pdwSpeed, double* pdblSpeedAngle) = 0;

protected:
    ~IQVSelectDlg() = default;
};
