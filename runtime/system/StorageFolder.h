#pragma once
// The app's private storage folder: plain files by name, and a hidden place for the stores.
// The folder is made on first use, readable by the user alone. Files are kept to sizes that a
// small tablet reads at once: what is larger is neither written nor read.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

class StorageFolder {
public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(64) << 20;
    static constexpr std::size_t MAX_STORE_BYTES = std::size_t(16) << 20;

    explicit StorageFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // $XDG_DATA_HOME/<appId>, else ~/.local/share/<appId>. Throws StorageError without an id.
    static std::filesystem::path defaultRoot(const std::string& appId);

    const std::filesystem::path& root() const { return root_; }

    // Plain files directly in the folder, up to MAX_FILE_BYTES. A name that would leave it
    // (absolute, "..", with a path separator) or the name of the stores' place is refused.
    // Every failure throws StorageError.
    void writeFile(const std::string& name, const Bytes& data) const;
    Bytes readFile(const std::string& name) const;
    void deleteFile(const std::string& name) const;

    // Where a store keeps its file: out of reach of plain file names, which cannot hold a separator.
    std::filesystem::path storeFile(const std::string& name) const;
    // A store's whole file, up to MAX_STORE_BYTES; none when there is none. Throws StorageError.
    std::optional<Bytes> readStore(const std::string& name) const;
    void writeStore(const std::string& name, const Bytes& data, mode_t mode = 0600) const;
    // Clears what interrupted writes of the store left; called as a store opens.
    void removeStoreLeftovers(const std::string& name) const;

    // Throws StorageError when `name` is not a plain file name.
    static void checkName(const std::string& name);

private:
    std::filesystem::path plainFile(const std::string& name) const;
    static void makePrivateFolder(const std::filesystem::path& folder);

    std::filesystem::path root_;
};

}  // namespace rt
