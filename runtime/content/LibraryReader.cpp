/*
 * Turns the JSON text of a symbol library into a LibraryDefinition and collects problems instead
 * of stopping at the first one. Control follows the document downwards: symbols, the frames of a
 * clip or the single frame of a sprite, the children on each frame, then their drawings and texts.
 * Drawings and texts go into lists of the library, and a placement holds only an index into them,
 * so equal ones are stored once. The count of placements and the lookup tables span the whole
 * document, so one reader serves one document. A library with problems is still returned, holding
 * what could be read.
 */
#include "runtime/content/LibraryReader.h"

#include <map>
#include <set>
#include <unordered_map>

#include "runtime/content/JsonFields.h"
#include "runtime/content/LibraryDocument.h"
#include "runtime/content/LibraryLimits.h"
#include "runtime/content/ShapeReader.h"

namespace rt {

using nlohmann::json;

namespace {

class Reader {
public:
    Reader(LibraryDefinition& lib, ContentProblems& problems) : lib_(lib), problems_(problems) {}

    // A document or symbol list of the wrong type is reported at /symbols and leaves the library
    // empty.
    void document(const json& doc) {
        if (!doc.is_object()) {
            problems_.add("", "/symbols", std::string("expected a document {\"symbols\": [...]}, found ") + doc.type_name());
            return;
        }
        JsonFields top(doc, "", "", problems_);
        top.allowOnly({"symbols"});
        const json* symbols = top.get("symbols");
        if (!symbols || !symbols->is_array()) {
            problems_.add("", "/symbols", "expected a list of symbols");
            return;
        }
        for (std::size_t i = 0; i < symbols->size(); ++i) symbol((*symbols)[i], "/symbols/" + std::to_string(i));
    }

private:
    // The name is taken from the raw node first because the field reader needs it to say which
    // symbol a problem belongs to. A symbol without a name, or of an unknown kind, is still read
    // as far as possible, so its other problems show up in the same run.
    void symbol(const json& node, const std::string& pointer) {
        SymbolDefinition def;
        def.pointer = pointer;
        def.name = node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
        JsonFields f(node, pointer, def.name, problems_);
        if (!f.isObject()) return;
        if (def.name.empty()) f.problem(f.at("name"), "every symbol needs a non-empty name");
        std::string kind = f.text("kind", "");
        if (kind == "clip") clip(f, def);
        else if (kind == "sprite") sprite(f, def);
        else if (kind == "picture") picture(f, def);
        else if (kind == "sound") sound(f, def);
        else f.problem(f.at("kind"), "expected kind \"clip\", \"sprite\", \"picture\" or \"sound\"");
        add(std::move(def), f);
    }

    // Keeps byName and symbols in step: the value stored for a name is the symbol's position in
    // the list, so the size must be taken before the push. With duplicates the first symbol wins
    // and the later one is dropped; a nameless one is dropped too, as nothing could refer to it.
    void add(SymbolDefinition def, const JsonFields& f) {
        if (def.name.empty()) return;
        if (auto it = lib_.byName.find(def.name); it != lib_.byName.end()) {
            f.problem(f.at("name"), "the name is used already by " + lib_.symbols[it->second].pointer);
            return;
        }
        lib_.byName.emplace(def.name, lib_.symbols.size());
        lib_.symbols.push_back(std::move(def));
    }

    void clip(const JsonFields& f, SymbolDefinition& def) {
        def.kind = SymbolKind::Clip;
        f.allowOnly({"name", "kind", "frames"});
        const json* frames = f.get("frames");
        if (!frames || !frames->is_array() || frames->empty()) {
            f.problem(f.at("frames"), "a clip needs a non-empty list of frames");
            return;
        }
        // Maps each label of this clip to the JSON pointer of the frame that used it first; other
        // clips may use the same labels.
        std::map<std::string, std::string> labels;
        for (std::size_t i = 0; i < frames->size(); ++i) {
            JsonFields ff((*frames)[i], f.at("frames") + "/" + std::to_string(i), def.name, problems_);
            // An entry that is not an object is skipped and reading goes on, while a frame over a
            // limit ends the clip and leaves the frames before it in place.
            if (ff.isObject() && !frame(ff, def, labels)) return;
        }
    }

    // False when the clip cannot take the frame: the frames after it are not read either.
    bool frame(const JsonFields& f, SymbolDefinition& def, std::map<std::string, std::string>& labels) {
        f.allowOnly({"label", "stop", "duration", "children"});
        FrameDefinition frame;
        frame.label = f.text("label", "");
        frame.stop = f.flag("stop", false);
        // A failed emplace leaves the first entry untouched, so the message can name the frame
        // that had the label before. The repeated label stays on this frame as well.
        if (!frame.label.empty() && !labels.emplace(frame.label, f.pointer()).second)
            f.problem(f.at("label"), "label '" + frame.label + "' is used already by " + labels[frame.label]);
        // Children are read once per keyframe, not once per spanned frame, so a mistake in them is
        // reported once whatever the duration.
        frame.children = children(f, def.name);
        auto duration = static_cast<std::size_t>(f.number("duration", 1, 1, 100000));
        // This has to come before the copies below are made, since the limits are there to prevent
        // exactly that memory use.
        if (!roomFor(f, def, duration, frame.children.size())) return false;
        def.frames.push_back(frame);
        // The frames a keyframe spans show the same children; its label and stop mark are on the first.
        frame.label.clear();
        frame.stop = false;
        // Starts at 1 because the keyframe itself is already in the list: a duration of 3 gives
        // one frame with the label and two copies without it.
        for (std::size_t i = 1; i < duration; ++i) def.frames.push_back(frame);
        return true;
    }

    // Every frame a keyframe spans is kept with its children: a few keyframes of long durations
    // could otherwise take gigabytes.
    bool roomFor(const JsonFields& f, const SymbolDefinition& def, std::size_t duration, std::size_t children) {
        using namespace library_limits;
        std::string where = f.has("duration") ? f.at("duration") : f.pointer();
        // Exactly MAX_FRAMES is still accepted: with 9,990 frames so far a duration of 10 fits and
        // 11 is refused. A refusal here returns before the placement count is touched.
        if (def.frames.size() + duration > MAX_FRAMES) {
            f.problem(where, "the clip would have " + std::to_string(def.frames.size() + duration) +
                                 " frames with this keyframe, more than " + std::to_string(MAX_FRAMES) +
                                 "; shorten its durations");
            return false;
        }
        // A keyframe of duration 200 with 40 children adds 8,000. The sum is never taken back, so
        // once it is over the limit every later clip frame and sprite that gets this far is
        // refused too, and only the first of them is reported.
        placed_ += duration * children;
        if (placed_ <= MAX_PLACEMENTS) return true;
        if (!tooManyPlaced_)
            f.problem(where, "with this keyframe the library places more than " + std::to_string(MAX_PLACEMENTS) +
                                 " children, every frame of a duration counted; shorten durations or place fewer children");
        tooManyPlaced_ = true;
        return false;
    }

    // A sprite is stored as a clip of one frame without label or stop mark, and its children count
    // towards the library's placements like those of a clip.
    void sprite(const JsonFields& f, SymbolDefinition& def) {
        def.kind = SymbolKind::Sprite;
        f.allowOnly({"name", "kind", "children"});
        FrameDefinition only{"", false, children(f, def.name)};
        if (roomFor(f, def, 1, only.children.size())) def.frames.push_back(std::move(only));
    }

    void picture(const JsonFields& f, SymbolDefinition& def) {
        def.kind = SymbolKind::Picture;
        f.allowOnly({"name", "kind", "file"});
        def.file = f.text("file", "");
        if (def.file.empty()) f.problem(f.at("file"), "a picture needs the name of its PNG file");
    }

    void sound(const JsonFields& f, SymbolDefinition& def) {
        def.kind = SymbolKind::Sound;
        f.allowOnly({"name", "kind", "file", "recipe"});
        def.file = f.text("file", "");
        // The recipe is kept as JSON text. Even an empty object dumps to "{}", so any recipe found
        // counts as present in the test below.
        if (const json* r = f.get("recipe")) def.recipe = r->dump();
        // The two sides are equal when both are missing or both are given, and either case is a
        // problem.
        if (def.file.empty() == def.recipe.empty())
            f.problem(f.pointer(), "a sound needs either a \"file\" (WAV or OGG) or a synthesis \"recipe\"");
    }

    // No "children" field means an empty frame and is no problem. A list over the limit is refused
    // as a whole before any child is read.
    std::vector<Placement> children(const JsonFields& f, const std::string& symbol) {
        std::vector<Placement> list;
        const json* node = f.get("children");
        if (!node) return list;
        if (!node->is_array()) {
            f.problem(f.at("children"), "expected a list of children");
            return list;
        }
        if (node->size() > library_limits::MAX_CHILDREN) {
            f.problem(f.at("children"), std::to_string(node->size()) + " children on one frame, more than " +
                                            std::to_string(library_limits::MAX_CHILDREN) + "; group them in symbols");
            return list;
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < node->size(); ++i) {
            // The pointer uses the index in the document, so it stays right even when earlier
            // entries were skipped.
            JsonFields c((*node)[i], f.at("children") + "/" + std::to_string(i), symbol, problems_);
            if (!c.isObject()) continue;
            Placement p = placement(c);
            // Only non-empty names must be unique, and only within one frame. A child with a
            // repeated name is reported but stays in the list.
            if (!p.name.empty() && !names.insert(p.name).second)
                c.problem(c.at("name"), "instance name '" + p.name + "' is used twice on this frame");
            list.push_back(std::move(p));
        }
        return list;
    }

    Placement placement(const JsonFields& f) {
        f.allowOnly({"name", "symbol", "shape", "text", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"});
        Placement p;
        p.pointer = f.pointer();
        p.name = f.text("name", "");
        p.symbol = f.text("symbol", "");
        if (const json* s = f.get("shape")) p.shape = shape(*s, f);
        if (const json* t = f.get("text")) p.text = text(*t, f);
        // Adds three truth values, so anything but exactly one source is a problem. An empty
        // "symbol" counts as none.
        if (!p.symbol.empty() + f.has("shape") + f.has("text") != 1)
            f.problem(f.pointer(), "a child shows one \"symbol\", \"shape\" or \"text\"");
        auto& t = p.transform;
        t.x = f.number("x", 0);
        t.y = f.number("y", 0);
        t.scaleX = f.number("scaleX", 1);
        t.scaleY = f.number("scaleY", 1);
        t.rotation = f.number("rotation", 0);
        t.alpha = f.number("alpha", 1, 0, 1);
        t.visible = f.flag("visible", true);
        return p;
    }

    // Equal inline shapes share one definition, so an unchanged shape on consecutive frames is
    // recognised as the same child.
    int shape(const json& node, const JsonFields& f) {
        // The lookup compares content, not addresses. A hit returns before anything is read, so a
        // faulty drawing repeated on many frames is reported only where it first occurs.
        if (auto it = shapeIndex_.find(&node); it != shapeIndex_.end()) return it->second;
        ShapeDefinition def = readShape(node, f.at("shape"), f.symbol(), problems_);
        int index = static_cast<int>(lib_.shapes.size());
        lib_.shapes.push_back(std::move(def));
        // The key is the address of the node, so the document must stay alive and unchanged while
        // the table is in use.
        shapeIndex_.emplace(&node, index);
        return index;
    }

    // Works like shape(): equal text objects share one entry, and the number returned is its
    // position in the library's texts.
    int text(const json& node, const JsonFields& placement) {
        if (auto it = textIndex_.find(&node); it != textIndex_.end()) return it->second;
        JsonFields f(node, placement.at("text"), placement.symbol(), problems_);
        f.allowOnly({"text", "size", "color", "bold", "font", "align"});
        TextDefinition t;
        t.text = f.text("text", "");
        // Size, font and alignment fall back to the values a new TextDefinition starts with, so
        // those defaults live in one place.
        t.size = f.number("size", t.size, 1, 1000);
        t.color = f.color("color", 0);
        t.bold = f.flag("bold", false);
        t.font = f.text("font", t.font);
        t.align = f.text("align", t.align);
        if (t.align != "left" && t.align != "center" && t.align != "right")
            f.problem(f.at("align"), "expected \"left\", \"center\" or \"right\"");
        if (t.text.empty()) f.problem(f.at("text"), "a text needs a non-empty \"text\"");
        int index = static_cast<int>(lib_.texts.size());
        lib_.texts.push_back(std::move(t));
        textIndex_.emplace(&node, index);
        return index;
    }

    LibraryDefinition& lib_;
    ContentProblems& problems_;
    std::size_t placed_ = 0;  // placements kept so far, every frame of a duration counted
    // Set once the placement limit has been reported, so the same message does not repeat for
    // every frame that follows.
    bool tooManyPlaced_ = false;
    // Inline drawings met so far by their content (nodes of the document, which outlives the reader).
    struct SameContent {
        // One type serves as both hash and equality of the tables: the call with one node hashes
        // its content, the call with two compares them. The defaults for pointers would compare
        // addresses and never find an equal drawing elsewhere.
        std::size_t operator()(const json* node) const { return std::hash<json>{}(*node); }
        bool operator()(const json* a, const json* b) const { return *a == *b; }
    };
    std::unordered_map<const json*, int, SameContent, SameContent> shapeIndex_;
    // Separate from the shapes because the indices count in different lists: 0 here is the first
    // text, not the first shape.
    std::unordered_map<const json*, int, SameContent, SameContent> textIndex_;
};

}  // namespace

// The parsed document lives until the end of the if statement and so outlasts the reader, whose
// tables point into it. If parsing fails, the library returned is empty and the reason is in
// problems.
LibraryDefinition readLibrary(std::string_view document, ContentProblems& problems) {
    LibraryDefinition lib;
    if (auto doc = parseLibraryDocument(document, problems)) Reader(lib, problems).document(*doc);
    return lib;
}

}  // namespace rt
