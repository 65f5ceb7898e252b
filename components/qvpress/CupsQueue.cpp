/*
 * Talks to CUPS over its default connection: it looks up the default printer and a printer's
 * resolution, and sends a PDF as a job. A submission creates the job, starts one document, writes
 * the file in chunks and finishes the document; if a step after creation fails or the caller stops
 * it, the job is cancelled again. What libcups hands out is freed here, and results leave as Qt or
 * standard types.
 */
#include "CupsQueue.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QFile>

namespace qvpress {

namespace {

// The queue name without an instance ("PDF/draft" -> "PDF").
QByteArray queueName(const QString& printer) {
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
}

}  // namespace

QString CupsQueue::defaultDestination() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return {};
    QString name = QString::fromUtf8(dest->name);
    // The instance is joined on with a slash, the form that queueName() cuts apart again.
    if (dest->instance) name += QLatin1Char('/') + QString::fromUtf8(dest->instance);
    cupsFreeDests(1, dest);
    return name;
}

std::optional<int> CupsQueue::defaultResolution(const QString& printer) {
    const QByteArray name = queueName(printer);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) return std::nullopt;
    std::optional<int> result;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* attr =
                cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            ipp_res_t units = IPP_RES_PER_INCH;
            int y = 0;
            const int x = ippGetResolution(attr, 0, &y, &units);
            // Dots per centimetre are converted and rounded: 118 becomes 299.72, then 300. A
            // result outside 72 to 4800 counts as no answer.
            const int dpi = units == IPP_RES_PER_CM ? int(x * 2.54 + 0.5) : x;
            if (dpi >= 72 && dpi <= 4800) result = dpi;
        }
        // attr belongs to info, so it must be read before this and is not freed separately.
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return result;
}

CupsQueue::Submission CupsQueue::submitPdf(const QString& printer, const QString& pdfPath,
                                           const QString& title, const std::vector<Option>& options,
                                           const std::function<bool()>& keepGoing) {
    Submission result;
    // Opening the file before creating the job means an unreadable file leaves nothing in the
    // queue.
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("qvpress", "cannot read the job file %1: %2")
                           .arg(pdfPath, file.errorString());
        return result;
    }
    const QByteArray name = queueName(printer);
    const QByteArray titleBytes = title.toUtf8();
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    // cupsAddOption() may move the array and returns the new count, so both go back in with the
    // next call.
    for (const auto& [key, value] : options)
        count = cupsAddOption(key.constData(), value.constData(), count, &cupsOptions);

    const int jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), titleBytes.constData(),
                                    count, cupsOptions);
    if (jobId <= 0) {
        result.error =
            QCoreApplication::translate("qvpress", "the printing system refused the job: %1")
                .arg(QString::fromUtf8(cupsLastErrorString()));
        cupsFreeOptions(count, cupsOptions);
        return result;
    }
    result.jobId = jobId;
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), jobId, titleBytes.constData(),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    // The caller is asked before each read, the first included. A file of 150000 bytes goes out as
    // 65536, 65536 and 18928, and a fourth read returning 0 ends the loop.
    while (ok) {
        if (keepGoing && !keepGoing()) {
            result.cancelled = true;
            break;
        }
        const qint64 n = file.read(buffer.data(), kChunk);
        if (n < 0) {
            result.error = QCoreApplication::translate("qvpress", "cannot read the job file: %1")
                               .arg(file.errorString());
            ok = false;
            break;
        }
        if (n == 0) break;
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer.constData(), size_t(n)) ==
             HTTP_STATUS_CONTINUE;
    }
    // The document is closed in every case; a cancelled or failed job is then withdrawn.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    // Statuses up to IPP_STATUS_OK_CONFLICTING are the success range. The check is skipped after
    // an earlier failure, so a read error already noted keeps its text.
    if (ok && !result.cancelled && status > IPP_STATUS_OK_CONFLICTING) {
        ok = false;
        result.error =
            QCoreApplication::translate("qvpress", "the printing system did not accept the job: %1")
                .arg(QString::fromUtf8(cupsLastErrorString()));
    }
    if (!ok && result.error.isEmpty())
        result.error = QCoreApplication::translate("qvpress", "sending the job failed: %1")
                           .arg(QString::fromUtf8(cupsLastErrorString()));
    // jobId stays in the result even when the job is withdrawn, so a caller has to judge by
    // cancelled and error; a cancelled submission carries no error text.
    if (result.cancelled || !ok) cancel(printer, jobId);
    cupsFreeOptions(count, cupsOptions);
    return result;
}

bool CupsQueue::cancel(const QString& printer, int jobId) {
    const QByteArray name = queueName(printer);
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), jobId, 0) == IPP_STATUS_OK;
}

}  // namespace qvpress
