#include "runtime/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "runtime/system/StorageError.h"

namespace rt {

namespace {

[[noreturn]] void failWith(const std::string& what, const std::filesystem::path& file, int error) {
    throw StorageError("cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

// A hidden name beside the target, for mkstemp.
std::string patternFor(const std::filesystem::path& target) {
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    return (target.parent_path() / name).string();
}

// Closes the descriptor and removes the temporary file unless the write got through.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) : pattern_(patternFor(target)) {
        fd_ = ::mkstemp(pattern_.data());
        if (fd_ < 0) failWith("create a temporary file for", target, errno);
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(pattern_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return pattern_; }
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void committed() { committed_ = true; }

private:
    std::string pattern_;
    int fd_ = -1;
    bool committed_ = false;
};

void writeAll(int fd, const Bytes& data, const std::filesystem::path& target) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWith("write", target, errno);
        done += static_cast<std::size_t>(n);
    }
}

// The rename reaches the disk only when the folder is synced. The new content is in place by
// then, so a failure here cannot be undone and is not reported as a failed write.
void syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFile::write(const std::filesystem::path& target, const Bytes& data, mode_t mode) {
    TempFile temp(target);
    if (::fchmod(temp.fd(), mode) != 0) failWith("set the mode of", target, errno);
    writeAll(temp.fd(), data, target);
    if (::fsync(temp.fd()) != 0) failWith("sync", target, errno);
    if (temp.close() != 0) failWith("close", target, errno);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) failWith("replace", target, errno);
    temp.committed();
    syncFolder(target);
}

std::optional<Bytes> AtomicFile::readIfPresent(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) failWith("open", file, errno);
    Bytes data;
    std::uint8_t chunk[16384];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            failWith("read", file, error);
        }
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    ::close(fd);
    return data;
}

Bytes AtomicFile::read(const std::filesystem::path& file) {
    auto data = readIfPresent(file);
    if (!data) failWith("read", file, ENOENT);
    return *data;
}

}  // namespace rt
