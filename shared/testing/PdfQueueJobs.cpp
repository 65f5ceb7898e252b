/*
 * Finds the output of a print job by polling the queue's folder. The caller takes the set of job
 * files before it prints, then waits for a new name whose rasterised first page has a pixel its
 * predicate accepts. Files are told apart by name alone, so a set taken after printing could
 * already hold the job and hide it.
 */
#include "PdfQueueJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "PdfQueueOutput.h"

namespace qv::testing {

namespace {

bool HasInk(const QImage& page, const std::function<bool(QRgb)>& ink) {
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (ink(page.pixel(x, y))) return true;
    return false;
}

}  // namespace

QImage RasterisePdf(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                   QStringLiteral("-png"), pdf, prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    // With -singlefile pdftoppm adds no page number, so the file is page.png. It is read into
    // memory here, before dir goes and deletes it.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QSet<QString> PdfQueueJobFiles() {
    const QStringList files =
        QDir(PdfQueueOutputFolder()).entryList({QStringLiteral("job_*.pdf")}, QDir::Files);
    return QSet<QString>(files.begin(), files.end());
}

QImage WaitForPdfQueueJob(const QSet<QString>& before, int dpi,
                          const std::function<bool(QRgb)>& ink) {
    QElapsedTimer timer;
    timer.start();
    const QDir out(PdfQueueOutputFolder());
    QSet<QString> seen = before;
    // The time is checked between rounds only: a round begun just before 90 s still runs to its
    // end.
    while (timer.elapsed() < 90000) {
        for (const QString& name : PdfQueueJobFiles()) {
            if (seen.contains(name)) continue;
            const QString path = out.filePath(name);
            const qint64 size = QFileInfo(path).size();
            QThread::msleep(500);
            // A file that is empty or changed size within the 500 ms is still being written; it
            // stays out of `seen` and gets another look next round.
            if (size == 0 || QFileInfo(path).size() != size) continue;
            // Marked before rasterising, so a job that does not match is rasterised once and stays
            // in the folder.
            seen.insert(name);
            const QImage page = RasterisePdf(path, dpi);
            if (page.isNull() || !HasInk(page, ink)) continue;
            QFile::remove(path);
            return page;
        }
        QThread::msleep(200);
    }
    return {};
}

}  // namespace qv::testing
