#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>
#include <QPointer>
#include <QStringList>

#include "CalibrationFile.h"
#include "PressDiagnostics.h"
#include "PrinterContext.h"
#include "interfaces/IQVPressing.h"
#include "platform/ComObject.h"

class QWidget;

namespace qvpress {

class PrintJob;
class ProgressWindow;

// The printing engine (class QVPressing).
class QVPressing final : public qv::ComObject<QVPressing, IQVPressing, IQVPressDiagnostics> {
public:
    explicit QVPressing(QString programDir);
    ~QVPressing() override;

    // IQVPressing
    qv::HRESULT SetupPage() override;
    qv::HRESULT SetupPrinter(std::uint32_t* pdwResult) override;
    qv::HRESULT StartPrintJob(const QString& bstrJobName_) override;
    qv::HRESULT StartPage() override;
    qv::HRESULT EndPage() override;
    qv::HRESULT PrintBitmap(const qv::Bitmap* ptrBMP_, double dblStartX_, double dblStartY_,
                            double dblWidth_, double dblHeight_, double dblAngle_,
                            std::uint32_t dwFlipFlag_) override;
    qv::HRESULT PrintText(const QString& bstrText_, const QString& bstrFontName_,
                          std::uint32_t dwFlags_, double dblHeight_, double dblStartX_,
                          double dblStartY_, double dblAngle_) override;
    qv::HRESULT PrintLine(double dblStartX_, double dblStartY_, double dblEndX_,
                          double dblEndY_) override;
    qv::HRESULT PrintRect(double, double, double, double) override { return qv::S_OK; }
    qv::HRESULT PrintEllipse(double, double, double, double) override { return qv::S_OK; }
    qv::HRESULT get_LineWidth(double*) override { return qv::S_OK; }
    qv::HRESULT put_LineWidth(double) override { return qv::S_OK; }
    qv::HRESULT get_Color(std::int32_t*) override { return qv::S_OK; }
    qv::HRESULT put_Color(std::int32_t) override { return qv::S_OK; }
    qv::HRESULT get_LineStyle(std::int32_t*) override { return qv::S_OK; }
    qv::HRESULT put_LineStyle(std::int32_t) override { return qv::S_OK; }
    qv::HRESULT EndPrintJob() override;
    qv::HRESULT GetMargins(double* dblLeft, double* dblTop, double* dblRight,
                           double* dblBottom) override;
    qv::HRESULT SetMargins(double dblLeft_, double dblTop_, double dblRight_,
                           double dblBottom_) override;
    qv::HRESULT get_PageFormat(std::int16_t* pVal) override;
    qv::HRESULT put_PageFormat(std::int16_t newVal) override;
    qv::HRESULT GetPrinterDC(std::uint32_t* hdc) override;
    qv::HRESULT GetErrorState(std::uint32_t* dwError) override;
    qv::HRESULT ClearError() override;
    qv::HRESULT GetPageSize(double* pdblPageWidth, double* pdblPageHeight) override;
    qv::HRESULT PrintText2(const QString& bstrText_, const QString& bstrFontName_,
                           std::uint32_t dwFlags_, double dblHeight, double dblStartX_,
                           double dblStartY_, double dblAngle_, std::uint32_t dwFlipFlags_,
                           std::uint32_t dwColor_) override;
    qv::HRESULT GetPhysicalPageSize(std::uint32_t* dwWidth, std::uint32_t* dwHeight) override;
    qv::HRESULT IsPrinterInstalled(std::uint32_t* dwResult) override;
    qv::HRESULT CalibPrinter() override;
    qv::HRESULT get_dblOffsetX(double* pVal) override;
    qv::HRESULT put_dblOffsetX(double newVal) override;
    qv::HRESULT get_dblOffsetY(double* pVal) override;
    qv::HRESULT put_dblOffsetY(double newVal) override;

    // IQVPressDiagnostics
    qv::HRESULT GetLastJob(std::uint32_t* jobId, QString* queue) override;
    qv::HRESULT GetCalibration(double* x, double* y) override;
    qv::HRESULT GetScale(double* pxPerMmX, double* pxPerMmY, std::uint32_t* dpi) override;

    // For the calibration dialog and sheet.
    const QString& programDir() const { return programDir_; }
    QString calibrationFilePath() const;
    const DeviceMode& deviceMode() const { return devMode_; }
    // The device name as the calibration file stores it (nullopt: not storable).
    std::optional<QByteArray> deviceNameBytes() const;
    // Reloads the calibration list from the file.
    void reloadCalibration();
    // Re-apply: physical offsets from the printer, calibration offsets from the
    // list; true when a record matched (the printer is calibrated).
    bool reapply();
    // Gives the device mode another orientation and resets the printer context.
    void restoreOrientation(std::int16_t orientation);
    int dpi() const;
    // The sheet the calibration dialog prints.
    void printCalibrationSheet(int orientation);

private:
    using Result = std::int32_t;
    static constexpr Result kSpError = -1;
    static constexpr Result kSpAppAbort = -2;

    bool available() const { return printerAvailable_ != 0; }
    QPoint mapPoint(double xMm, double yMm) const;
    int mapLengthX(double mm) const;
    int mapLengthY(double mm) const;
    void takePaperSize();
    void countObject();
    void focusProgress();
    void updateProgress();
    // Asks message 9198 about the uncalibrated printer: true when the user still
    // wants to print.
    bool printUncalibrated();
    // The abort procedure: lets waiting events run, answers the continue flag,
    // and abandons the job once the flag is cleared.
    bool abortProc();
    QPainter* jobPainter();
    void drawBitmap(QPainter& painter, const QImage& image, const QRect& dst);
    void endJobWindow();
    static QWidget* mainWindow();
    // Qt's default printer; when Qt finds none (it misses the default when
    // LPDEST names the server's default queue a second time), libcups' own.
    static QString defaultPrinterName();

    // In the order the engine has always kept them.
    [[maybe_unused]] double lineWidth_ = 0.25;  // kept, not used
    double dblOffsetX_ = 0.0;
    double dblOffsetY_ = 0.0;
    double calibX_ = 0.0;
    double calibY_ = 0.0;
    int color_ = 0;
    [[maybe_unused]] int lineStyle_ = 0;  // kept, never changed
    std::unique_ptr<PrinterContext> context_;
    DeviceMode devMode_;
    int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
    int minMarginLeft_ = 0, minMarginTop_ = 0, minMarginRight_ = 0, minMarginBottom_ = 0;
    Result errorState_ = 0;
    double pxPerMmX_ = 0.0;
    double pxPerMmY_ = 0.0;
    QStringList lines_;
    QPointer<ProgressWindow> progress_;  // owned by the main window when there is one
    QImage textBitmap_;
    int printerAvailable_ = 0;
    int paperWidth_ = 0, paperHeight_ = 0;
    std::optional<DeviceMode> selection_;
    CalibrationList calibration_;

    // The running job.
    QString programDir_;
    std::unique_ptr<PrintJob> job_;
    bool continue_ = true;
    bool cancelled_ = false;
    bool pageEnded_ = false;
    int pagesStarted_ = 0;
    int objectsPrinted_ = 0;
    int jobsStarted_ = 0;
    std::uint32_t lastJobId_ = 0;
    QString lastQueue_;
};

qv::HRESULT createQVPressing(const qv::Guid& iid, void** object);

}  // namespace qvpress
