#include "runtime/content/SymbolLibrary.h"

#include <stdexcept>

#include "runtime/content/ContentError.h"
#include "runtime/content/LibraryChecker.h"
#include "runtime/content/LibraryReader.h"
#include "runtime/content/NameHint.h"

namespace rt {

namespace {
std::unique_ptr<SymbolLibrary>& programLibrary() {
    static auto* library = new std::unique_ptr<SymbolLibrary>();  // lives as long as the process
    return *library;
}
}  // namespace

std::shared_ptr<const LibraryDefinition> SymbolLibrary::read(const EmbeddedArt& art, ContentProblems& problems) {
    auto lib = std::make_shared<LibraryDefinition>();
    const EmbeddedFile* doc = art.find(EmbeddedArt::LIBRARY);
    if (!doc) {
        problems.add("", "", std::string("the content has no ") + EmbeddedArt::LIBRARY);
        return lib;
    }
    *lib = readLibrary(doc->text(), problems);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < art.count; ++i) files.emplace_back(art.files[i].name);
    checkLibrary(*lib, files, problems);
    return lib;
}

SymbolLibrary::SymbolLibrary(std::string file, const EmbeddedArt& art) : file_(std::move(file)) {
    ContentProblems problems(file_);
    lib_ = read(art, problems);
    problems.throwIfAny();
}

SymbolLibrary::~SymbolLibrary() = default;

std::vector<ContentProblem> SymbolLibrary::check(const std::string& file, const EmbeddedArt& art) {
    ContentProblems problems(file);
    read(art, problems);
    return problems.list();
}

SymbolLibrary& SymbolLibrary::program() {
    if (!programLibrary()) throw std::logic_error("the program's symbol library has not been opened");
    return *programLibrary();
}

void SymbolLibrary::openProgram(const EmbeddedArt& art, std::string file) {
    programLibrary() = std::make_unique<SymbolLibrary>(std::move(file), art);
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> list;
    for (const auto& s : lib_->symbols) list.push_back(s.name);
    return list;
}

const SymbolDefinition& SymbolLibrary::definition(std::string_view name) const {
    if (const SymbolDefinition* def = lib_->find(name)) return *def;
    throw ContentError(ContentProblem{file_, std::string(name), "", "not found (" + nameHint(name, names()) + ")"});
}

}  // namespace rt
