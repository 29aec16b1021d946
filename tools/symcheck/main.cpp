// symcheck: checks a symbol library document and the art beside it, printing every problem, and
// draws one frame of a symbol into a PNG to look at.
//
//   symcheck FILE.json [--sounds DIR]
//   symcheck FILE.json [--sounds DIR] --render SYMBOL [--frame NUMBER|LABEL] [--scale FACTOR] --out PICTURE.png
//
// --sounds names the folder the build rendered the art's sounds into (build/asan/rendered/QK_001),
// so that the sounds the library names are found as in the content file.
// Exit status: 0 when the library is sound (and the picture written), 1 when it has problems,
// 2 for a wrong command line or a file that cannot be read or written.
#include <charconv>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "runtime/content/ArtFolder.h"
#include "runtime/content/ContentError.h"
#include "runtime/content/SymbolPreview.h"
#include "runtime/render/PngFile.h"

namespace {

int usage() {
    std::cerr << "usage: symcheck FILE.json [--sounds DIR] [--render SYMBOL [--frame NUMBER|LABEL] [--scale FACTOR] --out PICTURE.png]\n";
    return 2;
}

int check(const std::string& file, const rt::EmbeddedArt& art) {
    auto problems = rt::SymbolLibrary::check(file, art);
    for (const auto& p : problems) std::cout << p.describe() << '\n';
    if (problems.empty()) return 0;
    std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

// The whole text must be the number: "2x" is as wrong as "two".
double scaleOption(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--scale expects a number, got '" + text + "'");
    return value;
}

int render(const std::string& file, const rt::EmbeddedArt& art, std::map<std::string, std::string>& options) {
    rt::SymbolLibrary library(file, art);
    double scale = options.count("--scale") ? scaleOption(options["--scale"]) : 1;
    auto picture = rt::previewSymbol(library, options["--render"], options["--frame"], scale);
    rt::PngFile::write(*picture, options["--out"]);
    std::cout << "wrote " << options["--out"] << " (" << picture->width() << " x " << picture->height() << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return usage();
    std::string file = argv[1];
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    for (const auto& [key, value] : options)
        if (key != "--render" && key != "--frame" && key != "--scale" && key != "--out" && key != "--sounds") return usage();
    if (options.count("--render") != options.count("--out")) return usage();
    try {
        rt::ArtFolder folder(file, options["--sounds"]);
        int status = check(file, folder.art());
        if (status != 0 || !options.count("--render")) {
            if (status == 0) std::cout << file << ": no problems\n";
            return status;
        }
        return render(file, folder.art(), options);
    } catch (const rt::ContentError& e) {
        std::cout << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "symcheck: " << e.what() << '\n';
        return 2;
    }
}
