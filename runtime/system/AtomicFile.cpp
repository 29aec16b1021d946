/*
 * Replaces files as a whole and reads them back within a size limit. A write runs in a fixed
 * order: create a temporary file in the target's folder, set its mode, fill it, sync it, close it,
 * rename it, then sync the folder. Any failure up to the rename throws, and the temporary file's
 * owner object removes it on the way out. Reads open the file first and then judge the open
 * descriptor, so the checks and the data concern the same file.
 */
#include "runtime/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/system/StorageError.h"

namespace rt {

namespace {

[[noreturn]] void failWith(const std::string& what, const std::filesystem::path& file, int error) {
    throw StorageError("cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

constexpr const char* UNIQUE_PART = "XXXXXX";

// A hidden name beside the target, for mkstemp: ".<target>.XXXXXX".
std::string leftoverPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

// The temporary file must share the target's folder, because rename cannot move a file from one
// file system to another.
std::string patternFor(const std::filesystem::path& target) {
    return (target.parent_path() / (leftoverPrefix(target) + UNIQUE_PART)).string();
}

// mkstemp fills its six places with letters and digits.
bool isLeftoverOf(const std::string& name, const std::string& prefix) {
    std::size_t unique = std::strlen(UNIQUE_PART);
    // The length is compared first, which keeps name.end() - unique inside the string. For the
    // target "save.dat" the prefix ".save.dat." has 10 characters, so only names of exactly 16 can
    // match.
    return name.size() == prefix.size() + unique && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.end() - unique, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Reads to the end, or throws once more than maxBytes came.
Bytes readAtMost(int fd, std::size_t maxBytes, const std::filesystem::path& file) {
    Bytes data;
    std::uint8_t chunk[16384];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWith("read", file, errno);
        if (n == 0) return data;
        // The data held never exceeds maxBytes, so this unsigned subtraction cannot wrap. With a
        // limit of 20000 and 16384 bytes read, 3616 more are accepted and 3617 throw.
        if (static_cast<std::size_t>(n) > maxBytes - data.size())
            throw StorageError("cannot read " + file.string() + ": it holds more than " + std::to_string(maxBytes) +
                               " bytes");
        data.insert(data.end(), chunk, chunk + n);
    }
}

// Owns an open descriptor, so that every return and throw after the opening closes it. Copying is
// barred because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Closes the descriptor and removes the temporary file unless the write got through.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) : pattern_(patternFor(target)) {
        // mkstemp writes the chosen name into pattern_ itself, which from then on is the real
        // path. If it fails, the constructor throws and the destructor does not run, so nothing is
        // unlinked.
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
        // Cleared even when closing failed, so that the destructor does not close a number that
        // may by then belong to another file.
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
        // A write may take only part of the data, so the next round goes on from what was
        // accepted.
        done += static_cast<std::size_t>(n);
    }
}

// The rename reaches the disk only when the folder is synced. The new content is in place by
// then, so a failure here cannot be undone and is not reported as a failed write.
void syncFolder(const std::filesystem::path& target) {
    // A bare file name has an empty parent path, which cannot be opened; "." stands for the same
    // folder.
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
    // The content must be on disk before the rename. Otherwise a crash could leave the new name
    // pointing at incomplete data.
    if (::fsync(temp.fd()) != 0) failWith("sync", target, errno);
    if (temp.close() != 0) failWith("close", target, errno);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) failWith("replace", target, errno);
    // From here the temporary name is gone, and the destructor must not unlink it.
    temp.committed();
    syncFolder(target);
}

std::optional<Bytes> AtomicFile::readIfPresent(const std::filesystem::path& file, std::size_t maxBytes) {
    // Not blocking, so that opening a pipe cannot wait for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) failWith("open", file, errno);
    Descriptor opened(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) failWith("inspect", file, errno);
    if (!S_ISREG(info.st_mode)) throw StorageError("cannot read " + file.string() + ": it is not a regular file");
    // Refuses a large file before reading any of it. The count in readAtMost is still needed,
    // since the file can grow after this look.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw StorageError("cannot read " + file.string() + ": it holds " + std::to_string(info.st_size) +
                           " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    return readAtMost(fd, maxBytes, file);
}

Bytes AtomicFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    auto data = readIfPresent(file, maxBytes);
    if (!data) failWith("read", file, ENOENT);
    return *data;
}

void AtomicFile::removeLeftovers(const std::filesystem::path& target) {
    std::string prefix = leftoverPrefix(target);
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;  // what cannot be looked at or removed now is tried again at the next opening
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (isLeftoverOf(it->path().filename().string(), prefix)) std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace rt
