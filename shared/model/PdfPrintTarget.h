#pragma once

#include <memory>

#include <QPageSize>

#include "model/PrintTarget.h"

class QPainter;
class QPdfWriter;

namespace qv {

class AtomicFile;

// Printing into a PDF file, as desktop print dialogs offer: the paper (A4 by
// default) printable to its edges, no calibration. The file is written
// whole or not at all.
class PdfPrintTarget : public PrintTarget {
public:
    explicit PdfPrintTarget(QString path, QPageSize paper = QPageSize(QPageSize::A4));
    ~PdfPrintTarget() override;

    void Margins(double* left, double* top, double* right, double* bottom) override;
    void SetLandscape(bool landscape) override { m_bLandscape = landscape; }
    QSizeF PaperSize() override;
    bool StartJob(const QString& name) override;
    QPointF Offsets() override { return {0.0, 0.0}; }
    bool PrintPage(const Bitmap& picture, const QRectF& box) override;
    bool TakesDrawing() const override { return m_bDrawing; }
    QPainter* BeginDrawnPage(double* unitsPerMm) override;
    // Pages as pictures instead of drawing (the way a printer gets them).
    void SetDrawing(bool drawing) { m_bDrawing = drawing; }
    bool EndJob() override;
    QString Reason() const override { return m_strReason; }

    // The resolution the page pictures are placed at (their own dpi keeps them unscaled).
    void SetResolution(int dpi) override { m_nDpi = dpi; }

private:
    QPainter* NextPage();

    QString m_strPath;
    QPageSize m_paper;
    bool m_bLandscape = false;
    int m_nDpi = 300;
    bool m_bDrawing = true;
    QString m_strReason;
    std::unique_ptr<AtomicFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;  // one for all pages of the document
};

}  // namespace qv
