#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace qv {

class Bitmap;

// Where a composed print page goes: the printing engine, or a PDF file for a
// user without a printer. Lengths are millimetres; positions are relative to
// the printable area's top-left corner (the printer's origin).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // The unprintable margins of the paper (read when a job is composed, so a
    // printer chosen just before counts).
    virtual void Margins(double* left, double* top, double* right, double* bottom) = 0;
    virtual void SetLandscape(bool landscape) = 0;
    // The print's resolution, set from the request before the job starts (a
    // target whose pages are placed in device units takes it; others ignore it).
    virtual void SetResolution(int dpi) { (void)dpi; }
    // The paper in the orientation set, in millimetres.
    virtual QSizeF PaperSize() = 0;
    // False with Reason() when the job cannot start.
    virtual bool StartJob(const QString& name) = 0;
    // Where the printable area begins on the paper.
    virtual QPointF Offsets() = 0;
    // One page holding the picture fitted, aspect kept, into the box.
    virtual bool PrintPage(const Bitmap& picture, const QRectF& box) = 0;
    // Whether the target takes drawing (a PDF file: text stays text) instead of a picture.
    virtual bool TakesDrawing() const { return false; }
    // For targets that take drawing: a painter on a new page whose units are
    // `*unitsPerMm` per millimetre from the paper's corner; null with Reason() on failure.
    virtual QPainter* BeginDrawnPage(double* unitsPerMm) {
        (void)unitsPerMm;
        return nullptr;
    }
    // Hands the job over; false with Reason() when it failed. Cancelled() tells
    // a job the user cancelled from one that failed.
    virtual bool EndJob() = 0;
    virtual bool Cancelled() const { return false; }
    virtual QString Reason() const = 0;
};

}  // namespace qv
