#include "model/PdfExport.h"

#include <cmath>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "model/DesignPage.h"
#include "platform/AtomicFile.h"

namespace qv {

RenderResult PdfExport::Write(const CDesignPage& page, const OutputRequest& request,
                              const QString& path) {
    RenderResult result;
    if (PageRenderer::OutputSize(request, &result).isEmpty()) return result;
    auto failed = [&](const QString& why) {
        result.status = RenderResult::Status::WriteFailed;
        result.reason = why;
        return result;
    };
    AtomicFile file(path);
    if (!file.open())
        return failed(QCoreApplication::translate("PageOutput", "cannot write \"%1\": %2")
                          .arg(path, file.errorString()));
    const QRectF area = request.area;
    bool painted = false;
    {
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
                dc.translate(picture.width(), 0);
                dc.scale(-1, 1);
            }
            dc.setClipRect(picture);
            PageRenderer(page).PaintOutput(dc, request, scale, picture.toAlignedRect(), true);
            painted = dc.end();
        }
    }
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
