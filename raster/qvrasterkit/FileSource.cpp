/*
 * Serves a regular file as a byte source by reading at explicit offsets, so seeking only stores a
 * number. A failed open leaves the descriptor at -1 and the size at 0, and reads then return 0.
 */
#include "FileSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv::rasterkit {

FileSource::FileSource(const char* path) {
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

FileSource::~FileSource() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t FileSource::read(void* to, std::size_t n) {
    if (fd_ < 0 || position_ >= size_) return 0;
    auto* out = static_cast<std::uint8_t*>(to);
    std::size_t done = 0;
    // Short reads are continued and interrupted ones repeated; end of file or another error
    // returns what has arrived.
    while (done < n) {
        const ssize_t got =
            ::pread(fd_, out + done, n - done, static_cast<off_t>(position_ + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    position_ += done;
    return done;
}

void FileSource::seek(std::uint64_t position) {
    position_ = position;
}

}  // namespace qv::rasterkit
