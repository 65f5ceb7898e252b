/*
 * Takes a print job and writes it as a PDF through a chain of three objects: the painter draws on
 * the writer, and the writer writes into the atomic file. StartJob builds the file and writer, the
 * first page adds the painter, and EndJob takes the chain down and commits. Orientation and
 * resolution have to be set before StartJob, which copies them into the writer.
 */
#include "model/PdfPrintTarget.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "imaging/Bitmap.h"
#include "platform/AtomicFile.h"

namespace qv {

PdfPrintTarget::PdfPrintTarget(QString path, QPageSize paper)
    : m_strPath(std::move(path)), m_paper(std::move(paper)) {}

PdfPrintTarget::~PdfPrintTarget() {
    // A job never ended leaves no file behind.
    if (m_painter) m_painter->end();
    // Taken down from the drawing end: the painter needs its writer, and the writer needs its
    // file.
    m_painter.reset();
    m_writer.reset();
    m_file.reset();  // uncommitted: the temporary file goes
}

void PdfPrintTarget::Margins(double* left, double* top, double* right, double* bottom) {
    *left = *top = *right = *bottom = 0.0;
}

QSizeF PdfPrintTarget::PaperSize() {
    const QSizeF size = m_paper.size(QPageSize::Millimeter);
    const bool wide = size.width() > size.height();
    // Swaps the sides only when the paper's shape and the orientation differ: A4 is 210 x 297, and
    // in landscape becomes 297 x 210.
    return wide == m_bLandscape ? size : size.transposed();
}

bool PdfPrintTarget::StartJob(const QString& name) {
    m_file = std::make_unique<AtomicFile>(m_strPath);
    if (!m_file->open()) {
        m_strReason = QCoreApplication::translate("PageOutput", "cannot write \"%1\": %2")
                          .arg(m_strPath, m_file->errorString());
        m_file.reset();
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setTitle(name);
    m_writer->setCreator(QStringLiteral("lumetrion"));
    // Page positions are later computed from the same m_nDpi, so changing it during a job would
    // misplace and rescale the pages.
    m_writer->setResolution(m_nDpi);
    m_writer->setPageLayout(QPageLayout(
        m_paper, m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    return true;
}

// The painter returned stays owned by this object and is valid until EndJob or destruction. Null
// means no job is started or painting could not begin.
QPainter* PdfPrintTarget::NextPage() {
    if (!m_writer) return nullptr;
    if (m_painter) {
        // Beginning the painter already opens the first page, so a new page is asked for only from
        // the second one on.
        m_writer->newPage();
    } else {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get())) {
            m_strReason =
                QCoreApplication::translate("PageOutput", "cannot write the PDF file \"%1\"")
                    .arg(m_strPath);
            m_painter.reset();
            return nullptr;
        }
    }
    return m_painter.get();
}

QPainter* PdfPrintTarget::BeginDrawnPage(double* unitsPerMm) {
    *unitsPerMm = m_nDpi / 25.4;
    return NextPage();
}

bool PdfPrintTarget::PrintPage(const Bitmap& picture, const QRectF& box) {
    if (!NextPage()) return false;
    QPainter& painter = *m_painter;
    // The picture fitted into the box with its aspect kept, at the box's corner.
    const double w = picture.width(), h = picture.height();
    // Millimetres per picture pixel: 1000 x 500 pixels in a 100 x 100 box give the smaller of 0.1
    // and 0.2, so the picture takes 100 x 50 mm.
    const double scale = std::min(box.width() / w, box.height() / h);
    const double pxPerMm = m_nDpi / 25.4;
    const QRectF target(box.left() * pxPerMm, box.top() * pxPerMm, w * scale * pxPerMm,
                        h * scale * pxPerMm);
    painter.drawImage(target, picture.image());
    return true;
}

bool PdfPrintTarget::EndJob() {
    if (!m_writer) return false;
    const bool painted = m_painter && m_painter->end();  // writes the end of the document
    m_painter.reset();
    m_writer.reset();
    if (!painted) {
        // A reason left by a painter that could not begin is kept, as it tells more than this one.
        if (m_strReason.isEmpty())
            m_strReason = QCoreApplication::translate("PageOutput", "the PDF file has no page");
        m_file.reset();
        return false;
    }
    if (!m_file->commit()) {
        m_strReason = QCoreApplication::translate("PageOutput", "cannot write \"%1\": %2")
                          .arg(m_strPath, m_file->errorString());
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

}  // namespace qv
