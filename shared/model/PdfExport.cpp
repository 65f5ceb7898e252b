/*
 * Writes a page's output area as a one-page PDF by running the page renderer's painting through a
 * QPainter on a QPdfWriter. The size is checked before the file is opened, so a request that
 * cannot be rendered touches nothing on disk. When trimming is asked for, the page is first
 * rendered as a picture just to measure its borders, and the reduced area then sets both the paper
 * size and what is painted. The file is committed only after the painter has ended well.
 */
#include "model/PdfExport.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "model/DesignPage.h"
#include "platform/AtomicFile.h"

namespace qv {

// The white borders are found as the picture export finds them: in the
// picture of the same request, then taken off the area in millimetres.
QRectF PdfExport::TrimmedArea(const CDesignPage& page, const OutputRequest& request) {
    OutputRequest whole = request;
    whole.trim = false;
    // Unmirrored, so that the kept rectangle counts from the design's left edge; in a mirrored
    // picture its left would be a distance from the right.
    whole.mirror = false;
    const RenderResult raster = PageRenderer(page).RenderOutput(whole);
    if (!raster.ok()) return request.area;
    const QImage& picture = raster.picture.image();
    const QRect keep = raster.picture.trimRect(0);
    if (keep == picture.rect()) return request.area;
    const QRectF area = request.area;
    // Pixels per millimetre. A 100 mm wide area in 1000 pixels gives 10, so a kept rectangle
    // starting at pixel 50 moves the left edge by 5 mm.
    const double scale = std::min(picture.height() / area.height(), picture.width() / area.width());
    return QRectF(area.left() + keep.left() / scale, area.top() + keep.top() / scale,
                  keep.width() / scale, keep.height() / scale);
}

RenderResult PdfExport::Write(const CDesignPage& page, const OutputRequest& request,
                              const QString& path) {
    RenderResult result;
    if (PageRenderer::OutputSize(request, &result).isEmpty()) return result;
    auto failed = [&](const QString& why) {
        result.status = RenderResult::Status::WriteFailed;
        result.reason = why;
        return result;
    };
    const QRectF area = request.trim ? TrimmedArea(page, request) : request.area;
    AtomicFile file(path);
    if (!file.open())
        return failed(QCoreApplication::translate("PageOutput", "cannot write \"%1\": %2")
                          .arg(path, file.errorString()));
    OutputRequest drawn = request;
    drawn.area = area;
    bool painted = false;
    {
        // The block ends the writer's life before the commit below, so nothing is still to be
        // written to the file by then.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("lumetrion"));
        writer.setResolution(request.dpi);
        writer.setPageLayout(QPageLayout(QPageSize(area.size(), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter dc;
        if (dc.begin(&writer)) {
            const double scale = request.dpi / 25.4;  // writer units per millimetre
            const QRectF picture(0, 0, area.width() * scale, area.height() * scale);
            if (request.mirror) {
                // Together these map x to width - x, which keeps the reversed page inside the
                // paper.
                dc.translate(picture.width(), 0);
                dc.scale(-1, 1);
            }
            dc.setClipRect(picture);
            PageRenderer(page).PaintOutput(dc, drawn, scale, picture.toAlignedRect(), true);
            painted = dc.end();
        }
    }
    // The painter never began or could not finish, so the partial output is dropped instead of
    // committed.
    if (!painted) {
        file.cancel();
        return failed(QCoreApplication::translate("PageOutput", "cannot write the PDF file \"%1\"")
                          .arg(path));
    }
    if (!file.commit())
        return failed(QCoreApplication::translate("PageOutput", "cannot write \"%1\": %2")
                          .arg(path, file.errorString()));
    return result;
}

}  // namespace qv
