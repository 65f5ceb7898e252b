#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace qvpress {

// The few things the engine asks of the printing system (CUPS) directly; the
// rest goes through Qt's printing support.
class CupsQueue {
public:
    using Option = std::pair<QByteArray, QByteArray>;

    // The default destination as libcups sees it (LPDEST, PRINTER, lpoptions,
    // the server's default), empty when there is none.
    static QString defaultDestination();
    // The printer's default resolution in dots per inch, if it says one.
    static std::optional<int> defaultResolution(const QString& printer);

    // What a submission ended with.
    struct Submission {
        int jobId = 0;           // the job's number, 0 when none was created
        bool cancelled = false;  // the caller's keepGoing() said no: the job was cancelled
        QString error;           // why it failed, empty on success
    };
    // Hands a PDF file to the printer queue as one job with the options given,
    // in chunks; between chunks keepGoing() is asked (it may pump events). When
    // it answers false the job is cancelled in the printing system.
    static Submission submitPdf(const QString& printer, const QString& pdfPath,
                                const QString& title, const std::vector<Option>& options,
                                const std::function<bool()>& keepGoing);
    // Cancels a job that was already handed over.
    static bool cancel(const QString& printer, int jobId);
};

}  // namespace qvpress
