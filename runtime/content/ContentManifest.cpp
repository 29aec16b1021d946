/*
 * Checks content files against the manifest in their folder, and writes the lines they are checked
 * against. Both sides take a file's size and the unkeyed BLAKE2b hash of its bytes with the same
 * two functions, so an unchanged file gives equal values. Recording rewrites the whole manifest
 * under an exclusive lock on the folder: read, set one line, write back. Verifying takes no lock;
 * it finds the line by the bare file name, then compares size and hash. Both report failure by
 * throwing std::runtime_error.
 */
#include "runtime/content/ContentManifest.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/system/AtomicFile.h"

namespace rt {

namespace {

using Entry = ContentManifest::Entry;
using Entries = std::map<std::string, Entry>;

// Thousands of lines; anything larger is no manifest the build wrote.
constexpr std::uintmax_t MAX_MANIFEST_BYTES = 1 << 20;

// The error number comes in as a value because building the message may itself change errno.
[[noreturn]] void failWith(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error("cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

// An open file or folder, closed (and so unlocked) when it goes.
class Descriptor {
public:
    // A failed open throws from the constructor, so the destructor does not run and never closes
    // -1. The mode matters only with O_CREAT, which no caller here passes.
    Descriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd_ < 0) failWith("open", path, errno);
    }
    ~Descriptor() { ::close(fd_); }
    // A copy would close the same descriptor twice, and the second close could hit a file opened
    // since under that number.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Asks the open descriptor, not the path, so the size belongs to the same file that is then
// hashed, even if the path is replaced in between. A folder can be opened for reading and is
// refused here.
std::uintmax_t sizeOf(const Descriptor& file, const std::filesystem::path& path) {
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) failWith("inspect", path, errno);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(path.string() + " is not a regular file");
    return static_cast<std::uintmax_t>(info.st_size);
}

// Reads from the descriptor's current position to the end, so it needs a freshly opened one: a
// second call on it would hash no bytes.
std::string hashOf(const Descriptor& file, const std::filesystem::path& path) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start: no content file can be checked");
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    unsigned char chunk[65536];
    while (true) {
        ssize_t n = ::read(file.fd(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWith("read", path, errno);
        if (n == 0) break;
        crypto_generichash_update(&state, chunk, static_cast<unsigned long long>(n));
    }
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash_final(&state, hash, sizeof hash);
    char hex[2 * sizeof hash + 1];
    return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

// Hashes are compared as text, so the form is strict: 64 digits for 32 bytes, in lower case as
// sodium_bin2hex writes them.
bool isHash(const std::string& text) {
    return text.size() == 2 * crypto_generichash_BYTES && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A name of one line's first field: no folder, no blank.
bool isFileName(const std::string& name) {
    // A blank inside a name would split it into two fields when the line is read back, and parse
    // would then refuse the whole manifest.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/ \t\r\n") == std::string::npos;
}

Entries parse(const std::string& text, const std::filesystem::path& manifest) {
    Entries entries;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string name, hash, more;
        Entry entry;
        // A missing field, a fourth one or a malformed hash fails the whole manifest; the bad line
        // is not just dropped.
        if (!(fields >> name >> entry.size >> hash) || (fields >> more) || !isHash(hash))
            throw std::runtime_error("line " + std::to_string(number) + " of " + manifest.string() +
                                     " is not '<file name> <size> <hash>'");
        entry.hash = hash;
        // When a name is listed twice, the later line wins.
        entries[name] = entry;
    }
    return entries;
}

// An empty result means there is no manifest: record then starts from no entries, while match
// treats it as an error. A manifest of zero bytes gives an empty map instead.
std::optional<Entries> readEntries(const std::filesystem::path& manifest) {
    std::error_code ec;
    if (!std::filesystem::exists(manifest, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(manifest, ec);
    if (ec) throw std::runtime_error("cannot read " + manifest.string() + ": " + ec.message());
    // Tested before the text is allocated, since the buffer takes its size from the file.
    if (size > MAX_MANIFEST_BYTES)
        throw std::runtime_error(manifest.string() + " has " + std::to_string(size) + " bytes: no manifest is that large");
    std::ifstream in(manifest, std::ios::binary);
    std::string text(size, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw std::runtime_error("cannot read " + manifest.string());
    return parse(text, manifest);
}

std::string textOf(const Entries& entries) {
    std::string text;
    for (const auto& [name, entry] : entries) text += name + " " + std::to_string(entry.size) + " " + entry.hash + "\n";
    return text;
}

const char* const NOT_BUILT = ": the file is damaged or is not the one the build made";

void match(const std::filesystem::path& file) {
    std::filesystem::path manifest = file.parent_path() / ContentManifest::FILE_NAME;
    auto entries = readEntries(manifest);
    if (!entries) throw std::runtime_error("there is no " + manifest.string() + " listing the content files");
    std::string name = file.filename().string();
    auto listed = entries->find(name);
    if (listed == entries->end()) throw std::runtime_error(name + " is not listed in " + manifest.string());
    Descriptor opened(file, O_RDONLY);
    // The size first: a file cut short is refused without reading it.
    auto size = sizeOf(opened, file);
    if (size != listed->second.size)
        throw std::runtime_error(name + " has " + std::to_string(size) + " bytes where " + manifest.string() + " lists " +
                                 std::to_string(listed->second.size) + NOT_BUILT);
    if (hashOf(opened, file) != listed->second.hash)
        throw std::runtime_error("the bytes of " + name + " do not match its hash in " + manifest.string() + NOT_BUILT);
}

}  // namespace

Entry ContentManifest::entryOf(const std::filesystem::path& file) {
    Descriptor opened(file, O_RDONLY);
    Entry entry;
    entry.size = sizeOf(opened, file);
    entry.hash = hashOf(opened, file);
    return entry;
}

void ContentManifest::record(const std::filesystem::path& folder, const std::string& name, const Entry& entry) {
    if (!isFileName(name)) throw std::runtime_error("'" + name + "' cannot be listed in a manifest: it is no file name");
    if (!isHash(entry.hash)) throw std::runtime_error("'" + entry.hash + "' is no hash of a content file");
    // The lock is on the folder, which stays while the manifest itself is replaced.
    Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
    // Waits for other writers and holds until the descriptor goes at the end of the call. The
    // entries must be read after this: two writers starting from the same old lines would each
    // write back a manifest without the other's entry.
    if (::flock(lock.fd(), LOCK_EX) != 0) failWith("lock", folder, errno);
    std::filesystem::path manifest = folder / FILE_NAME;
    Entries entries = readEntries(manifest).value_or(Entries{});
    entries[name] = entry;
    std::string text = textOf(entries);
    AtomicFile::write(manifest, Bytes(text.begin(), text.end()), 0644);
}

void ContentManifest::verify(const std::filesystem::path& file) {
    try {
        match(file);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("refused: ") + e.what());
    }
}

}  // namespace rt
