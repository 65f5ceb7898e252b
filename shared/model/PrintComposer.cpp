#include "model/PrintComposer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

#include "imaging/Bitmap.h"
#include "model/DesignPage.h"
#include "model/PrintTarget.h"

namespace qv {

namespace {

struct QualityName {
    const char* name;
    int dpi;
};
constexpr QualityName kQualities[] = {{QT_TRANSLATE_NOOP("PrintComposer", "low"), 150},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "normal"), 200},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "high"), 300},
                                      {QT_TRANSLATE_NOOP("PrintComposer", "excellent"), 400}};

// Gives the page its scale and origin back when the print is done.
class ScaleKeeper {
public:
    explicit ScaleKeeper(CDesignPage& page)
        : m_page(page), m_dScale(page.GetScale()), m_origin(page.GetOrigin()) {}
    ~ScaleKeeper() { m_page.SetScale(m_dScale, m_origin.x(), m_origin.y()); }
    ScaleKeeper(const ScaleKeeper&) = delete;
    ScaleKeeper& operator=(const ScaleKeeper&) = delete;

private:
    CDesignPage& m_page;
    double m_dScale;
    QPoint m_origin;
};

}  // namespace

int PrintComposer::QualityDpi(const QString& quality) {
    const QString q = quality.trimmed();
    for (const QualityName& entry : kQualities)
        if (q.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0 ||
            q.compare(QCoreApplication::translate("PrintComposer", entry.name),
                      Qt::CaseInsensitive) == 0)
            return entry.dpi;
    return 300;
}

QStringList PrintComposer::QualityNames() {
    QStringList names;
    for (const QualityName& entry : kQualities)
        names << QCoreApplication::translate("PrintComposer", entry.name);
    return names;
}

PrintResult PrintComposer::Print(CDesignPage& page, PrintTarget& target,
                                 const PrintRequest& request) {
    PrintResult result;
    ScaleKeeper keeper(page);

    // The printable area, with the margins of the printer as it is now.
    double ml = 0, mt = 0, mr = 0, mb = 0;
    target.Margins(&ml, &mt, &mr, &mb);
    page.SetOutputRect(ml, mt, page.GetPageWidth() - mr, page.GetPageHeight() - mb);
    const QRectF area = page.GetOutputRect();

    Bitmap picture;
    if (!page.RenderToBitmap(&picture, request.dpi, false, true, false)) {
        result.status = PrintResult::Status::RenderFailed;
        result.reason =
            QStringLiteral("the printable area (%1 x %2 mm) cannot be rendered at %3 dpi")
                .arg(area.width(), 0, 'f', 1)
                .arg(area.height(), 0, 'f', 1)
                .arg(request.dpi);
        return result;
    }
    if (request.mirror) picture.reverse();
    result.picture = picture.size();

    result.landscape = picture.width() > picture.height();
    target.SetLandscape(result.landscape);
    const QSizeF paper = target.PaperSize();
    if (!target.StartJob(request.jobName)) {
        result.status = PrintResult::Status::StartFailed;
        result.reason = target.Reason();
        return result;
    }
    const QPointF origin = target.Offsets();
    // The design's own size, within what the paper can take inside its margins.
    const double width = std::min(area.width(), paper.width() - ml - mr);
    const double height = std::min(area.height(), paper.height() - mt - mb);
    result.box = QRectF(ml - origin.x(), mt - origin.y(), width, height);
    const bool pagePrinted = target.PrintPage(picture, result.box);
    const bool jobEnded = target.EndJob();
    if (!pagePrinted || !jobEnded) {
        result.status =
            target.Cancelled() ? PrintResult::Status::Cancelled : PrintResult::Status::JobFailed;
        result.reason = target.Reason();
        if (result.reason.isEmpty()) result.reason = QStringLiteral("the print job failed");
    }
    return result;
}

}  // namespace qv
