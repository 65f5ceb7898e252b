/*
 * Runs a print job on the printing engine and turns the engine's polled error state into a success
 * flag and a reason text. StartJob comes first, then PrintPage for each page, then EndJob; each
 * asks CheckState, whose failure flag stays set once raised. PaperSize depends on the orientation
 * last given to SetLandscape.
 */
#include "model/EnginePrintTarget.h"

#include <QCoreApplication>

#include <cstdint>
#include <utility>

namespace qv {

void EnginePrintTarget::Margins(double* left, double* top, double* right, double* bottom) {
    m_engine.GetMargins(left, top, right, bottom);
}

void EnginePrintTarget::SetLandscape(bool landscape) {
    m_bLandscape = landscape;
    m_engine.put_PageFormat(landscape ? IQVPressing::kLandscape : IQVPressing::kPortrait);
}

// The sides are swapped when they disagree with m_bLandscape: 210 x 297 in landscape comes back as
// 297 x 210.
QSizeF EnginePrintTarget::PaperSize() {
    double width = 0, height = 0;
    m_engine.GetPageSize(&width, &height);
    // The negated test also catches NaN.
    if (!(width > 0 && height > 0)) {
        width = 210.0;  // A4 when the printer names no paper
        height = 297.0;
    }
    // The paper in the orientation of the job.
    if ((width > height) != m_bLandscape) std::swap(width, height);
    return {width, height};
}

bool EnginePrintTarget::StartJob(const QString& name) {
    // An error left from an earlier job would otherwise be read by CheckState as a failure of this
    // one.
    m_engine.ClearError();
    m_engine.StartPrintJob(name);
    return CheckState("start");
}

QPointF EnginePrintTarget::Offsets() {
    double x = 0, y = 0;
    m_engine.get_dblOffsetX(&x);
    m_engine.get_dblOffsetY(&y);
    return {x, y};
}

bool EnginePrintTarget::PrintPage(const Bitmap& picture, const QRectF& box) {
    m_engine.StartPage();
    if (!CheckState("page start")) return false;
    m_engine.PrintBitmap(&picture, box.left(), box.top(), box.width(), box.height(), 0.0, 0);
    m_engine.EndPage();
    return CheckState("page");
}

bool EnginePrintTarget::EndJob() {
    m_engine.EndPrintJob();
    return CheckState("job") && !m_bFailed;
}

bool EnginePrintTarget::CheckState(const char* step) {
    std::uint32_t state = 0;
    m_engine.GetErrorState(&state);
    if (state == IQVPressing::kSpoolAppAbort) {
        m_bCancelled = m_bFailed = true;
        m_strReason = QCoreApplication::translate("PageOutput", "the print job was cancelled");
    } else if (state == IQVPressing::kSpoolError) {
        m_bFailed = true;
        // Only an empty reason is filled, so the step that failed first is the one reported; a
        // cancel replaces it.
        if (m_strReason.isEmpty())
            m_strReason = QCoreApplication::translate(
                              "PageOutput", "the printing system refused the %1 of the job")
                              .arg(QLatin1String(step));
    }
    return !m_bFailed;
}

}  // namespace qv
