#pragma once
// The game's small persistent state (completed levels, one-time flags) and plain files of the app's
// storage folder.
//
// A value is kept AMF3-encoded in the encrypted local store under FILE_NAME + key. When that store
// cannot be used, the same call falls back to the shared object named FILE_NAME, so a value that
// went there is found again only while the encrypted store keeps failing. A key the encrypted store
// does not have reads as none without asking the fallback. No failure reaches the caller.
#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace kit {

class IO {
public:
    // The prefix of every stored key (callers never add it) and the name of the fallback store.
    static constexpr const char* FILE_NAME = "__lumivo__";
    static constexpr const char* RELEASE_WARNING = "发布时请勿调用 IO.deleteAllData 方法";
    static constexpr const char* RELEASE_WARNING_TITLE = "提示";
    static constexpr double RELEASE_WARNING_DELAY_MS = 5000;

    static void writeData(const std::string& key, const rt::Value& data);
    // None when nothing is stored under the key.
    static rt::Value readData(const std::string& key);
    // Throws std::invalid_argument "Please set the key to delete!" for none or an empty key.
    static void deleteData(const std::optional<std::string>& key);
    // Wipes every stored entry. Only for debug builds: once the host is ready it warns, after a
    // pause, that a release must not call this.
    static void deleteAllData();

    // Files directly in the storage folder: false or none on any failure.
    static bool writeFile(const std::string& name, const rt::Bytes& data);
    static std::optional<rt::Bytes> readFile(const std::string& name);
    static bool deleteFile(const std::string& name);

private:
    static std::string fullKey(const std::string& key) { return FILE_NAME + key; }
    static void warnAboutWipe();
};

}  // namespace kit
