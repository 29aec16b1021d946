/*
 * Turns names into files below one root and reads or writes them through AtomicFile. Each
 * operation on a file first resolves its name with plainFile() or storeFile(), which check the
 * name and make the needed folders, so even a read can create them. Stores live in a subfolder of
 * the root, apart from the plain files. Writes are held to the same size limits as reads.
 */
#include "runtime/system/StorageFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/system/AtomicFile.h"
#include "runtime/system/StorageError.h"

namespace rt {

namespace {

constexpr const char* STORES_FOLDER = ".stores";

// A file larger than its reads allow would be written and then never read again.
void refuseLarger(const Bytes& data, std::size_t maxBytes, const std::filesystem::path& file) {
    if (data.size() > maxBytes)
        throw StorageError("cannot write " + file.string() + ": " + std::to_string(data.size()) +
                           " bytes, more than the " + std::to_string(maxBytes) + " allowed");
}

}  // namespace

std::filesystem::path StorageFolder::defaultRoot(const std::string& appId) {
    if (appId.empty()) throw StorageError("no app id to name the storage folder (set it, or a data folder)");
    checkName(appId);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME, such as "data", is passed over, since it would depend on the
    // working directory; HOME is used then.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / appId;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("neither XDG_DATA_HOME nor HOME is set: no storage folder");
    return std::filesystem::path(home) / ".local" / "share" / appId;
}

void StorageFolder::checkName(const std::string& name) {
    // A std::string can hold a zero byte, but system calls stop at it, so the file name would be
    // cut short there.
    bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                 name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
    if (!plain) throw StorageError("file name '" + name + "' would leave the storage folder");
}

void StorageFolder::makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder.parent_path(), error);
    if (error) throw StorageError("cannot create " + folder.parent_path().string() + ": " + error.message());
    // mkdir() sets mode 0700 on the last folder as it is made; missing parents get the default
    // permissions. EEXIST is let through because another process may have made the folder since
    // the first test, and the check below rejects anything that is not a folder.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw StorageError("cannot create " + folder.string() + ": " + std::strerror(errno));
    if (!std::filesystem::is_directory(folder, error)) throw StorageError(folder.string() + " is not a folder");
}

std::filesystem::path StorageFolder::plainFile(const std::string& name) const {
    checkName(name);
    // ".stores" passes checkName(), so it needs a refusal of its own.
    if (name == STORES_FOLDER) throw StorageError("file name '" + name + "' is reserved for the stores");
    makePrivateFolder(root_);
    return root_ / name;
}

std::filesystem::path StorageFolder::storeFile(const std::string& name) const {
    checkName(name);
    // The root comes first: made as a mere parent of the stores' folder, it would get the default
    // permissions instead of 0700.
    makePrivateFolder(root_);
    makePrivateFolder(root_ / STORES_FOLDER);
    return root_ / STORES_FOLDER / name;
}

std::optional<Bytes> StorageFolder::readStore(const std::string& name) const {
    return AtomicFile::readIfPresent(storeFile(name), MAX_STORE_BYTES);
}

void StorageFolder::writeStore(const std::string& name, const Bytes& data, mode_t mode) const {
    std::filesystem::path file = storeFile(name);
    refuseLarger(data, MAX_STORE_BYTES, file);
    AtomicFile::write(file, data, mode);
}

void StorageFolder::removeStoreLeftovers(const std::string& name) const { AtomicFile::removeLeftovers(storeFile(name)); }

void StorageFolder::writeFile(const std::string& name, const Bytes& data) const {
    std::filesystem::path file = plainFile(name);
    refuseLarger(data, MAX_FILE_BYTES, file);
    AtomicFile::write(file, data);
}

Bytes StorageFolder::readFile(const std::string& name) const { return AtomicFile::read(plainFile(name), MAX_FILE_BYTES); }

void StorageFolder::deleteFile(const std::string& name) const {
    std::filesystem::path file = plainFile(name);
    if (::unlink(file.c_str()) != 0) throw StorageError("cannot delete " + file.string() + ": " + std::strerror(errno));
}

}  // namespace rt
