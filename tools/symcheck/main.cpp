// symcheck: checks a symbol library document and the art beside it, printing every problem.
//
//   symcheck FILE.json
//
// Exit status: 0 when the library is sound, 1 when it has problems, 2 when it cannot be read.
#include <iostream>
#include <string>

#include "runtime/content/ArtFolder.h"
#include "runtime/content/SymbolLibrary.h"

namespace {

int usage() {
    std::cerr << "usage: symcheck FILE.json\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return usage();
    std::string file = argv[1];
    try {
        rt::ArtFolder folder(file);
        auto problems = rt::SymbolLibrary::check(file, folder.art());
        for (const auto& p : problems) std::cout << p.describe() << '\n';
        if (!problems.empty()) {
            std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
            return 1;
        }
        std::cout << file << ": " << rt::SymbolLibrary(file, folder.art()).names().size() << " symbols, no problems\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "symcheck: " << e.what() << '\n';
        return 2;
    }
}
