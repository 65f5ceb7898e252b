/*
 * Runs the modal pickers behind one component: the caller sets a type and its inputs, calls
 * DoModal, then reads the outcome through the getters. DoModal picks the dialog by type and hands
 * its answer back in *Result, while the chosen font, styles, index or path stay in the members and
 * carry over to the next call. Cancelling leaves those members as they were. The two effect
 * dialogs bypass this state: they take their picture as an argument and write straight to the
 * caller's outputs. The HRESULT reports a null pointer or a failed start, not a cancelled dialog.
 */
#include "QVSelectDlg.h"

#include <QApplication>

#include "ChoiceDialog.h"
#include "EffectDialog.h"
#include "FileDialogs.h"
#include "FontDialog.h"
#include "NoticeDialog.h"
#include "imaging/Bitmap.h"
#include "platformui/MessageLayer.h"
#include "platformui/ModuleStart.h"

namespace qvpickers {
namespace {

// The null test has to come first, as the later ones dereference the pointer. An allocated picture
// with a zero side is refused too.
bool usable(const qv::Bitmap* picture) {
    return picture && picture->isAllocated() && picture->width() > 0 && picture->height() > 0;
}

// Folds any non-zero value to 1, so 7 and -1 both become 1 and the getters never hand back another
// number.
std::int32_t flag(std::int32_t value) {
    return value != 0 ? 1 : 0;
}

}  // namespace

// Keeps the pointer, not a copy, so the bitmap must stay alive until the last DoModal that uses
// it. Null is accepted here and dealt with in DoModal.
qv::HRESULT QVSelectDlg::SetOrigBitmap(const qv::Bitmap* pBMP) {
    picture_ = pBMP;
    return qv::S_OK;
}

// Any number is stored; an unknown one shows up later as kNoDialog from DoModal.
qv::HRESULT QVSelectDlg::SetDlgType(std::uint32_t dwType) {
    type_ = dwType;
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::get_nSelected(std::int32_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = selected_;
    return qv::S_OK;
}

// The type tests run in order and the first match wins. S_OK means just that *Result was filled: a
// cancelled dialog or an unknown type also returns it, so callers must look at *Result.
qv::HRESULT QVSelectDlg::DoModal(std::int32_t* Result) {
    if (!Result) return qv::E_POINTER;
    std::int32_t result = kNoDialog;
    if (type_ == kFontDialog) {
        result = showFontDialog();
    } else if (ChoiceDialog::isChoiceType(type_)) {
        // Picture-based choices without a picture show nothing.
        result = ChoiceDialog::needsPicture(type_) && !usable(picture_) ? kCancel : showChoice();
    } else if (FileDialogs::isFileType(type_)) {
        result = showFileDialog();
    } else if (NoticeDialog::isNoticeType(type_)) {
        result = showNotice();
    }
    // A call that matched no type leaves the last real answer in place.
    if (result != kNoDialog) result_ = result;
    *Result = result;
    return qv::S_OK;
}

std::int32_t QVSelectDlg::showFontDialog() {
    const QString input = inputFont_;
    FontDialog dialog(input, bold_ != 0, inclined_ != 0, underline_ != 0,
                      QApplication::activeWindow());
    if (qv::MessageLayer::runModal(dialog) != kOk) return kCancel;
    // Reached after OK alone, so a cancelled dialog keeps the earlier name and styles. inputFont_
    // is not updated: the next run starts from the same input again unless a new one is put.
    selectedFont_ = dialog.selectedFontName();
    bold_ = dialog.bold() ? 1 : 0;
    inclined_ = dialog.inclined() ? 1 : 0;
    underline_ = dialog.underline() ? 1 : 0;
    return kOk;
}

// Types that need no picture also come here, so an unusable one is passed on as null instead of
// being refused. The stored index goes in as the starting choice and is replaced after OK.
std::int32_t QVSelectDlg::showChoice() {
    ChoiceDialog dialog(type_, usable(picture_) ? picture_ : nullptr, selected_,
                        QApplication::activeWindow());
    if (qv::MessageLayer::runModal(dialog) != kOk) return kCancel;
    selected_ = dialog.chosenIndex();
    return kOk;
}

std::int32_t QVSelectDlg::showFileDialog() {
    // The dialog works on a copy, so whatever it does to the path is dropped when it ends without
    // a choice.
    QString path = filePath_;
    if (!FileDialogs::run(type_, &path, initialFileName_, QApplication::activeWindow()))
        return kCancel;
    filePath_ = path;
    return kOk;
}

std::int32_t QVSelectDlg::showNotice() {
    NoticeDialog dialog(type_, QApplication::activeWindow());
    // Answers other than kOk are folded into kCancel, so the caller sees two possible results.
    return qv::MessageLayer::runModal(dialog) == kOk ? kOk : kCancel;
}

// Sets the selected name as well, so get_SelectedFontName answers with the input until a dialog
// ends with OK, and still does after Cancel.
qv::HRESULT QVSelectDlg::put_InputFontName(const QString& newVal) {
    inputFont_ = newVal;
    selectedFont_ = newVal;
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::get_SelectedFontName(QString* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = selectedFont_;
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::get_BOLD(std::int32_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = bold_;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::put_BOLD(std::int32_t newVal) {
    bold_ = flag(newVal);
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::get_INCLINED(std::int32_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = inclined_;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::put_INCLINED(std::int32_t newVal) {
    inclined_ = flag(newVal);
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::get_UNDERLINE(std::int32_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = underline_;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::put_UNDERLINE(std::int32_t newVal) {
    underline_ = flag(newVal);
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::get_FileNamePath(QString* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = filePath_;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::put_FileNamePath(const QString& newVal) {
    filePath_ = newVal;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::get_InitialFileName(QString* pVal) {
    if (!pVal) return qv::E_POINTER;
    *pVal = initialFileName_;
    return qv::S_OK;
}
qv::HRESULT QVSelectDlg::put_InitialFileName(const QString& newVal) {
    initialFileName_ = newVal;
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::ShowBrightnessDevigenttDlg(const qv::Bitmap* pBMP, std::uint32_t* dwResult,
                                                    std::int32_t* nHellWert,
                                                    std::uint32_t* dwBorderFactor) {
    // All three pointers are checked before anything is written or shown, so E_POINTER leaves the
    // caller's variables untouched.
    if (!dwResult || !nHellWert || !dwBorderFactor) return qv::E_POINTER;
    // Without a usable picture just *dwResult is written; the other outputs keep the caller's
    // values.
    if (!usable(pBMP)) {
        *dwResult = std::uint32_t(kCancel);
        return qv::S_OK;
    }
    EffectDialog dialog(EffectDialog::Kind::BrightnessDevignetting, *pBMP,
                        QApplication::activeWindow());
    // The values are read after the dialog closes whatever the answer, so on Cancel the outputs
    // still receive the fields as they stood. Callers must test *dwResult before using them.
    const int answer = qv::MessageLayer::runModal(dialog);
    *dwResult = std::uint32_t(answer == kOk ? kOk : kCancel);
    *nHellWert = dialog.value(0);
    *dwBorderFactor = std::uint32_t(dialog.value(1));
    return qv::S_OK;
}

qv::HRESULT QVSelectDlg::ShowMotionBlurrDlg(const qv::Bitmap* pBMP_, std::uint32_t* dwResult,
                                            std::uint32_t* pdwSpeed, double* pdblSpeedAngle) {
    if (!dwResult || !pdwSpeed || !pdblSpeedAngle) return qv::E_POINTER;
    if (!usable(pBMP_)) {
        *dwResult = std::uint32_t(kCancel);
        return qv::S_OK;
    }
    // Follows the same contract as the brightness dialog; value(0) is the speed, value(1) the
    // angle, which stays a double.
    EffectDialog dialog(EffectDialog::Kind::MotionBlur, *pBMP_, QApplication::activeWindow());
    const int answer = qv::MessageLayer::runModal(dialog);
    *dwResult = std::uint32_t(answer == kOk ? kOk : kCancel);
    *pdwSpeed = std::uint32_t(dialog.value(0));
    *pdblSpeedAngle = dialog.value(1);
    return qv::S_OK;
}

// The static is built once, on the first call, and lives as long as the library's statics. start()
// is asked on every call, and no object is created unless it succeeds.
qv::HRESULT createQVSelectDlg(const qv::Guid& iid, void** object) {
    // The library starts with the configuration store's program folder and language.
    static qv::ModuleStart module(QStringLiteral("lumetrion.exe"));
    if (qv::failed(module.start())) return qv::E_FAIL;
    return QVSelectDlg::createInstance(iid, object);
}

}  // namespace qvpickers
