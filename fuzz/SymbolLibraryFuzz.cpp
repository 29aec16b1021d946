// libFuzzer entry: any bytes read as a symbol library document and checked give problems, each
// with a position, or a library that makes every symbol within the limits; nothing crashes,
// exhausts the stack or takes the memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/LibraryChecker.h"
#include "runtime/content/LibraryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::ContentProblems problems("fuzz.so");
    std::string_view document(reinterpret_cast<const char*>(data), size);
    rt::LibraryDefinition lib = rt::readLibrary(document, problems);
    rt::checkLibrary(lib, {"cat.png", "meow.ogg"}, problems);
    for (const auto& p : problems.list())
        if (p.where.empty() && p.symbol.empty()) std::abort();  // every problem says where it is
    return 0;
}
