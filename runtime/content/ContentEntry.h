#pragma once
// What a content file offers the loader, and what its code writes and may use.
//
// A content file is built by add_content_file (cmake/ContentFile.cmake) from a folder of code and
// art. Its code defines createContentRoot(); the build adds the one exported entry, which opens
// the file's own symbol library from its embedded art and then calls createContentRoot() inside
// the file's domain. The code reaches its library through contentLibrary().
#include <memory>

namespace rt {

class ContentFile;
class DisplayObject;
class SymbolLibrary;

// Written by the content file: builds its root object.
std::shared_ptr<DisplayObject> createContentRoot();

// The content file's own symbol library, from load to unload (generated).
SymbolLibrary& contentLibrary();

// The exported entry and its type.
inline constexpr const char* CONTENT_ENTRY = "rt_content_root";
using ContentEntryFunction = std::shared_ptr<DisplayObject> (*)(ContentFile& file);

}  // namespace rt
