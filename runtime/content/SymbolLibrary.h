#pragma once
// The symbols of one program or content file, by name. The whole library is read and checked
// when it is opened, pictures decoded and sounds rendered included; afterwards every symbol it
// names can be made, and each request makes a new object.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/EmbeddedArt.h"
#include "runtime/content/LibraryDefinition.h"

namespace rt {

class Bitmap;
class BitmapData;
class DisplayObject;
class MovieClip;
class Sound;
class Sprite;
class SymbolFactory;

class SymbolLibrary {
public:
    // Throws ContentError listing every problem of the art. `file` names it in messages
    // ("swfs/QK_001.so"). Nothing of the art's bytes is kept: the image holding them may go.
    SymbolLibrary(std::string file, const EmbeddedArt& art);
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Every problem of the art, without throwing (for the validator).
    static std::vector<ContentProblem> check(const std::string& file, const EmbeddedArt& art);

    // The main program's library; opened once, before any of its symbols is asked for.
    static SymbolLibrary& program();
    static void openProgram(const EmbeddedArt& art, std::string file = "program");

    const std::string& file() const { return file_; }
    bool has(std::string_view name) const { return lib_->find(name) != nullptr; }
    std::vector<std::string> names() const;
    // Throws ContentError for a name the library does not have.
    const SymbolDefinition& definition(std::string_view name) const;

    // Each throws ContentError for an unknown name or a symbol of another kind.
    // A clip as a MovieClip, a sprite as a Sprite, a picture as a Bitmap.
    std::shared_ptr<DisplayObject> create(std::string_view name) const;
    // A clip, or a sprite as a clip of one frame.
    std::shared_ptr<MovieClip> createMovieClip(std::string_view name) const;
    // A sprite, or a clip (a MovieClip is a Sprite).
    std::shared_ptr<Sprite> createSprite(std::string_view name) const;
    // A Bitmap showing the picture; Bitmaps of one picture share its pixels.
    std::shared_ptr<Bitmap> createBitmap(std::string_view name) const;
    // A copy of the picture's pixels of its own.
    std::shared_ptr<BitmapData> createBitmapData(std::string_view name) const;
    // Sounds of one symbol share their samples.
    std::shared_ptr<Sound> createSound(std::string_view name) const;

    // With shortcuts (the default), the libraries of the content files opened lately are kept
    // with what has been made of them (pictures, rendered sounds, symbol makers) and opened again
    // from there when the same art comes back: a level entered again skips reading its library.
    // Without them, as for comparing in a benchmark, every library is read anew.
    static void setShortcuts(bool on);

private:
    struct Art;
    static Art read(const std::string& file, const EmbeddedArt& art, ContentProblems& problems);
    static std::shared_ptr<const Art> open(const std::string& file, const EmbeddedArt& art);
    const SymbolDefinition& definition(std::string_view name, std::initializer_list<SymbolKind> kinds) const;

    std::string file_;
    std::shared_ptr<const Art> art_;
    std::shared_ptr<const LibraryDefinition> lib_;
    SymbolFactory* factory_;  // art_'s, shared by the libraries opened from the same art
};

}  // namespace rt
