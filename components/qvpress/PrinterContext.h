#pragma once

#include <cstdint>
#include <memory>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>

class QPrinter;

namespace qvpress {

// The settings the engine keeps for the selected printer: which printer, the
// orientation and the paper.
struct DeviceMode {
    QString deviceName;
    std::int16_t orientation = 1;  // 1 portrait, 2 landscape
    QPageSize pageSize;

    // The printer's own defaults (its default paper, portrait).
    static DeviceMode defaults(const QString& deviceName);
    bool isNull() const { return deviceName.isEmpty(); }
    QPageLayout::Orientation qtOrientation() const {
        return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
};

// A printer as the engine measures it (the printer context): resolution, the
// paper and the printable area, all in device pixels at the printer's
// resolution. The printable area is where the driver can put ink; its
// top-left corner is the engine's origin.
class PrinterContext {
public:
    // Null when the printing system does not know the printer.
    static std::unique_ptr<PrinterContext> create(const DeviceMode& mode);
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;

    // Applies other settings of the same printer; the handle stays.
    void reset(const DeviceMode& mode);

    const DeviceMode& mode() const { return mode_; }
    // A number standing for this context (never 0).
    std::uint32_t handle() const { return handle_; }
    int dpi() const { return dpi_; }
    // The driver's unprintable edges (points).
    QMarginsF minimumMarginsPt() const;
    // Where the printable area starts on the paper.
    QPoint physicalOffsetPx() const;
    QSize physicalSizePx() const;
    QSize printableSizePx() const;
    QSizeF paperSizeMm() const;
    // The page as a job paints it: margins at the driver's minimum, so that the
    // painter's origin is the printable area's corner.
    QPageLayout jobLayout() const;

    // Qt's printer with these settings (for the printing dialogs).
    QPrinter& printer() { return *printer_; }

private:
    PrinterContext(const DeviceMode& mode, int dpi);
    void apply();

    DeviceMode mode_;
    int dpi_;
    std::uint32_t handle_;
    std::unique_ptr<QPrinter> printer_;
};

// Reads the settings a dialog left in a printer.
DeviceMode deviceModeOf(const QPrinter& printer);
// Puts settings into a printer (printer, orientation, paper).
void applyDeviceMode(QPrinter& printer, const DeviceMode& mode);

}  // namespace qvpress
