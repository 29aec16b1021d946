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
}

std::filesystem::path StorageFolder::defaultRoot(const std::string& appId) {
    if (appId.empty()) throw StorageError("no app id to name the storage folder (set it, or a data folder)");
    checkName(appId);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / appId;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("neither XDG_DATA_HOME nor HOME is set: no storage folder");
    return std::filesystem::path(home) / ".local" / "share" / appId;
}

void StorageFolder::checkName(const std::string& name) {
    bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                 name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
    if (!plain) throw StorageError("file name '" + name + "' would leave the storage folder");
}

void StorageFolder::makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder.parent_path(), error);
    if (error) throw StorageError("cannot create " + folder.parent_path().string() + ": " + error.message());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw StorageError("cannot create " + folder.string() + ": " + std::strerror(errno));
    if (!std::filesystem::is_directory(folder, error)) throw StorageError(folder.string() + " is not a folder");
}

std::filesystem::path StorageFolder::plainFile(const std::string& name) const {
    checkName(name);
    makePrivateFolder(root_);
    return root_ / name;
}

std::filesystem::path StorageFolder::storeFile(const std::string& name) const {
    checkName(name);
    makePrivateFolder(root_);
    makePrivateFolder(root_ / STORES_FOLDER);
    return root_ / STORES_FOLDER / name;
}

void StorageFolder::writeFile(const std::string& name, const Bytes& data) const {
    AtomicFile::write(plainFile(name), data);
}

Bytes StorageFolder::readFile(const std::string& name) const { return AtomicFile::read(plainFile(name)); }

void StorageFolder::deleteFile(const std::string& name) const {
    std::filesystem::path file = plainFile(name);
    if (::unlink(file.c_str()) != 0) throw StorageError("cannot delete " + file.string() + ": " + std::strerror(errno));
}

}  // namespace rt
