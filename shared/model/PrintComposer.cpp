/*
 * Prints one page on a target, either as a rendered picture or as drawing, with the same placement
 * for both. Print reads the margins, works out the pixel size of the printable area, sets up the
 * target from it, and then runs the job from start to end. The pixel size picks the orientation
 * and the fit into the box even when no picture is made. Each stage that fails returns its own
 * status with a reason for the user.
 */
#include "model/PrintComposer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include "imaging/Bitmap.h"
#include "model/DesignPage.h"
#include "model/PageRenderer.h"
#include "model/PrintTarget.h"

namespace qv {

namespace {

struct QualityName {
    const char* name;
    int dpi;
};
// QualityNames keeps this order, and both lookups read these entries, so a new quality needs only
// a line here.
constexpr QualityName kQualities[] = {{QT_TRANSLATE_NOOP("PrintComposer", "low"), 150},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "normal"), 200},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "high"), 300},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "excellent"), 400}};

// The page drawn into the box as its picture would be placed there: the
// picture's size fitted, aspect kept, at the box's corner.
bool DrawPage(const CDesignPage& page, PrintTarget& target, const OutputRequest& output,
              QSize pixels, const QRectF& box) {
    double unitsPerMm = 0;
    QPainter* dc = target.BeginDrawnPage(&unitsPerMm);
    if (!dc) return false;
    const QRectF area = output.area;
    const double pxPerMm = std::min(pixels.height() / area.height(), pixels.width() / area.width());
    const double mmPerPx = std::min(box.width() / pixels.width(), box.height() / pixels.height());
    // Design to pixels, pixels to box, box to target units. An area of 100 x 50 mm at 10 pixels
    // per millimetre is 1000 x 500 pixels; a box of 80 x 50 gives 0.08 mm per pixel, so the design
    // is drawn at 80 percent.
    const double scale = unitsPerMm * pxPerMm * mmPerPx;  // units per millimetre of the design
    const QSizeF size(pixels.width() * mmPerPx * unitsPerMm,
                      pixels.height() * mmPerPx * unitsPerMm);
    // The painter belongs to the target, which may use it for further pages, so the shift,
    // mirroring and clip must not stay on it.
    dc->save();
    dc->translate(box.left() * unitsPerMm, box.top() * unitsPerMm);
    if (output.mirror) {
        // Moved by the fitted width, not the box's, so that a mirrored page covers the same place
        // as an unmirrored one.
        dc->translate(size.width(), 0);
        dc->scale(-1, 1);
    }
    dc->setClipRect(QRectF(QPointF(0, 0), size));
    PageRenderer(page).PaintOutput(*dc, output, scale, QRectF(QPointF(0, 0), size).toAlignedRect(),
                                   true);
    dc->restore();
    return true;
}

}  // namespace

int PrintComposer::QualityDpi(const QString& quality) {
    // The untranslated names are tried first, so they work in any interface language; the
    // translated ones from QualityNames come second.
    if (const std::optional<int> dpi = QualityDpiOfName(quality)) return *dpi;
    const QString q = quality.trimmed();
    for (const QualityName& entry : kQualities)
        if (q.compare(QCoreApplication::translate("PrintComposer", entry.name),
                      Qt::CaseInsensitive) == 0)
            return entry.dpi;
    return 300;
}

std::optional<int> PrintComposer::QualityDpiOfName(const QString& name) {
    const QString q = name.trimmed();
    for (const QualityName& entry : kQualities)
        if (q.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry.dpi;
    return std::nullopt;
}

QStringList PrintComposer::QualityNames() {
    QStringList names;
    for (const QualityName& entry : kQualities)
        names << QCoreApplication::translate("PrintComposer", entry.name);
    return names;
}

PrintResult PrintComposer::Print(const CDesignPage& page, PrintTarget& target,
                                 const PrintRequest& request) {
    PrintResult result;

    // The printable area, with the margins of the printer as it is now (read once).
    double ml = 0, mt = 0, mr = 0, mb = 0;
    target.Margins(&ml, &mt, &mr, &mb);
    // Built from two corners, so the right and bottom margins come off the page's far edges: a 210
    // mm page with 5 mm margins leaves x from 5 to 205, 200 mm wide.
    const QRectF area(QPointF(ml, mt),
                      QPointF(page.GetPageWidth() - mr, page.GetPageHeight() - mb));

    OutputRequest output = OutputRequest::ForPage(page, request.dpi);
    output.area = area;
    output.keepOutside = true;
    output.mirror = request.mirror;
    output.cellContent = request.cellContent;
    // A target that takes drawing gets the page drawn (text as text); the others a picture.
    const bool drawn = target.TakesDrawing();
    RenderResult rendered;
    // For drawing, only the size is computed and the picture stays empty. Otherwise the page is
    // rendered first and the size read from the result. Either way rendered holds the status
    // checked next.
    const QSize size = drawn ? PageRenderer::OutputSize(output, &rendered)
                             : (rendered = PageRenderer(page).RenderOutput(output)).picture.size();
    if (!rendered.ok()) {
        result.status = PrintResult::Status::RenderFailed;
        result.reason =
            QCoreApplication::translate(
                "PageOutput", "the printable area (%1 x %2 mm) cannot be rendered at %3 dpi")
                .arg(area.width(), 0, 'f', 1)
                .arg(area.height(), 0, 'f', 1)
                .arg(request.dpi);
        return result;
    }
    const Bitmap& picture = rendered.picture;
    result.picture = size;

    // A square picture counts as portrait.
    result.landscape = size.width() > size.height();
    // Has to come before PaperSize, which answers for the orientation set, and the resolution has
    // to be known before StartJob.
    target.SetLandscape(result.landscape);
    target.SetResolution(request.dpi);
    const QSizeF paper = target.PaperSize();
    if (!target.StartJob(request.jobName)) {
        // The user may decline a job as it starts (an uncalibrated printer).
        result.status =
            target.Cancelled() ? PrintResult::Status::Cancelled : PrintResult::Status::StartFailed;
        result.reason = target.Reason();
        return result;
    }
    const QPointF origin = target.Offsets();
    // The design's own size, within what the paper can take inside its margins.
    const double width = std::min(area.width(), paper.width() - ml - mr);
    const double height = std::min(area.height(), paper.height() - mt - mb);
    // Box positions count from the target's origin, not the paper's corner: a 5 mm margin with an
    // offset of 5 mm puts the box at 0.
    result.box = QRectF(ml - origin.x(), mt - origin.y(), width, height);
    const bool pagePrinted = drawn ? DrawPage(page, target, output, size, result.box)
                                   : target.PrintPage(picture, result.box);
    // Called even when the page failed, so that a started job is always ended. The result is
    // stored first because the test below would otherwise skip the call.
    const bool jobEnded = target.EndJob();
    if (!pagePrinted || !jobEnded) {
        result.status =
            target.Cancelled() ? PrintResult::Status::Cancelled : PrintResult::Status::JobFailed;
        result.reason = target.Reason();
        if (result.reason.isEmpty())
            result.reason = QCoreApplication::translate("PageOutput", "the print job failed");
    }
    return result;
}

}  // namespace qv
