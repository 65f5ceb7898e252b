#pragma once

#include <QString>

namespace qv::testing {

// Where the cups-pdf queue of the printer tests writes its jobs: the "Out"
// setting of /etc/cups/cups-pdf.conf with ${HOME} and ${USER} of the caller.
QString PdfQueueOutputFolder();

}  // namespace qv::testing
