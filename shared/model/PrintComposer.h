#pragma once

#include <optional>

#include <QRectF>
#include <QSize>
#include <QString>

#include "model/RenderParameters.h"

namespace qv {

class CDesignPage;
class PrintTarget;

// What one print asks for.
struct PrintRequest {
    int dpi = 300;        // the print quality's resolution
    bool mirror = false;  // the page reversed left to right
    QString jobName = QStringLiteral("Lumetrion Druckvorlage");
    CellContent cellContent;  // what each label shows (address labels)
};

// How a print went.
struct PrintResult {
    enum class Status { Printed, RenderFailed, StartFailed, JobFailed, Cancelled };
    Status status = Status::Printed;
    QString reason;  // for the user, empty when printed
    QSize picture;   // pixels of the rendered printable area
    bool landscape = false;
    QRectF box;  // where the picture went, in millimetres from the printer's origin

    bool ok() const { return status == Status::Printed; }
};

// The print job of a design, one for the main program's print step and for
// qvbatch: the printable area (the page inside the printer's margins, read now)
// is rendered at the quality's resolution into one picture — repeated over the
// selected labels when the page's multi-label drawing is on — mirrored when
// asked, and printed at the design's own size on the paper the printer has, in
// landscape when the picture is wider than high, shifted by the printer's
// origin. A target that takes drawing (a PDF file) gets the same page drawn
// instead of the picture: text as text, photos at their own resolution, laid
// out as the picture would be. The page is only read.
class PrintComposer {
public:
    // "low" 150, "normal" 200, "high" 300, "excellent" 400 dpi (any case); any
    // other text 300.
    static int QualityDpi(const QString& quality);
    // The resolution of a quality by its untranslated name (any case), as a
    // command line gives it; nothing for any other text.
    static std::optional<int> QualityDpiOfName(const QString& name);
    // The quality names, in the order of the print bar's list.
    static QStringList QualityNames();

    static PrintResult Print(const CDesignPage& page, PrintTarget& target,
                             const PrintRequest& request);
};

}  // namespace qv
