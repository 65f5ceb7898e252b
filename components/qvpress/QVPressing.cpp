/*
 * Runs the printing engine: it keeps the chosen printer with its paper, margins and calibration,
 * shows the setup dialogs, and paints pictures, text and lines placed in millimetres. A job goes
 * through StartPrintJob(), then StartPage() and EndPage() around each page's print calls, then
 * EndPrintJob(), which sends the pages. StartPrintJob() sets the scale that the mapping methods
 * use. Print calls pass through abortProc(), where a cancel takes effect, and get their painter
 * from jobPainter(), which is null once the job is cancelled. Job outcomes are left in
 * errorState_, not in the return value.
 */
#include "QVPressing.h"

#include <cmath>
#include <limits>

#include <QApplication>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "CalibrationDialog.h"
#include "CalibrationSheet.h"
#include "CupsQueue.h"
#include "ModuleState.h"
#include "PrintJob.h"
#include "ProgressWindow.h"
#include "Strings.h"
#include "TextRendering.h"
#include "imaging/Bitmap.h"
#include "interfaces/IQVMessageBox.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qvpress {

namespace {

// Truncation toward zero into the int range (NaN gives 0).
int truncToInt(double v) {
    // Converting NaN or an out-of-range double to int is undefined in C++, so both are dealt with
    // before the cast.
    if (std::isnan(v)) return 0;
    constexpr double kMax = double(std::numeric_limits<int>::max());
    constexpr double kMin = double(std::numeric_limits<int>::min());
    return v >= kMax   ? std::numeric_limits<int>::max()
           : v <= kMin ? std::numeric_limits<int>::min()
                       : int(v);
}

// Lengths are kept as whole hundredths of a millimetre and cut, not rounded: 12.349 mm becomes
// 1234.
int hundredthsOf(double mm) {
    return truncToInt(mm * 100.0);
}

// Pictures taller than this many device pixels go to the printer in four bands.
constexpr int kBandThreshold = 1000;

}  // namespace

// The module state is started first, and its failure is returned before any engine is created,
// leaving the caller's pointer untouched.
qv::HRESULT createQVPressing(const qv::Guid& iid, void** object) {
    const qv::HRESULT hr = ModuleState::start();
    if (qv::failed(hr)) return hr;
    return QVPressing::createInstance(iid, object, ModuleState::programDir());
}

QVPressing::QVPressing(QString programDir) : programDir_(std::move(programDir)) {
    QPrinterInfo printer = QPrinterInfo::printerInfo(defaultPrinterName());
    if (printer.isNull()) return;  // no printer: the engine stays inert
    devMode_ = DeviceMode::defaults(printer.printerName());
    context_ = PrinterContext::create(devMode_);
    if (!context_) return;
    printerAvailable_ = 1;
    const QPoint offset = context_->physicalOffsetPx();
    // Pixels to hundredths of a millimetre: an offset of 75 pixels at 300 dpi gives 75 * 2540 /
    // 300 = 635, that is 6.35 mm. The right and bottom margins start out equal to the left and top
    // ones.
    marginLeft_ = marginRight_ = truncToInt(offset.x() * 2540.0 / context_->dpi());
    marginTop_ = marginBottom_ = truncToInt(offset.y() * 2540.0 / context_->dpi());
    takePaperSize();
    // The records must be loaded before reapply() searches them.
    reloadCalibration();
    reapply();
}

// The progress window holds the address of continue_ and may belong to a window that outlives the
// engine, so it is deleted here. A job still open is abandoned, so its unfinished pages are not
// sent.
QVPressing::~QVPressing() {
    delete progress_.data();
    if (job_) job_->abandon();
}

// Qt's default printer comes first; the CUPS default is asked for only when Qt names none.
QString QVPressing::defaultPrinterName() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? CupsQueue::defaultDestination() : name;
}

// Null without a QApplication or an active window; the dialogs then open without a parent.
QWidget* QVPressing::mainWindow() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    if (QWidget* active = QApplication::activeWindow()) return active->window();
    return nullptr;
}

QString QVPressing::calibrationFilePath() const {
    return CalibrationFile::path(programDir_);
}

std::optional<QByteArray> QVPressing::deviceNameBytes() const {
    return CalibrationFile::encodeName(devMode_.deviceName);
}

void QVPressing::reloadCalibration() {
    calibration_ = CalibrationFile::load(calibrationFilePath());
}

int QVPressing::dpi() const {
    return context_ ? context_->dpi() : 0;
}

// Derives the printable area's offset in millimetres and looks up the calibration for the current
// printer and orientation. True only when a record was found, which is how StartPrintJob() knows
// whether to ask about printing uncalibrated. Must run again after each change of printer,
// orientation or records.
bool QVPressing::reapply() {
    if (!context_) return false;
    const QPoint offset = context_->physicalOffsetPx();
    dblOffsetX_ = offset.x() * 25.4 / context_->dpi();
    dblOffsetY_ = offset.y() * 25.4 / context_->dpi();
    if (calibration_.empty()) {
        calibX_ = calibY_ = 0.0;
        return false;
    }
    const std::optional<QByteArray> name = deviceNameBytes();
    // A device name that cannot be encoded counts as having no record.
    const CalibrationRecord* record =
        name ? CalibrationFile::find(calibration_, *name, devMode_.orientation) : nullptr;
    if (!record) return false;
    calibX_ = record->value1;
    calibY_ = record->value2;
    return true;
}

void QVPressing::takePaperSize() {
    if (!context_) return;
    const QSizeF paper = context_->paperSizeMm();
    // Rounded rather than cut, so that a tiny floating-point error does not cost a hundredth:
    // 209.9999 mm still gives 21000.
    paperWidth_ = int(std::lround(paper.width() * 100.0));
    paperHeight_ = int(std::lround(paper.height() * 100.0));
}

// Changes the orientation alone and keeps devMode_ and the context in step; the context keeps its
// handle. The calibration is not looked up again here.
void QVPressing::restoreOrientation(std::int16_t orientation) {
    if (!context_) return;
    devMode_.orientation = orientation;
    context_->reset(devMode_);
}

// The calibration shift is added in millimetres before scaling. At 300 dpi, 10 mm with a shift of
// 0.5 mm gives 10.5 * 11.811 = 124.01, so pixel 124.
QPoint QVPressing::mapPoint(double xMm, double yMm) const {
    return {truncToInt((xMm + calibX_) * pxPerMmX_), truncToInt((yMm + calibY_) * pxPerMmY_)};
}

// Lengths take no calibration, since a shift moves things without changing their size.
int QVPressing::mapLengthX(double mm) const {
    return truncToInt(mm * pxPerMmX_);
}
int QVPressing::mapLengthY(double mm) const {
    return truncToInt(mm * pxPerMmY_);
}

// ---- dialogs ----

qv::HRESULT QVPressing::SetupPage() {
    // Widgets need a QApplication; under a plain QCoreApplication the call does nothing and still
    // returns S_OK.
    if (!available() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return qv::S_OK;
    QPrinter printer(QPrinter::HighResolution);
    applyDeviceMode(printer, devMode_);
    printer.setFullPage(false);
    // The stored hundredths are divided by 100 to pre-fill the dialog in millimetres.
    printer.setPageMargins(QMarginsF(marginLeft_, marginTop_, marginRight_, marginBottom_) / 100.0,
                           QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, mainWindow());
    dialog.setObjectName(QStringLiteral("qvpress-pagesetup"));
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return qv::S_OK;

    devMode_ = deviceModeOf(printer);
    if (auto context = PrinterContext::create(devMode_)) context_ = std::move(context);
    QPageLayout layout = printer.pageLayout();
    // Both the minimum and the chosen margins are read from this layout, so its units are set
    // before either is taken.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = layout.minimumMargins();
    minMarginLeft_ = hundredthsOf(minimum.left());
    minMarginTop_ = hundredthsOf(minimum.top());
    minMarginRight_ = hundredthsOf(minimum.right());
    minMarginBottom_ = hundredthsOf(minimum.bottom());
    const QMarginsF margins = layout.margins();
    marginLeft_ = hundredthsOf(margins.left());
    marginTop_ = hundredthsOf(margins.top());
    marginRight_ = hundredthsOf(margins.right());
    marginBottom_ = hundredthsOf(margins.bottom());
    takePaperSize();
    // A different printer or orientation has its own offset and calibration record.
    reapply();
    return qv::S_OK;
}

qv::HRESULT QVPressing::SetupPrinter(std::uint32_t* pdwResult) {
    if (!pdwResult) return qv::E_POINTER;
    *pdwResult = kSetupCancelled;
    if (!available() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return qv::S_OK;
    // Pre-filled with what the last accepted dialog chose (the default printer at first).
    QPrinter printer(QPrinter::HighResolution);
    // selection_ changes only when this dialog is accepted, so a printer or paper picked in
    // SetupPage() does not show up here.
    applyDeviceMode(printer, selection_ ? *selection_ : DeviceMode::defaults(defaultPrinterName()));
    QPrintDialog dialog(&printer, mainWindow());
    dialog.setObjectName(QStringLiteral("qvpress-printer"));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return qv::S_OK;

    const DeviceMode chosen = deviceModeOf(printer);
    // The context is made before anything is stored, so a failure leaves the previous printer,
    // selection and the "cancelled" result in place.
    auto context = PrinterContext::create(chosen);
    if (!context) return qv::S_OK;  // the printer went away meanwhile
    selection_ = chosen;
    devMode_ = chosen;
    context_ = std::move(context);
    *pdwResult = kSetupOk;
    reapply();
    takePaperSize();
    return qv::S_OK;
}

qv::HRESULT QVPressing::CalibPrinter() {
    if (!available() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return qv::S_OK;
    // The old shift is taken out before the dialog opens; reapply() below sets the values again
    // from the records read afterwards.
    calibX_ = calibY_ = 0.0;
    dblOffsetX_ = dblOffsetY_ = 0.0;
    {
        CalibrationDialog dialog(*this, mainWindow());
        qv::MessageLayer::runModal(dialog);
    }  // the dialog gives the orientation back as it goes
    // Read again whatever the dialog ended with: "Reset calibration" deletes the
    // file, and values deleted there must not go on moving the print.
    reloadCalibration();
    // Runs after the dialog is destroyed, because the record is looked up by orientation and the
    // dialog restores that as it goes.
    reapply();
    return qv::S_OK;
}

// ---- jobs ----

qv::HRESULT QVPressing::StartPrintJob(const QString& bstrJobName_) {
    // Opens the job and sets everything the page and print calls rely on: counters, flags and
    // scale. On success errorState_ holds a running job number, otherwise kSpError. A job named
    // kOrderJobName skips both the calibration lookup and the question, so it prints with the
    // shift already in force.
    if (!available()) return qv::S_OK;
    if (job_) {  // a job left running is abandoned, never mixed with the new one
        job_->abandon();
        job_.reset();
    }
    // The window of an earlier job goes before a new one is made; deleting null is harmless.
    delete progress_.data();
    if (bstrJobName_ != kOrderJobName && !reapply() && !printUncalibrated()) {
        // "No": nothing is printed; the caller reads a cancelled job.
        errorState_ = kSpAppAbort;
        cancelled_ = true;
        return qv::S_OK;
    }
    // The printer is looked up again because it may have been removed since it was chosen.
    if (!context_ || QPrinterInfo::printerInfo(devMode_.deviceName).isNull()) {
        qv::MessageLayer::messageBox(mainWindow(), QStringLiteral("Create DC failed"),
                                     QStringLiteral("qvpress"), qv::MB_OK | qv::MB_ICONERROR);
        return qv::S_OK;
    }
    QString error;
    job_ = PrintJob::start(*context_, kDocumentName, &error);
    errorState_ = job_ ? ++jobsStarted_ : kSpError;
    pagesStarted_ = objectsPrinted_ = 0;
    // Set before the progress window appears, as its button may clear the flag as soon as events
    // are processed.
    continue_ = true;
    cancelled_ = false;
    pageEnded_ = false;
    // Pixels per millimetre: 300 dpi gives 300 / 25.4 = 11.811. Both axes share the one
    // resolution.
    pxPerMmX_ = context_->dpi() / 25.4;
    pxPerMmY_ = context_->dpi() / 25.4;
    if (job_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progress_ = new ProgressWindow(&continue_, mainWindow());
        progress_->show();
        progress_->focusWindow();
    }
    return qv::S_OK;
}

bool QVPressing::printUncalibrated() {
    qv::ComPtr<IQVMessageBox> box;
    if (qv::failed(
            qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box)))
        return true;  // nobody to ask: print as before
    // "Do you still want to print ?": Yes prints uncalibrated, No prints nothing.
    // Calibrating is the step's own "Calibrate Printer" button.
    std::uint32_t answer = 0;
    box->DisplayMsgBox2(kMsgNotCalibrated, &answer);
    return answer == IQVMessageBox::kOk;
}

// The point where a cancel takes effect. Processing events delivers the click on the button, which
// clears continue_; the next check abandons the job, and cancelled_ makes sure that happens only
// once. False tells the caller to stop drawing.
bool QVPressing::abortProc() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    if (!continue_ && job_ && !cancelled_) {
        cancelled_ = true;
        job_->abandon();
    }
    return continue_;
}

// Ask for the painter after abortProc(), not before: that call may end the painting. Null means
// there is nothing to draw on, and the print methods then return S_OK without drawing.
QPainter* QVPressing::jobPainter() {
    if (!job_ || cancelled_ || !job_->isPainting()) return nullptr;
    return &job_->painter();
}

void QVPressing::countObject() {
    ++objectsPrinted_;
    updateProgress();
}

void QVPressing::focusProgress() {
    if (progress_) progress_->focusWindow();
}

void QVPressing::updateProgress() {
    if (progress_) progress_->setCounters(pagesStarted_, objectsPrinted_);
}

// Counts the page before looking for a cancel, so the progress window also counts a page that is
// then refused. errorState_ becomes 1 for a page that can be painted.
qv::HRESULT QVPressing::StartPage() {
    if (!available()) return qv::S_OK;
    ++pagesStarted_;
    updateProgress();
    abortProc();
    if (cancelled_) {
        errorState_ = kSpAppAbort;
    } else if (!job_) {
        errorState_ = kSpError;
    } else {
        // The job file opens with its first page; later pages follow the last EndPage.
        bool ok = true;
        // Calling newPage() for the first page would leave a blank sheet in front. Without an
        // EndPage() in between, a second StartPage() goes on painting the same page.
        if (pageEnded_) ok = job_->newPage();
        pageEnded_ = false;
        errorState_ = ok ? 1 : kSpError;
    }
    return qv::S_OK;
}

// Only notes that the page is finished; the break itself is made by the next StartPage(), so no
// empty page follows the last one.
qv::HRESULT QVPressing::EndPage() {
    if (!available()) return qv::S_OK;
    abortProc();
    if (cancelled_) {
        errorState_ = kSpAppAbort;
    } else if (!job_ || !job_->isPainting()) {
        errorState_ = kSpError;
    } else {
        pageEnded_ = true;
        errorState_ = 1;
    }
    return qv::S_OK;
}

// Only a job that is still painting and not cancelled is submitted. The job and its window are
// removed whatever the outcome, and errorState_ keeps its earlier value when sending succeeds.
qv::HRESULT QVPressing::EndPrintJob() {
    if (!available()) return qv::S_OK;
    if (job_ && !cancelled_ && job_->isPainting()) {
        // Passing abortProc() keeps the cancel button working while the pages are being sent.
        const CupsQueue::Submission sent = job_->submit([this] { return abortProc(); });
        lastJobId_ = std::uint32_t(sent.jobId);
        lastQueue_ = devMode_.deviceName;
        // A job the printing system refused is not reported as printed.
        if (sent.cancelled)
            errorState_ = kSpAppAbort;
        else if (!sent.error.isEmpty())
            errorState_ = kSpError;
    }
    job_.reset();
    delete progress_.data();
    return qv::S_OK;
}

// ---- printing ----

void QVPressing::drawBitmap(QPainter& painter, const QImage& image, const QRect& dst) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int d = dst.height();
    const int s = image.height();
    if (d <= kBandThreshold) {
        painter.drawImage(dst, image);
        return;
    }
    // Four bands, bottom first. Each takes a quarter of the destination (the
    // bottom one the rest and one row more); source rows are split so that
    // every row is printed once.
    const int q = d / 4;
    struct Band {
        int dstTop, dstHeight, srcFromBottom, srcRows;
    };
    // Cuts counted from the bottom of the picture. With s = 10 they fall at 2, 5 and 7, so the
    // bands get 2, 3, 2 and 3 rows. The product is taken in 64 bits so that 3 * s cannot overflow.
    const int s1 = s / 4, s2 = s / 2, s3 = int(std::int64_t(3) * s / 4);
    const Band bands[4] = {{3 * q, d - 3 * q + 1, 0, s1},
                           {2 * q, q, s1, s2 - s1},
                           {q, q, s2, s3 - s2},
                           {0, q, s3, s - s3}};
    for (const Band& band : bands) {
        // Events run between bands, so the job may have been cancelled since the last one; the
        // painter must not be used after that.
        if (!abortProc() || !jobPainter()) return;
        const QRect target(dst.left(), dst.top() + band.dstTop, dst.width(), band.dstHeight);
        // Image rows count from the top, so the distance from the bottom is turned round. With s =
        // 10 the first band reads rows 8 and 9.
        const QRect source(0, s - band.srcFromBottom - band.srcRows, image.width(), band.srcRows);
        // A picture of fewer than four rows leaves some bands empty, and those are skipped. An
        // empty source rectangle must not reach drawImage().
        if (band.srcRows > 0 && band.dstHeight > 0) painter.drawImage(target, image, source);
        focusProgress();
        countObject();
    }
}

// Fits the picture into the given box without distorting it, after turning and flipping it. The
// object is counted once here even if nothing is drawn, and a picture printed in bands adds one
// more for each band.
qv::HRESULT QVPressing::PrintBitmap(const qv::Bitmap* ptrBMP_, double dblStartX_, double dblStartY_,
                                    double dblWidth_, double dblHeight_, double dblAngle_,
                                    std::uint32_t dwFlipFlag_) {
    if (!available()) return qv::S_OK;
    focusProgress();
    countObject();
    if (!ptrBMP_ || !ptrBMP_->isAllocated()) return qv::S_OK;
    // Only a turned or flipped picture needs a copy of its own; a page's picture
    // at print resolution is tens of megabytes.
    const bool changed = dblAngle_ != 0.0 || (dwFlipFlag_ & (kFlipLeftRight | kFlipTopBottom));
    qv::Bitmap turned;
    if (changed) turned = ptrBMP_->copy();
    // A picture too large to turn is not printed rather than printed upright.
    if (dblAngle_ != 0.0 &&
        !turned.rotate(truncToInt(dblAngle_ * 100.0), qv::kRotateResize, 0).ok())
        return qv::S_OK;
    if (dwFlipFlag_ & kFlipLeftRight) turned.reverse();
    if (dwFlipFlag_ & kFlipTopBottom) turned.flip();
    const qv::Bitmap& picture = changed ? turned : *ptrBMP_;

    const QPoint topLeft = mapPoint(dblStartX_, dblStartY_);
    const int boxWidth = mapLengthX(dblWidth_);
    const int boxHeight = mapLengthY(dblHeight_);
    const double scaleX = double(boxWidth) / picture.width();
    const double scaleY = double(boxHeight) / picture.height();
    // The smaller factor wins so that both sides fit. A 300 x 200 picture in a 600 x 800 box has
    // factors 2 and 4 and prints at 600 x 400, in the box's top-left corner, not centred.
    const double scale = scaleY > scaleX ? scaleX : scaleY;
    const QRect dst(
        topLeft, QSize(truncToInt(picture.width() * scale), truncToInt(picture.height() * scale)));

    if (!abortProc()) return qv::S_OK;
    QPainter* painter = jobPainter();
    // A tiny box can shrink a side to 0 pixels; nothing is drawn then.
    if (!painter || dst.width() <= 0 || dst.height() <= 0) return qv::S_OK;
    drawBitmap(*painter, picture.image(), dst);
    return qv::S_OK;
}

// Draws each line of the text straight onto the page, in the colour held in color_. Alignment
// flags and angle are passed on for each line.
qv::HRESULT QVPressing::PrintText(const QString& bstrText_, const QString& bstrFontName_,
                                  std::uint32_t dwFlags_, double dblHeight_, double dblStartX_,
                                  double dblStartY_, double dblAngle_) {
    if (!available()) return qv::S_OK;
    focusProgress();
    countObject();
    lines_ = splitLines(bstrText_);
    if (!abortProc()) return qv::S_OK;
    QPainter* painter = jobPainter();
    if (!painter) return qv::S_OK;
    const QPoint origin = mapPoint(dblStartX_, dblStartY_);
    // The line height is cut to whole pixels and serves as the spacing too: 5 mm at 300 dpi gives
    // 59, so the third line starts 118 pixels below the first.
    const int lineHeight = mapLengthY(dblHeight_);
    const QFont font = printerFont(bstrFontName_, lineHeight);
    painter->save();
    painter->setPen(toQColor(std::uint32_t(color_)));
    painter->setFont(font);
    // Measured against the job's own device, so widths match the printer's resolution rather than
    // the screen's.
    const QFontMetricsF metrics(font, painter->device());
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QPointF at(origin.x(), origin.y() + double(i) * lineHeight);
        drawAlignedText(*painter, metrics, lines_[i], at, dwFlags_, dblAngle_);
    }
    painter->restore();
    return qv::S_OK;
}

// Unlike PrintText(), renders all lines into one picture first, which can then be turned and
// flipped as a whole. The finished picture is placed with its top-left corner at the mapped start
// point.
qv::HRESULT QVPressing::PrintText2(const QString& bstrText_, const QString& bstrFontName_,
                                   std::uint32_t, double dblHeight, double dblStartX_,
                                   double dblStartY_, double dblAngle_, std::uint32_t dwFlipFlags_,
                                   std::uint32_t dwColor_) {
    if (!available()) return qv::S_OK;
    focusProgress();
    countObject();
    const QPoint origin = mapPoint(dblStartX_, dblStartY_);
    lines_ = splitLines(bstrText_);
    if (!abortProc()) return qv::S_OK;
    QPainter* painter = jobPainter();
    if (!painter) return qv::S_OK;
    // Lets go of the previous picture before the new one is made, so that two large ones need not
    // be held together.
    textBitmap_ = QImage();
    const int lineHeight = mapLengthY(dblHeight);
    textBitmap_ = renderTextPicture(lines_, bstrFontName_, lineHeight, dwColor_, painter->device());
    const QImage picture = turnAndFlip(textBitmap_, truncToInt(dblAngle_ * 100.0), dwFlipFlags_);
    if (!picture.isNull()) painter->drawImage(origin, picture);
    return qv::S_OK;
}

qv::HRESULT QVPressing::PrintLine(double dblStartX_, double dblStartY_, double dblEndX_,
                                  double dblEndY_) {
    if (!available()) return qv::S_OK;
    countObject();
    if (!abortProc()) return qv::S_OK;
    QPainter* painter = jobPainter();
    if (!painter) return qv::S_OK;
    const QPoint from = mapPoint(dblStartX_, dblStartY_);
    const QPoint to = mapPoint(dblEndX_, dblEndY_);
    painter->save();
    // The printer's default pen: black, one device pixel wide, covering the
    // pixels right of and below the mathematical line as the device does.
    painter->setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    // Moves both ends from the pixel's corner to its centre: a vertical line at x = 100 then
    // covers 100 to 101 instead of 99.5 to 100.5.
    painter->drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
    painter->restore();
    return qv::S_OK;
}

// ---- values ----

qv::HRESULT QVPressing::GetMargins(double* dblLeft, double* dblTop, double* dblRight,
                                   double* dblBottom) {
    if (!dblLeft || !dblTop || !dblRight || !dblBottom) return qv::E_POINTER;
    if (!available()) return qv::S_OK;
    // Whole millimetres: the hundredths divided by 100 with truncation.
    *dblLeft = marginLeft_ / 100;
    *dblTop = marginTop_ / 100;
    *dblRight = marginRight_ / 100;
    *dblBottom = marginBottom_ / 100;
    return qv::S_OK;
}

qv::HRESULT QVPressing::SetMargins(double dblLeft_, double dblTop_, double dblRight_,
                                   double dblBottom_) {
    if (!available()) return qv::S_OK;
    marginLeft_ = hundredthsOf(dblLeft_);
    marginTop_ = hundredthsOf(dblTop_);
    marginRight_ = hundredthsOf(dblRight_);
    marginBottom_ = hundredthsOf(dblBottom_);
    return qv::S_OK;
}

qv::HRESULT QVPressing::get_PageFormat(std::int16_t* pVal) {
    if (!pVal) return qv::E_POINTER;
    if (!available()) return qv::S_OK;
    *pVal = devMode_.orientation;
    return qv::S_OK;
}

// Starts from the printer's defaults, so a paper chosen earlier in a dialog is replaced by the
// default one. Other values than the two orientations change no settings, but the offset and
// calibration are still looked up again.
qv::HRESULT QVPressing::put_PageFormat(std::int16_t newVal) {
    if (!available()) return qv::S_OK;
    if (newVal == kPortrait || newVal == kLandscape) {
        // The selected printer's own defaults with the orientation asked for.
        DeviceMode mode = DeviceMode::defaults(devMode_.deviceName);
        mode.orientation = newVal;
        if (context_) context_->reset(mode);
        devMode_ = mode;
    }
    reapply();
    return qv::S_OK;
}

qv::HRESULT QVPressing::GetPrinterDC(std::uint32_t* hdc) {
    if (!hdc) return qv::E_POINTER;
    if (!available()) return qv::S_OK;
    *hdc = context_ ? context_->handle() : 0;
    return qv::S_OK;
}

// Reads the state left by the last job or page call: a job number after StartPrintJob(), 1 after a
// good page call, or one of the kSp codes. The print calls do not change it.
qv::HRESULT QVPressing::GetErrorState(std::uint32_t* dwError) {
    if (!dwError) return qv::E_POINTER;
    if (!available()) return qv::S_OK;
    *dwError = std::uint32_t(errorState_);
    return qv::S_OK;
}

qv::HRESULT QVPressing::ClearError() {
    if (available()) errorState_ = 0;
    return qv::S_OK;
}

// Paper size in millimetres, from the stored hundredths; GetPhysicalPageSize() gives the whole
// sheet in device pixels instead.
qv::HRESULT QVPressing::GetPageSize(double* pdblPageWidth, double* pdblPageHeight) {
    if (!pdblPageWidth || !pdblPageHeight) return qv::E_POINTER;
    if (!available()) return qv::S_OK;
    *pdblPageWidth = paperWidth_ / 100.0;
    *pdblPageHeight = paperHeight_ / 100.0;
    return qv::S_OK;
}

qv::HRESULT QVPressing::GetPhysicalPageSize(std::uint32_t* dwWidth, std::uint32_t* dwHeight) {
    if (!dwWidth || !dwHeight) return qv::E_POINTER;
    if (!available() || !context_) return qv::S_OK;
    const QSize size = context_->physicalSizePx();
    *dwWidth = std::uint32_t(size.width());
    *dwHeight = std::uint32_t(size.height());
    return qv::S_OK;
}

// Answers even when no printer was found, since that is the question.
qv::HRESULT QVPressing::IsPrinterInstalled(std::uint32_t* dwResult) {
    if (!dwResult) return qv::E_POINTER;
    *dwResult = std::uint32_t(printerAvailable_);
    return qv::S_OK;
}

qv::HRESULT QVPressing::get_dblOffsetX(double* pVal) {
    if (!pVal) return qv::E_POINTER;
    if (available()) *pVal = dblOffsetX_;
    return qv::S_OK;
}

// A value set here lasts until the next reapply(), which works the offset out from the printer
// again.
qv::HRESULT QVPressing::put_dblOffsetX(double newVal) {
    if (available()) dblOffsetX_ = newVal;
    return qv::S_OK;
}

qv::HRESULT QVPressing::get_dblOffsetY(double* pVal) {
    if (!pVal) return qv::E_POINTER;
    if (available()) *pVal = dblOffsetY_;
    return qv::S_OK;
}

qv::HRESULT QVPressing::put_dblOffsetY(double newVal) {
    if (available()) dblOffsetY_ = newVal;
    return qv::S_OK;
}

// ---- diagnostics ----

qv::HRESULT QVPressing::GetLastJob(std::uint32_t* jobId, QString* queue) {
    if (!jobId || !queue) return qv::E_POINTER;
    *jobId = lastJobId_;
    *queue = lastQueue_;
    return qv::S_OK;
}

qv::HRESULT QVPressing::GetCalibration(double* x, double* y) {
    if (!x || !y) return qv::E_POINTER;
    *x = calibX_;
    *y = calibY_;
    return qv::S_OK;
}

// The scale dates from the last job started, while the resolution is the current context's, so the
// two can differ after a change of printer. The resolution is 0 without a context.
qv::HRESULT QVPressing::GetScale(double* pxPerMmX, double* pxPerMmY, std::uint32_t* dpiOut) {
    if (!pxPerMmX || !pxPerMmY || !dpiOut) return qv::E_POINTER;
    *pxPerMmX = pxPerMmX_;
    *pxPerMmY = pxPerMmY_;
    *dpiOut = std::uint32_t(dpi());
    return qv::S_OK;
}

void QVPressing::printCalibrationSheet(int orientation) {
    CalibrationSheet::print(*this, orientation);
}

}  // namespace qvpress
