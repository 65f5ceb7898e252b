#pragma once

#include <functional>

#include <QImage>
#include <QSet>
#include <QString>

namespace qv::testing {

// The first page of a PDF file rasterised at `dpi` (by pdftoppm) as RGB32, or
// a null image when it cannot be read.
QImage RasterisePdf(const QString& pdf, int dpi);

// The job files the PDF queue of the printer tests holds now.
QSet<QString> PdfQueueJobFiles();

// Waits (up to 90 s) for a finished job file not in `before` whose first page,
// rasterised at `dpi`, has a pixel `ink` takes; removes that file and answers
// its page, or a null image when no such job came. Tests that run side by side
// each ink in a colour of their own and never take each other's jobs.
QImage WaitForPdfQueueJob(const QSet<QString>& before, int dpi,
                          const std::function<bool(QRgb)>& ink);

}  // namespace qv::testing
