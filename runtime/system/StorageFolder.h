#pragma once
// The app's private storage folder: plain files by name, and a hidden place for the stores.
// The folder is made on first use, readable by the user alone.
#include <filesystem>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

class StorageFolder {
public:
    explicit StorageFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // $XDG_DATA_HOME/<appId>, else ~/.local/share/<appId>. Throws StorageError without an id.
    static std::filesystem::path defaultRoot(const std::string& appId);

    const std::filesystem::path& root() const { return root_; }

    // Plain files directly in the folder. A name that would leave it (absolute, "..", with a
    // path separator) is refused. Every failure throws StorageError.
    void writeFile(const std::string& name, const Bytes& data) const;
    Bytes readFile(const std::string& name) const;
    void deleteFile(const std::string& name) const;

    // Where a store keeps its file: out of reach of plain file names, which cannot hold a separator.
    std::filesystem::path storeFile(const std::string& name) const;

    // Throws StorageError when `name` is not a plain file name.
    static void checkName(const std::string& name);

private:
    std::filesystem::path plainFile(const std::string& name) const;
    static void makePrivateFolder(const std::filesystem::path& folder);

    std::filesystem::path root_;
};

}  // namespace rt
