/*
 * Reads the library document and the files of one or two folders into memory, then lays a table of
 * raw pointers over them, which the art it hands out refers to.
 */
#include "runtime/content/ArtFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rt {

namespace {

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void ArtFolder::add(const std::filesystem::path& folder, const std::filesystem::path& doc) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec)) {
        // The document is already in the list under its fixed name and must not appear a second
        // time under its own.
        if (!it->is_regular_file() || fs::equivalent(it->path(), doc)) continue;
        files_.emplace_back(fs::relative(it->path(), folder).generic_string(), readFile(it->path()));
    }
    if (ec) throw std::runtime_error("cannot list " + folder.string() + ": " + ec.message());
}

ArtFolder::ArtFolder(const std::string& library, const std::string& rendered) {
    namespace fs = std::filesystem;
    fs::path doc = fs::absolute(library);
    files_.emplace_back(EmbeddedArt::LIBRARY, readFile(doc));
    add(doc.parent_path(), doc);
    if (!rendered.empty()) add(rendered, doc);
    // Directory order is unspecified, so sorting gives equal folders equal tables. The document
    // stays first.
    std::sort(files_.begin() + 1, files_.end());
    // The pointers lead into `files_`, which must not grow or be reordered from here on.
    for (const auto& [name, bytes] : files_) table_.push_back({name.c_str(), bytes.data(), bytes.data() + bytes.size()});
    art_ = {table_.data(), table_.size()};
}

}  // namespace rt
