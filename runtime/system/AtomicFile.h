#pragma once
// Whole-file reads and crash-safe replacement: a write goes to a temporary file beside the
// target, is synced, and is renamed over the target, so a crash or a failed write leaves either
// the old or the new content, never a mix. Reads take regular files only, up to a size the
// caller sets, so a file replaced by a pipe or a link to a device cannot hold the reader.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sys/types.h>

#include "runtime/core/Value.h"

namespace rt {

class AtomicFile {
public:
    // Throws StorageError; the target keeps its old content then.
    static void write(const std::filesystem::path& target, const Bytes& data, mode_t mode = 0600);
    // Throws StorageError, also when the file does not exist, is no regular file or holds more
    // than maxBytes.
    static Bytes read(const std::filesystem::path& file, std::size_t maxBytes);
    // None when the file does not exist; other failures throw StorageError.
    static std::optional<Bytes> readIfPresent(const std::filesystem::path& file, std::size_t maxBytes);
    // Removes what writes to `target` left behind when the process died in the middle of them.
    // Only for a target that no other process writes at the same time.
    static void removeLeftovers(const std::filesystem::path& target);
};

}  // namespace rt
