/*
 * Declares the object that holds the pickers' inputs and outcomes between calls, and the factory
 * that creates it. Setters fill the private members, DoModal sends the type to one of the private
 * show functions, and the getters read back what that function stored.
 */
#pragma once

#include <cstdint>

#include <QString>

#include "interfaces/IQVSelectDlg.h"
#include "platform/ComObject.h"

namespace qvpickers {

// The selection-dialog component: keeps the source picture, the type, the
// chosen index, the font and its styles and the file names between calls.
class QVSelectDlg final : public qv::ComObject<QVSelectDlg, IQVSelectDlg> {
public:
    qv::HRESULT SetOrigBitmap(const qv::Bitmap* pBMP) override;
    qv::HRESULT SetDlgType(std::uint32_t dwType) override;
    qv::HRESULT get_nSelected(std::int32_t* pVal) override;
    qv::HRESULT DoModal(std::int32_t* Result) override;
    qv::HRESULT put_InputFontName(const QString& newVal) override;
    qv::HRESULT get_SelectedFontName(QString* pVal) override;
    qv::HRESULT get_BOLD(std::int32_t* pVal) override;
    qv::HRESULT put_BOLD(std::int32_t newVal) override;
    qv::HRESULT get_INCLINED(std::int32_t* pVal) override;
    qv::HRESULT put_INCLINED(std::int32_t newVal) override;
    qv::HRESULT get_UNDERLINE(std::int32_t* pVal) override;
    qv::HRESULT put_UNDERLINE(std::int32_t newVal) override;
    qv::HRESULT get_FileNamePath(QString* pVal) override;
    qv::HRESULT put_FileNamePath(const QString& newVal) override;
    qv::HRESULT get_InitialFileName(QString* pVal) override;
    qv::HRESULT put_InitialFileName(const QString& newVal) override;
    qv::HRESULT ShowBrightnessDevigenttDlg(const qv::Bitmap* pBMP, std::uint32_t* dwResult,
                                           std::int32_t* nHellWert,
                                           std::uint32_t* dwBorderFactor) override;
    qv::HRESULT ShowMotionBlurrDlg(const qv::Bitmap* pBMP_, std::uint32_t* dwResult,
                                   std::uint32_t* pdwSpeed, double* pdblSpeedAngle) override;

private:
    // The four show functions return kOk or kCancel, never kNoDialog, and those that store a
    // choice do so after OK alone.
    std::int32_t showFontDialog();
    std::int32_t showChoice();
    std::int32_t showFileDialog();
    std::int32_t showNotice();

    // Borrowed from the caller, never deleted here; null or an empty bitmap is allowed.
    const qv::Bitmap* picture_ = nullptr;
    std::uint32_t type_ = 0;
    // Both the starting index of the next choice dialog and the result of the last confirmed one.
    std::int32_t selected_ = 0;
    std::int32_t result_ = 0;
    QString inputFont_;
    // Follows inputFont_ on each put and departs from it when the font dialog ends with OK.
    QString selectedFont_;
    // The three style members hold 0 or 1: the setters fold other values and the dialog's bools
    // are converted.
    std::int32_t bold_ = 0;
    std::int32_t inclined_ = 0;
    std::int32_t underline_ = 0;
    // Start value for the file dialogs and, after OK, the path they returned.
    QString filePath_;
    QString initialFileName_;
};

qv::HRESULT createQVSelectDlg(const qv::Guid& iid, void** object);

}  // namespace qvpickers
