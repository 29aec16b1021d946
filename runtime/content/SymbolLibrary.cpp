/*
 * Opens a program's art into a shared, checked set of definitions, pictures, sounds and one
 * factory, then answers requests by name from it. The constructor goes through open(), which takes
 * the set from a short list of recent ones or has read() build it and throws if any problem was
 * collected. The create functions first pass the name through definition(), which settles
 * existence and kind, so the later lookups can go without tests. The recent list and the program's
 * library are process-wide state.
 */
#include "runtime/content/SymbolLibrary.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/content/ArtHash.h"
#include "runtime/content/ContentError.h"
#include "runtime/content/LibraryChecker.h"
#include "runtime/content/LibraryReader.h"
#include "runtime/content/NameHint.h"
#include "runtime/content/SymbolFactory.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundError.h"

namespace rt {

namespace {

// The pointer is allocated and not deleted, so no destructor of the library runs during static
// destruction at exit.
std::unique_ptr<SymbolLibrary>& programLibrary() {
    static auto* library = new std::unique_ptr<SymbolLibrary>();  // lives as long as the process
    return *library;
}

// Turns a decoding failure into a problem and a null picture. The null is stored by read() but
// reaches no factory, because open() throws once a problem is listed.
std::shared_ptr<BitmapData> decodePicture(const SymbolDefinition& s, const EmbeddedArt& art, ContentProblems& problems) {
    const EmbeddedFile* f = art.find(s.file);
    try {
        return ImageCodec::decode(Bytes(f->begin, f->end));
    } catch (const ImageCodecError& e) {
        problems.add(s.name, s.pointer + "/file", "picture '" + s.file + "' cannot be read: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const SoundData> renderSound(const SymbolDefinition& s, const EmbeddedArt& art, ContentProblems& problems) {
    try {
        // A recipe takes precedence over a file. Just the sample data is kept; the Sound around it
        // is dropped.
        if (!s.recipe.empty()) return Sound::fromRecipe(s.name, nlohmann::json::parse(s.recipe))->data();
        const EmbeddedFile* f = art.find(s.file);
        return Sound::fromBytes(s.name, {f->begin, f->size()})->data();
    } catch (const SoundError& e) {
        // An error that carries its own problem text is placed inside the recipe: symbol pointer
        // "/symbols/3" and error pointer "/a/0" give "/symbols/3/recipe/a/0". Otherwise the whole
        // file or recipe is named.
        if (!e.problem().empty()) problems.add(s.name, s.pointer + "/recipe" + e.pointer(), e.problem());
        else problems.add(s.name, s.pointer + (s.recipe.empty() ? "/file" : "/recipe"), e.what());
        return nullptr;
    }
}

bool& shortcutsOn() {
    static bool on = true;
    return on;
}

// The libraries opened lately, most recent last (see SymbolLibrary::setShortcuts).
constexpr std::size_t RECENT_KEPT = 4;
// Entries are pairs of art hash and opened set. The set is held as const void because
// SymbolLibrary::Art is private and cannot be named here; open() stores nothing but Art, so its
// cast back is valid.
std::deque<std::pair<std::string, std::shared_ptr<const void>>>& recent() {
    static auto* kept = new std::deque<std::pair<std::string, std::shared_ptr<const void>>>();  // for the run
    return *kept;
}

}  // namespace

// What libraries opened from the same art share. The factory stays null until open() has found the
// art free of problems.
struct SymbolLibrary::Art {
    std::shared_ptr<const LibraryDefinition> lib;
    SymbolFactory::Pictures pictures;
    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> sounds;
    std::unique_ptr<SymbolFactory> factory;
};

// Collects problems instead of throwing, so that one pass reports as many as it can. With problems
// the result may be incomplete or hold null pictures and sounds, and must not be used to make
// symbols.
SymbolLibrary::Art SymbolLibrary::read(const std::string& file, const EmbeddedArt& art, ContentProblems& problems) {
    Art out;
    auto lib = std::make_shared<LibraryDefinition>();
    // Shares the object before it is filled; the assignment from readLibrary() below changes it in
    // place, so out.lib sees the content.
    out.lib = lib;
    const EmbeddedFile* doc = art.find(EmbeddedArt::LIBRARY);
    if (!doc) {
        problems.add("", "", "the content of " + file + " has no " + EmbeddedArt::LIBRARY);
        return out;
    }
    *lib = readLibrary(doc->text(), problems);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < art.count; ++i)
        if (art.files[i].name != std::string_view(EmbeddedArt::LIBRARY)) files.emplace_back(art.files[i].name);
    checkLibrary(*lib, files, problems);
    // Symbols with a problem already are not decoded: their file is missing or of the wrong kind.
    std::set<std::string, std::less<>> troubled;
    for (const auto& p : problems.list()) troubled.insert(p.symbol);
    for (const auto& s : lib->symbols) {
        if (troubled.count(s.name)) continue;
        if (s.kind == SymbolKind::Picture) out.pictures.emplace(s.name, decodePicture(s, art, problems));
        if (s.kind == SymbolKind::Sound) out.sounds.emplace(s.name, renderSound(s, art, problems));
    }
    return out;
}

// An empty key means shortcuts are off: nothing is looked up or kept. The file name is not part of
// the key, so equal art under two names shares one set.
std::shared_ptr<const SymbolLibrary::Art> SymbolLibrary::open(const std::string& file, const EmbeddedArt& art) {
    std::string key = shortcutsOn() ? hashOfArt(art) : "";
    auto& kept = recent();
    auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == key; });
    if (!key.empty() && found != kept.end()) {
        auto opened = std::static_pointer_cast<const Art>(found->second);
        // Moves the entry to the end as the most recent. With A B C D kept, asking for A gives B C
        // D A, and opening E afterwards drops B.
        kept.erase(found);
        kept.emplace_back(key, opened);
        return opened;
    }
    ContentProblems problems(file);
    auto opened = std::make_shared<Art>(read(file, art, problems));
    // Comes before the factory and the list, so art with problems is neither turned into makers
    // nor kept.
    problems.throwIfAny();
    opened->factory = std::make_unique<SymbolFactory>(opened->lib, opened->pictures);
    if (key.empty()) return opened;
    kept.emplace_back(key, opened);
    // Dropping an entry releases just the list's reference; a library still using that art keeps
    // it alive through art_.
    if (kept.size() > RECENT_KEPT) kept.pop_front();
    return opened;
}

void SymbolLibrary::setShortcuts(bool on) {
    shortcutsOn() = on;
    // Libraries already open are not affected. Switching shortcuts on again starts with an empty
    // list.
    if (!on) recent().clear();
}

// The members are initialised in the order they are declared, which this needs: open() reads file_
// after the argument was moved into it, and lib_ and factory_ come from art_. The raw factory_
// stays valid because art_ owns the factory.
SymbolLibrary::SymbolLibrary(std::string file, const EmbeddedArt& art)
    : file_(std::move(file)), art_(open(file_, art)), lib_(art_->lib), factory_(art_->factory.get()) {}

SymbolLibrary::~SymbolLibrary() = default;

std::vector<ContentProblem> SymbolLibrary::check(const std::string& file, const EmbeddedArt& art) {
    ContentProblems problems(file);
    read(file, art, problems);
    return problems.list();
}

SymbolLibrary& SymbolLibrary::program() {
    if (!programLibrary()) throw std::logic_error("the program's symbol library has not been opened");
    return *programLibrary();
}

// The new library is built before the old one is replaced, so a throwing constructor leaves the
// old one in place. A second successful call destroys the old library and ends references obtained
// from program().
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

// Returns at the first matching kind, and collects the names of the others for the message. A
// sound asked for as clip or sprite gives "is a sound, not a clip or sprite".
const SymbolDefinition& SymbolLibrary::definition(std::string_view name, std::initializer_list<SymbolKind> kinds) const {
    const SymbolDefinition& def = definition(name);
    std::string wanted;
    for (SymbolKind k : kinds) {
        if (k == def.kind) return def;
        wanted += (wanted.empty() ? "" : " or ") + std::string(symbolKindName(k));
    }
    throw ContentError(ContentProblem{file_, def.name, def.pointer,
                                      std::string("is a ") + symbolKindName(def.kind) + ", not a " + wanted});
}

std::shared_ptr<DisplayObject> SymbolLibrary::create(std::string_view name) const {
    return factory_->maker(definition(name, {SymbolKind::Clip, SymbolKind::Sprite, SymbolKind::Picture}))();
}

std::shared_ptr<MovieClip> SymbolLibrary::createMovieClip(std::string_view name) const {
    return MovieClip::create(factory_->timeline(definition(name, {SymbolKind::Clip, SymbolKind::Sprite})));
}

std::shared_ptr<Sprite> SymbolLibrary::createSprite(std::string_view name) const {
    auto made = factory_->maker(definition(name, {SymbolKind::Sprite, SymbolKind::Clip}))();
    // The cast is unchecked and rests on the kinds allowed above, whose makers return a Sprite or
    // a MovieClip.
    return std::static_pointer_cast<Sprite>(made);
}

std::shared_ptr<Bitmap> SymbolLibrary::createBitmap(std::string_view name) const {
    return Bitmap::create(factory_->picture(definition(name, {SymbolKind::Picture})));
}

std::shared_ptr<BitmapData> SymbolLibrary::createBitmapData(std::string_view name) const {
    const auto& pixels = *factory_->picture(definition(name, {SymbolKind::Picture}));
    auto copy = BitmapData::create(pixels.width(), pixels.height(), pixels.transparent());
    // Copies the rows as one block, padding included, which relies on both bitmaps having the same
    // stride. The cast comes first so that the product is computed in size_t.
    std::memcpy(copy->data(), pixels.data(), static_cast<std::size_t>(pixels.stride()) * pixels.height());
    copy->touch();
    return copy;
}

std::shared_ptr<Sound> SymbolLibrary::createSound(std::string_view name) const {
    const SymbolDefinition& def = definition(name, {SymbolKind::Sound});
    // The entry exists because read() adds one for each sound of a library without problems.
    return std::make_shared<Sound>(art_->sounds.find(def.name)->second);
}

}  // namespace rt
