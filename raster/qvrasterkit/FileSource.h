/*
 * Declares a byte source that owns a file descriptor, with a position kept here and a size taken
 * once at opening.
 */
#pragma once

#include "ByteSource.h"

namespace qv::rasterkit {

// A file opened for reading with the plain file calls.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const char* path);
    ~FileSource() override;
    // A copy would close the same descriptor a second time.
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    std::size_t read(void* to, std::size_t n) override;
    void seek(std::uint64_t position) override;
    std::uint64_t position() const override { return position_; }
    std::uint64_t size() const override { return size_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace qv::rasterkit
