#pragma once

#include <sys/resource.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv::testing {

// A full disk for the writes of one scope: no file of this process may grow
// past `bytes` while the object lives (RLIMIT_FSIZE, with SIGXFSZ ignored so a
// write past the limit fails with EFBIG instead of ending the process). The
// limit holds for root too, needs no mount and goes with the scope. Only for
// tests that write nothing else meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// The bytes of a file (empty when it cannot be read) and the names in a folder.
QByteArray fileBytes(const QString& path);
QStringList folderEntries(const QString& folder);

}  // namespace qv::testing
