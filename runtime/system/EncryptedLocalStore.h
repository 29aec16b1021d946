#pragma once
// Named entries of bytes, kept encrypted and authenticated (libsodium secretbox) in one file of
// the storage folder. The key is made at random on first use and kept in a file of its own,
// readable by the user alone. Every change rewrites the file atomically.
//
// A store that cannot be read (missing key, damaged or foreign file) is a StorageError on every
// operation; it is never replaced by an empty one behind the caller's back. Only reset() starts
// afresh, and it keeps the key.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/system/StorageFolder.h"

namespace rt {

class EncryptedLocalStore {
public:
    static constexpr const char* KEY_FILE = "els.key";
    static constexpr const char* DATA_FILE = "els.data";

    explicit EncryptedLocalStore(StorageFolder folder) : folder_(std::move(folder)) {}
    ~EncryptedLocalStore();
    EncryptedLocalStore(const EncryptedLocalStore&) = delete;
    EncryptedLocalStore& operator=(const EncryptedLocalStore&) = delete;

    // None when there is no such entry. All operations throw StorageError on failure.
    std::optional<Bytes> getItem(const std::string& name);
    void setItem(const std::string& name, const Bytes& data);
    void removeItem(const std::string& name);
    // Every entry goes, whatever state the file was in.
    void reset();

private:
    using Entries = std::map<std::string, Bytes>;
    using Key = std::array<std::uint8_t, 32>;

    const Entries& entries();
    void save(Entries next);
    const Key& key();
    Entries open(const Bytes& file);
    Bytes seal(const Entries& entries);

    StorageFolder folder_;
    std::optional<Key> key_;
    std::optional<Entries> entries_;
    bool hasDataFile_ = false;
};

}  // namespace rt
