#include "platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>

#include <QCoreApplication>
#include <QSaveFile>

#include <unistd.h>

namespace qv {
namespace {

// Writes are gathered up to this size before they go to the file.
constexpr qint64 kBufferBytes = 64 * 1024;

// The reason a file operation failed, in the system's words. Qt reports a
// write that stopped short without an error ("Unknown error"); the error
// number the system set is the real reason then.
QString reasonOf(const QFileDevice& file, int savedErrno) {
    const QString text = file.errorString();
    if (file.error() != QFileDevice::NoError && !text.isEmpty() &&
        text != QLatin1String("Unknown error"))
        return text;
    if (savedErrno != 0) return qt_error_string(savedErrno);
    return text.isEmpty() || text == QLatin1String("Unknown error")
               ? QCoreApplication::translate("AtomicFile",
                                             "the file could not be written completely")
               : text;
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::writeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    AtomicFile file(path);
    if (file.open() && file.write(bytes) == bytes.size() && file.commit()) return true;
    if (reason) *reason = file.errorString();
    return false;
}

bool AtomicFile::open(OpenMode mode) {
    if (isOpen() || (mode & ~Truncate) != WriteOnly) {
        setErrorString(QCoreApplication::translate(
            "AtomicFile", "the file can only be opened once, for writing"));
        return false;
    }
    failed_ = false;
    buffer_.clear();
    file_ = std::make_unique<QSaveFile>(path_);
    file_->setDirectWriteFallback(directWriteFallback_);
    errno = 0;
    // Unbuffered: every write reaches the system here, so its failure and reason are seen here.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int savedErrno = errno;
        setErrorString(reasonOf(*file_, savedErrno));
        file_.reset();
        return false;
    }
    setErrorString(QString());
    return QIODevice::open(WriteOnly);
}

qint64 AtomicFile::readData(char*, qint64) {
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (failed_ || !file_) return -1;
    if (buffer_.size() + size <= kBufferBytes) {
        buffer_.append(data, size);
        return size;
    }
    if (!flushBuffer()) return -1;
    if (size < kBufferBytes) {
        buffer_.append(data, size);
        return size;
    }
    return writeOut(data, size) ? size : -1;
}

bool AtomicFile::seek(qint64 pos) {
    if (failed_ || !file_ || pos < 0) return false;
    if (!flushBuffer()) return false;
    errno = 0;
    if (!file_->seek(pos)) {
        fail(reasonOf(*file_, errno));
        return false;
    }
    return QIODevice::seek(pos);
}

qint64 AtomicFile::size() const {
    if (!file_) return 0;
    return std::max(file_->size(), file_->pos() + buffer_.size());
}

bool AtomicFile::writeOut(const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        // A write the system cut short is repeated: the next one then fails with the reason.
        const qint64 n = file_->write(data + done, size - done);
        if (n <= 0) {
            fail(reasonOf(*file_, errno));
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFile::flushBuffer() {
    if (buffer_.isEmpty()) return true;
    const bool ok = writeOut(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool AtomicFile::commit() {
    if (!isOpen() || !file_) {
        setErrorString(
            QCoreApplication::translate("AtomicFile", "the file is not open for writing"));
        return false;
    }
    if (failed_ || !flushBuffer()) {
        const QString reason = errorString();
        cancel();
        setErrorString(reason);
        return false;
    }
    // On disk before it replaces the old file: a crash right after leaves one of the two whole.
    if (::fsync(file_->handle()) != 0 && errno != EINVAL) {
        const QString reason = qt_error_string(errno);
        cancel();
        setErrorString(reason);
        return false;
    }
    errno = 0;
    if (!file_->commit()) {
        const QString reason = reasonOf(*file_, errno);
        cancel();
        setErrorString(reason);
        return false;
    }
    file_.reset();
    QIODevice::close();
    return true;
}

void AtomicFile::cancel() {
    // A QSaveFile that dies open removes its temporary file.
    file_.reset();
    buffer_.clear();
    failed_ = false;
    if (isOpen()) QIODevice::close();
}

void AtomicFile::close() {
    cancel();
}

void AtomicFile::fail(const QString& reason) {
    failed_ = true;
    setErrorString(reason);
}

}  // namespace qv
