/*
 * Runs one print job as a PDF in a temporary folder: start() sets up the printer and painter,
 * pages are painted into the file, and submit() closes it and passes it to CupsQueue. An active
 * painter marks a running job, so newPage() and submit() refuse once it has ended.
 */
#include "PrintJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include "PrinterContext.h"

namespace qvpress {

std::unique_ptr<PrintJob> PrintJob::start(const PrinterContext& context, const QString& title,
                                          QString* error) {
    std::unique_ptr<PrintJob> job(new PrintJob);
    if (!job->dir_.isValid()) {
        if (error)
            *error =
                QCoreApplication::translate("qvpress", "no temporary folder for the print job: %1")
                    .arg(job->dir_.errorString());
        return nullptr;
    }
    job->filePath_ = job->dir_.filePath(QStringLiteral("job.pdf"));
    job->printerName_ = context.mode().deviceName;
    job->title_ = title;
    // The options Qt's own CUPS printing passes: the paper, one-sided, and the orientation.
    job->options_.emplace_back("media", context.mode().pageSize.key().toUtf8());
    job->options_.emplace_back("sides", "one-sided");
    if (context.mode().orientation == 2) job->options_.emplace_back("landscape", "");

    job->pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& pdf = *job->pdf_;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(job->filePath_);
    pdf.setResolution(context.dpi());
    pdf.setFullPage(false);
    pdf.setPageLayout(context.jobLayout());
    pdf.setDocName(title);
    pdf.setCreator(QStringLiteral("lumetrion"));
    // Resolution and layout have to be set before this, as QPrinter does not take such changes
    // once painting has begun. When begin() fails, the destructor of job clears up.
    if (!job->painter_.begin(&pdf)) {
        if (error)
            *error = QCoreApplication::translate("qvpress", "cannot start the print job file %1")
                         .arg(job->filePath_);
        return nullptr;
    }
    return job;
}

PrintJob::~PrintJob() {
    abandon();
}

bool PrintJob::newPage() {
    // The painter is tested first, so pdf_ is not touched unless begin() succeeded.
    return painter_.isActive() && pdf_->newPage();
}

void PrintJob::abandon() {
    if (painter_.isActive()) painter_.end();
    // filePath_ is still empty when start() found no usable folder. After submit() has removed the
    // file, this finds nothing to delete.
    if (!filePath_.isEmpty()) QFile::remove(filePath_);
}

CupsQueue::Submission PrintJob::submit(const std::function<bool()>& keepGoing) {
    CupsQueue::Submission result;
    if (!painter_.isActive()) {
        result.error = QCoreApplication::translate("qvpress", "the print job is not running");
        return result;
    }
    // Ending the painter completes the PDF on disk, so it must come before the file is read.
    if (!painter_.end()) {
        result.error = QCoreApplication::translate("qvpress", "cannot finish the print job file %1")
                           .arg(filePath_);
        QFile::remove(filePath_);
        return result;
    }
    result = CupsQueue::submitPdf(printerName_, filePath_, title_, options_, keepGoing);
    // submitPdf() has finished reading by the time it returns, so the file goes whatever the
    // outcome.
    QFile::remove(filePath_);
    return result;
}

}  // namespace qvpress
