/*
 * Measures a printer through Qt and turns its page layout into device pixels. create() refuses an
 * unknown printer and fixes the resolution for the life of the context, while reset() can change
 * paper and orientation later. Both ways end in apply(), so the measuring methods read a layout
 * that already has its margins at the driver's minimum. Pixel values are worked out on each call
 * and so follow the settings applied last.
 */
#include "PrinterContext.h"

#include <atomic>
#include <cmath>

#include <QPrinter>
#include <QPrinterInfo>

#include "CupsQueue.h"

namespace qvpress {

namespace {

// Drivers that name no resolution print at this one.
constexpr int kFallbackDpi = 300;

// The counter is atomic, so contexts made on different threads draw different numbers. After 32
// bits wrap round to 0, one more step keeps 0 free to mean "no context".
std::uint32_t nextHandle() {
    static std::atomic<std::uint32_t> next{0x5100};
    std::uint32_t h = ++next;
    if (h == 0) h = ++next;
    return h;
}

// A point is 1/72 inch, so 18 points at 300 dpi give 75 pixels.
int toPx(double points, int dpi) {
    return int(std::lround(points * dpi / 72.0));
}

}  // namespace

DeviceMode DeviceMode::defaults(const QString& deviceName) {
    DeviceMode mode;
    mode.deviceName = deviceName;
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    mode.pageSize = info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize();
    // A known printer may still report no valid default paper.
    if (!mode.pageSize.isValid()) mode.pageSize = QPageSize(QPageSize::A4);
    return mode;
}

DeviceMode deviceModeOf(const QPrinter& printer) {
    DeviceMode mode;
    mode.deviceName = printer.printerName();
    mode.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    mode.pageSize = printer.pageLayout().pageSize();
    return mode;
}

void applyDeviceMode(QPrinter& printer, const DeviceMode& mode) {
    if (printer.printerName() != mode.deviceName) printer.setPrinterName(mode.deviceName);
    if (mode.pageSize.isValid()) printer.setPageSize(mode.pageSize);
    printer.setPageOrientation(mode.qtOrientation());
}

std::unique_ptr<PrinterContext> PrinterContext::create(const DeviceMode& mode) {
    if (mode.isNull() || QPrinterInfo::printerInfo(mode.deviceName).isNull()) return nullptr;
    const int dpi = CupsQueue::defaultResolution(mode.deviceName).value_or(kFallbackDpi);
    return std::unique_ptr<PrinterContext>(new PrinterContext(mode, dpi));
}

PrinterContext::PrinterContext(const DeviceMode& mode, int dpi)
    : mode_(mode),
      dpi_(dpi),
      handle_(nextHandle()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    apply();
}

PrinterContext::~PrinterContext() = default;

void PrinterContext::reset(const DeviceMode& mode) {
    mode_ = mode;
    apply();
}

void PrinterContext::apply() {
    applyDeviceMode(*printer_, mode_);
    printer_->setFullPage(false);
    // Read after the paper and orientation are set, because the minimum margins depend on both.
    printer_->setPageMargins(printer_->pageLayout().minimumMargins(), QPageLayout::Point);
}

QMarginsF PrinterContext::minimumMarginsPt() const {
    // Units are changed on a copy, so the printer's own layout keeps its units.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

QPoint PrinterContext::physicalOffsetPx() const {
    const QMarginsF m = minimumMarginsPt();
    return {toPx(m.left(), dpi_), toPx(m.top(), dpi_)};
}

QSize PrinterContext::physicalSizePx() const {
    return printer_->pageLayout().fullRectPixels(dpi_).size();
}

// Each margin is rounded separately, exactly as in physicalOffsetPx(), so offset, printable area
// and far margin add up to the full sheet: 2480 pixels with two 75-pixel margins leave 2330.
QSize PrinterContext::printableSizePx() const {
    const QMarginsF m = minimumMarginsPt();
    const QSize full = physicalSizePx();
    return {full.width() - toPx(m.left(), dpi_) - toPx(m.right(), dpi_),
            full.height() - toPx(m.top(), dpi_) - toPx(m.bottom(), dpi_)};
}

QSizeF PrinterContext::paperSizeMm() const {
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QPageLayout PrinterContext::jobLayout() const {
    QPageLayout layout(mode_.pageSize, mode_.qtOrientation(), minimumMarginsPt(),
                       QPageLayout::Point);
    return layout;
}

}  // namespace qvpress
