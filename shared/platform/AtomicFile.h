#pragma once

#include <memory>

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QSaveFile;

namespace qv {

// A file replaced whole or not at all: every output of the suite is written
// through it. The bytes go to a temporary file in the target's folder;
// commit() writes out what is still buffered, flushes the file to disk and
// renames it over the target only when all of it was written. On any failure,
// and when the object goes away uncommitted, the old file keeps its bytes and
// no temporary file is left. errorString() then names the system's reason
// ("No space left on device", "Read-only file system", "Permission denied").
//
//     qv::AtomicFile file(path);
//     if (!file.open() || !writeEverything(file) || !file.commit())
//         report(file.errorString());
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writes `bytes` as the whole content of `path`; on failure `reason` gets why.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

    QString fileName() const { return path_; }
    // A writable file in a folder the user cannot write (the settings of a
    // shared installation) is then written in place, without the guarantee.
    void setDirectWriteFallback(bool enabled) { directWriteFallback_ = enabled; }

    // Only for writing; any other mode is refused.
    bool open(OpenMode mode = WriteOnly) override;
    // Writers may seek back to fill in a length they learn only at the end.
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override;
    // A write has failed (errorString() says why); commit() will refuse.
    bool writeFailed() const { return failed_; }
    // Replaces the target; false, with the reason, when anything failed.
    bool commit();
    // Drops what was written; the old file stays as it was.
    void cancel();
    // Closing without commit() is cancel().
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut(const char* data, qint64 size);
    bool flushBuffer();
    void fail(const QString& reason);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    QByteArray buffer_;  // small writes are gathered into larger ones
    bool directWriteFallback_ = false;
    bool failed_ = false;
};

}  // namespace qv
