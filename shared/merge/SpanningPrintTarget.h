#pragma once

#include "model/PrintTarget.h"

namespace qv {

// A print target that lets several compositions, each starting and ending a
// job of one page, make one job of many pages on another target: the first
// start is passed on, every page, and the end only when Finish() is called.
class SpanningPrintTarget : public PrintTarget {
public:
    explicit SpanningPrintTarget(PrintTarget& target) : target_(target) {}

    void Margins(double* left, double* top, double* right, double* bottom) override {
        target_.Margins(left, top, right, bottom);
    }
    void SetLandscape(bool landscape) override {
        if (!started_) target_.SetLandscape(landscape);  // the job's pages share it
    }
    void SetResolution(int dpi) override {
        if (!started_) target_.SetResolution(dpi);
    }
    QSizeF PaperSize() override { return target_.PaperSize(); }
    bool StartJob(const QString& name) override {
        if (started_) return true;
        started_ = target_.StartJob(name);
        return started_;
    }
    QPointF Offsets() override { return target_.Offsets(); }
    bool PrintPage(const Bitmap& picture, const QRectF& box) override {
        return target_.PrintPage(picture, box);
    }
    bool EndJob() override { return true; }
    bool Cancelled() const override { return target_.Cancelled(); }
    QString Reason() const override { return target_.Reason(); }

    // Ends the job on the target; false when it failed.
    bool Finish() {
        if (!started_) return false;
        started_ = false;
        return target_.EndJob();
    }
    // After a failed page: ends what was started, its result no longer counts.
    void Abandon() {
        if (started_) (void)target_.EndJob();
        started_ = false;
    }

private:
    PrintTarget& target_;
    bool started_ = false;
};

}  // namespace qv
