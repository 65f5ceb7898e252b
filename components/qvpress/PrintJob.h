#pragma once

#include <functional>
#include <memory>

#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include "CupsQueue.h"

class QPrinter;

namespace qvpress {

class PrinterContext;

// One job being painted. The pages go into a temporary PDF file at the
// printer's resolution, with the painter's origin at the corner of the
// printable area; only a job that ends normally is handed to the printer
// queue, so a cancelled job never reaches the printer.
class PrintJob {
public:
    // Null with a reason when the job file cannot be started.
    static std::unique_ptr<PrintJob> start(const PrinterContext& context, const QString& title,
                                           QString* error);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool isPainting() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }
    bool newPage();
    // Stops painting and throws the pages away.
    void abandon();
    // Stops painting and sends the pages to the printer; keepGoing() is asked
    // between the chunks sent and may cancel the job.
    CupsQueue::Submission submit(const std::function<bool()>& keepGoing);

private:
    PrintJob() = default;

    QTemporaryDir dir_;
    QString filePath_;
    QString printerName_;
    QString title_;
    std::vector<CupsQueue::Option> options_;
    std::unique_ptr<QPrinter> pdf_;
    QPainter painter_;
};

}  // namespace qvpress
