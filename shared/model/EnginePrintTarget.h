/*
 * Adapts the printing engine to the PrintTarget interface; the job methods feed one lasting
 * outcome that Cancelled and Reason report.
 */
#pragma once

#include "interfaces/IQVPressing.h"
#include "model/PrintTarget.h"

namespace qv {

// Printing through the printing engine, with its calibration offsets.
class EnginePrintTarget : public PrintTarget {
public:
    explicit EnginePrintTarget(IQVPressing& engine) : m_engine(engine) {}

    void Margins(double* left, double* top, double* right, double* bottom) override;
    void SetLandscape(bool landscape) override;
    QSizeF PaperSize() override;
    bool StartJob(const QString& name) override;
    QPointF Offsets() override;
    bool PrintPage(const Bitmap& picture, const QRectF& box) override;
    bool EndJob() override;
    bool Cancelled() const override { return m_bCancelled; }
    QString Reason() const override { return m_strReason; }

private:
    bool CheckState(const char* step);

    // Held by reference, so the engine must outlive this target.
    IQVPressing& m_engine;
    bool m_bLandscape = false;
    // Set on an error or a cancel and not reset by later steps, which then fail too.
    bool m_bFailed = false;
    bool m_bCancelled = false;
    QString m_strReason;
};

}  // namespace qv
