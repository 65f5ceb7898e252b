#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

namespace qv {
class Bitmap;
}

// The printing engine (component qvpress, class QVPressing): owns the printer,
// maps millimetres on the printable area to device pixels with the per-printer
// calibration offset, prints pictures, texts and lines, shows the progress
// window of a job and runs the printer calibration.
//
// Created by ProgID "qvpress.QVPressing" and kept by the document for the whole
// run. Positions and sizes are millimetres from the top-left corner of the
// printable area (the printer's origin); margins and paper sizes are kept in
// hundredths of a millimetre; angles are degrees; colours are 0x00BBGGRR.
//
// Members are in the interface's table order (the dispatch identifier of each
// is given); every member returns S_OK (E_POINTER for a missing out-parameter).
// While no printer is installed the members do nothing, except where noted.
class IQVPressing : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{5C0B3E6A-9B47-4F0E-9D2C-7A1E3F6B8D41}"};
    static constexpr qv::Guid kClsid{"{2E7C4A19-6D3B-4C85-B1F0-93A6E5D27C14}"};
    static constexpr const char* kProgId = "qvpress.QVPressing.1";
    static constexpr const char* kIndependentProgId = "qvpress.QVPressing";

    // Results of SetupPrinter.
    static constexpr std::uint32_t kSetupOk = 1;
    static constexpr std::uint32_t kSetupCancelled = 2;
    // PageFormat values (the device mode's orientation).
    static constexpr std::int16_t kPortrait = 1;
    static constexpr std::int16_t kLandscape = 2;
    // Flip bits of PrintBitmap and PrintText2.
    static constexpr std::uint32_t kFlipLeftRight = 1;
    static constexpr std::uint32_t kFlipTopBottom = 2;
    // Error states (GetErrorState) other than 0 (cleared) and positive results:
    static constexpr std::uint32_t kSpoolError = 0xFFFFFFFFu;     // -1: the job failed
    static constexpr std::uint32_t kSpoolAppAbort = 0xFFFFFFFEu;  // -2: the job was cancelled

    // 1: page-setup dialog (paper, orientation, margins).
    virtual qv::HRESULT SetupPage() = 0;
    // 2: printer dialog; pdwResult 1 on OK, 2 on cancel or when no printer is installed.
    virtual qv::HRESULT SetupPrinter(std::uint32_t* pdwResult) = 0;
    // 3: starts a job. Unless the name is "Lumetrion Bestellung" an uncalibrated
    // printer is pointed out first (message 9198, "Do you still want to print ?"):
    // "No" starts no job and leaves the error state kSpoolAppAbort, as a job the
    // user cancelled, so that nothing of it is printed.
    virtual qv::HRESULT StartPrintJob(const QString& bstrJobName_) = 0;
    // 4, 5: page brackets; the error state takes their result.
    virtual qv::HRESULT StartPage() = 0;
    virtual qv::HRESULT EndPage() = 0;
    // 6: prints the caller's picture (which stays the caller's) fitted with its
    // aspect kept into the box, at the box's top-left corner; turned by dblAngle_
    // degrees first, then mirrored by the flip bits.
    virtual qv::HRESULT PrintBitmap(const qv::Bitmap* ptrBMP_, double dblStartX_, double dblStartY_,
                                    double dblWidth_, double dblHeight_, double dblAngle_,
                                    std::uint32_t dwFlipFlag_) = 0;
    // 7: prints text in a printer font; dwFlags_ is the text alignment (0 left-top,
    // 6 centre-top, 30 centre-baseline ...); lines split at CR LF advance downwards.
    virtual qv::HRESULT PrintText(const QString& bstrText_, const QString& bstrFontName_,
                                  std::uint32_t dwFlags_, double dblHeight_, double dblStartX_,
                                  double dblStartY_, double dblAngle_) = 0;
    // 8: a thin black line.
    virtual qv::HRESULT PrintLine(double dblStartX_, double dblStartY_, double dblEndX_,
                                  double dblEndY_) = 0;
    // 9: does nothing.
    virtual qv::HRESULT PrintRect(double dblStartX_, double dblStartY_, double dblEndX_,
                                  double dblEndY_) = 0;
    // 14: does nothing.
    virtual qv::HRESULT PrintEllipse(double dblStartX_, double dblStartY_, double dblEndX_,
                                     double dblEndY_) = 0;
    // 10, 11, 12: do nothing (get writes nothing).
    virtual qv::HRESULT get_LineWidth(double* pVal) = 0;
    virtual qv::HRESULT put_LineWidth(double newVal) = 0;
    virtual qv::HRESULT get_Color(std::int32_t* pVal) = 0;
    virtual qv::HRESULT put_Color(std::int32_t newVal) = 0;
    virtual qv::HRESULT get_LineStyle(std::int32_t* pVal) = 0;
    virtual qv::HRESULT put_LineStyle(std::int32_t newVal) = 0;
    // 13: closes the progress window and hands the job to the printer.
    virtual qv::HRESULT EndPrintJob() = 0;
    // 15: the margins in whole millimetres (truncated).
    virtual qv::HRESULT GetMargins(double* dblLeft, double* dblTop, double* dblRight,
                                   double* dblBottom) = 0;
    // 16: margins := trunc(value × 100) hundredths of a millimetre.
    virtual qv::HRESULT SetMargins(double dblLeft_, double dblTop_, double dblRight_,
                                   double dblBottom_) = 0;
    // 17: put 1 (portrait) or 2 (landscape) sets the orientation; other values only
    // re-apply the calibration. Get: the current orientation.
    virtual qv::HRESULT get_PageFormat(std::int16_t* pVal) = 0;
    virtual qv::HRESULT put_PageFormat(std::int16_t newVal) = 0;
    // 18: a handle of the printer context (0 when there is none).
    virtual qv::HRESULT GetPrinterDC(std::uint32_t* hdc) = 0;
    // 19, 20: the result of the last document start, page start or page end.
    virtual qv::HRESULT GetErrorState(std::uint32_t* dwError) = 0;
    virtual qv::HRESULT ClearError() = 0;
    // 21: paper size in millimetres.
    virtual qv::HRESULT GetPageSize(double* pdblPageWidth, double* pdblPageHeight) = 0;
    // 22: prints text as a turned picture; text in exactly RGB(255,255,0) does not print.
    virtual qv::HRESULT PrintText2(const QString& bstrText_, const QString& bstrFontName_,
                                   std::uint32_t dwFlags_, double dblHeight, double dblStartX_,
                                   double dblStartY_, double dblAngle_, std::uint32_t dwFlipFlags_,
                                   std::uint32_t dwColor_) = 0;
    // 23: the whole paper in device pixels.
    virtual qv::HRESULT GetPhysicalPageSize(std::uint32_t* dwWidth, std::uint32_t* dwHeight) = 0;
    // 24: 1 when a printer is installed, else 0 (answers also without a printer).
    virtual qv::HRESULT IsPrinterInstalled(std::uint32_t* dwResult) = 0;
    // 25: the calibration dialog.
    virtual qv::HRESULT CalibPrinter() = 0;
    // 26, 27: where the printable area starts on the paper (mm); a put holds until
    // the next printer change.
    virtual qv::HRESULT get_dblOffsetX(double* pVal) = 0;
    virtual qv::HRESULT put_dblOffsetX(double newVal) = 0;
    virtual qv::HRESULT get_dblOffsetY(double* pVal) = 0;
    virtual qv::HRESULT put_dblOffsetY(double newVal) = 0;

protected:
    ~IQVPressing() = default;
};
