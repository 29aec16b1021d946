// Bad content is found when a library is opened, every problem with its file, symbol and place.
#include <gtest/gtest.h>

#include "TestArt.h"
#include "runtime/content/ContentError.h"
#include "runtime/content/SymbolLibrary.h"

namespace {

using rt::SymbolLibrary;

// `children` goes in unescaped, as JSON text already joined by commas, so a case can plant a fault
// there. An empty string gives an empty child list.
std::string sprite(const std::string& name, const std::string& children) {
    return R"({"name": ")" + name + R"(", "kind": "sprite", "children": [)" + children + "]}";
}
// The whole library stays on one line. The nesting case expects column 128 of this text, so a
// space more or less here or in sprite() moves that position.
std::string doc(const std::string& symbols) { return R"({"symbols": [)" + symbols + "]}"; }
// A valid child that needs no other symbol and no art file, so a case built from it fails only for
// its depth, its size or its number of frames.
const std::string DOT = R"({"shape": [{"circle": [0, 0, 1], "fill": "#fff"}]})";

// S0 places S1, which places S2, ... and the last a dot.
std::string chain(int length) {
    // With 10000 symbols the last is S9999, which counts as 1 deep. S9968 to S9999 are 32 symbols,
    // just within the limit, so S9967 is the first to be 33 deep and is the one reported. The
    // symbols above it are deeper still but add no problems of their own.
    std::string symbols;
    for (int i = 0; i < length; ++i) {
        // The last symbol must hold a dot: a reference to S<length> would dangle and be reported
        // as an unknown symbol.
        std::string child = i + 1 < length ? R"({"symbol": "S)" + std::to_string(i + 1) + "\"}" : DOT;
        symbols += (i ? "," : "") + sprite("S" + std::to_string(i), child);
    }
    return doc(symbols);
}

// D0 places D1 twice, which places D2 twice, ...: each level doubles what is made.
std::string diamond(int levels) {
    // A symbol counts itself and twice the next level. With 25 levels D24 is 2 objects (itself and
    // its dot), D23 is 1 + 2 * 2 = 5, D13 is 6143 and D12 is 1 + 2 * 6143 = 12287, the first above
    // 10000. No level is nested deeper than 25, so the depth limit of 32 stays out of the way.
    std::string symbols;
    for (int i = 0; i < levels; ++i) {
        std::string next = R"({"symbol": "D)" + std::to_string(i + 1) + "\"}";
        symbols += (i ? "," : "") + sprite("D" + std::to_string(i), i + 1 < levels ? next + "," + next : DOT);
    }
    return doc(symbols);
}

// A clip of `keyframes` keyframes, each lasting `duration` frames with `children` dots.
std::string longClip(int keyframes, int duration, int children) {
    // The limits are checked keyframe by keyframe, and the one that crosses a limit is named.
    // Three keyframes of 4000 reach 12000 frames at index 2. A hundred keyframes of 100 frames
    // make exactly 10000, which is allowed, but with 11 children each keyframe adds 1100
    // placements: 99000 after 90 of them, 100100 with the one at index 90.
    std::string dots, frames;
    for (int i = 0; i < children; ++i) dots += (i ? "," : "") + DOT;
    for (int i = 0; i < keyframes; ++i)
        frames += (i ? "," : "") + std::string(R"({"duration": )") + std::to_string(duration) + R"(, "children": [)" + dots + "]}";
    return doc(R"({"name": "Long", "kind": "clip", "frames": [)" + frames + "]}");
}

// `where` is a line and column when the text itself cannot be read, and otherwise a JSON pointer
// to the offending value. `symbol` is empty when the problem cannot be tied to a named symbol.
// `says` is only a part of the message; the other two must match in full.
struct BadCase {
    const char* title;
    std::string document;
    std::string symbol;
    std::string where;
    std::string says;
};

// GoogleTest prints the parameter of a failing case through this operator. The title alone keeps
// documents with thousands of symbols or brackets out of the output.
std::ostream& operator<<(std::ostream& os, const BadCase& c) { return os << c.title; }

class BadLibrary : public ::testing::TestWithParam<BadCase> {};

// Each document must yield exactly one problem, so a case also fails when one mistake sets off
// further reports. The same document then goes through the constructor, which must refuse it with
// the same problem.
TEST_P(BadLibrary, IsReportedWithFileSymbolAndPosition) {
    const BadCase& c = GetParam();
    TestArt art(c.document);
    // These are the art files the documents can refer to. "broken.png" has the PNG signature but
    // no picture after it, so it passes as a PNG and fails on reading; "noise.wav" serves both as
    // a file that is no PNG and as a sound that cannot be used.
    art.png("cat.png", 4, 4).add("broken.png", "\x89PNG\r\n\x1a\nnot really").add("noise.wav", "RIFF....WAVE");
    auto problems = SymbolLibrary::check("swfs/T.so", art.art());
    std::string all;
    for (const auto& p : problems) all += p.describe() + "\n";
    // An assertion, because problems[0] is read next. The joined descriptions show what else was
    // found when the count is wrong.
    ASSERT_EQ(problems.size(), 1u) << all;
    const auto& p = problems[0];
    EXPECT_EQ(p.file, "swfs/T.so");
    EXPECT_EQ(p.symbol, c.symbol);
    EXPECT_EQ(p.where, c.where);
    EXPECT_NE(p.message.find(c.says), std::string::npos) << p.describe();
    // A content file's library opens only without problems, and says the same.
    try {
        SymbolLibrary library("swfs/T.so", art.art());
        ADD_FAILURE() << "the library opened";
    } catch (const rt::ContentError& e) {
        ASSERT_EQ(e.problems().size(), 1u) << e.what();
        // describe() covers file, symbol, place and message together, so the exception cannot word
        // the problem differently from check().
        EXPECT_EQ(e.problems()[0].describe(), p.describe());
    }
}

// Pointer indexes count from 0, lines and columns from 1. In a pointer "/" is written ~1 and "~"
// is ~0, so the field a/b~ appears as a~1b~0. For a duplicate the later holder is reported. In the
// nesting case five levels are open before the first "[" of the run, at column 69; 59 brackets
// bring the depth to 64 at column 127, and the next one, at column 128, is too deep.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadLibrary,
    ::testing::Values(
        BadCase{"syntax", "{\"symbols\": [\n  {\"name\": \"A\",, }]}", "", "line 2, column 16", "syntax error"},
        BadCase{"no list", R"({"symbols": {}})", "", "/symbols", "list of symbols"},
        BadCase{"unknown kind", doc(R"({"name": "A", "kind": "movie"})"), "A", "/symbols/0/kind", "expected kind"},
        BadCase{"no name", doc(R"({"kind": "sprite"})"), "", "/symbols/0/name", "non-empty name"},
        BadCase{"same name twice", doc(sprite("A", "") + "," + sprite("A", "")), "A", "/symbols/1/name",
                "used already by /symbols/0"},
        BadCase{"field with a slash", doc(R"({"name": "A", "kind": "sprite", /* made by hand */ "a/b~": 1})"), "A",
                "/symbols/0/a~1b~0", "unknown field 'a/b~'"},
        BadCase{"misspelt field", doc(R"({"name": "A", "kind": "sprite", "chidren": []})"), "A",
                "/symbols/0/chidren", "unknown field 'chidren' (known: name, kind, children)"},
        BadCase{"clip without frames", doc(R"({"name": "A", "kind": "clip", "frames": []})"), "A",
                "/symbols/0/frames", "non-empty list of frames"},
        BadCase{"label twice", doc(R"({"name": "A", "kind": "clip", "frames": [{"label": "go"}, {"label": "go"}]})"),
                "A", "/symbols/0/frames/1/label", "used already by /symbols/0/frames/0"},
        BadCase{"bad duration", doc(R"({"name": "A", "kind": "clip", "frames": [{"duration": 0}]})"), "A",
                "/symbols/0/frames/0/duration", "between 1 and 100000"},
        BadCase{"instance name twice", doc(sprite("A", R"({"name": "x", "shape": [{"circle": [0, 0, 1], "fill": "#fff"}]},
                                                          {"name": "x", "shape": [{"circle": [0, 0, 2], "fill": "#fff"}]})")),
                "A", "/symbols/0/children/1/name", "used twice"},
        BadCase{"symbol and shape",
                doc(sprite("B", "") + "," + sprite("A", R"({"symbol": "B", "shape": [{"circle": [0, 0, 1], "fill": "#fff"}]})")),
                "A", "/symbols/1/children/0", "one \"symbol\", \"shape\" or \"text\""},
        BadCase{"alpha out of range", doc(sprite("A", R"({"text": {"text": "hi"}, "alpha": 2})")), "A",
                "/symbols/0/children/0/alpha", "between 0 and 1"},
        BadCase{"number as text", doc(sprite("A", R"({"text": {"text": "hi"}, "x": "10"})")), "A",
                "/symbols/0/children/0/x", "expected a number, found string"},
        BadCase{"bad colour", doc(sprite("A", R"({"shape": [{"rect": [0, 0, 5, 5], "fill": "orange"}]})")), "A",
                "/symbols/0/children/0/shape/0/fill", "expected a colour such as \"#ff8800\" or a gradient, found \"orange\""},
        BadCase{"two outlines", doc(sprite("A", R"({"shape": [{"rect": [0, 0, 5, 5], "circle": [0, 0, 1], "fill": "#f00"}]})")),
                "A", "/symbols/0/children/0/shape/0", "exactly one of"},
        BadCase{"rect of three numbers", doc(sprite("A", R"({"shape": [{"rect": [0, 0, 5], "fill": "#f00"}]})")), "A",
                "/symbols/0/children/0/shape/0/rect", "expected 4 numbers"},
        BadCase{"invisible item", doc(sprite("A", R"({"shape": [{"circle": [0, 0, 5]}]})")), "A",
                "/symbols/0/children/0/shape/0", "a fill or a stroke"},
        BadCase{"bad path data", doc(sprite("A", R"({"shape": [{"path": "M0 0 L10", "stroke": "#000"}]})")), "A",
                "/symbols/0/children/0/shape/0/path", "at character 9: expected a number after 'L'"},
        BadCase{"one gradient stop", doc(sprite("A", R"({"shape": [{"rect": [0, 0, 5, 5], "fill": {"linear": ["#f00"]}}]})")),
                "A", "/symbols/0/children/0/shape/0/fill/linear", "at least two colour stops"},
        BadCase{"dangling symbol", doc(sprite("Dog", "") + "," + sprite("A", R"({"symbol": "Dgo"})")), "A",
                "/symbols/1/children/0/symbol", "unknown symbol 'Dgo' (known: Dog, A)"},
        BadCase{"contains itself", doc(sprite("A", R"({"symbol": "B"})") + "," + sprite("B", R"({"symbol": "A"})")), "B",
                "/symbols/1/children/0/symbol", "contains itself: A > B > A"},
        BadCase{"placed sound", doc(R"({"name": "S", "kind": "sound", "recipe": {"notes": [{"pitch": "A4", "duration": 10}]}},)" +
                    sprite("A", R"({"symbol": "S"})")),
                "A", "/symbols/1/children/0/symbol", "is a sound"},
        BadCase{"missing picture", doc(R"({"name": "P", "kind": "picture", "file": "dog.png"})"), "P",
                "/symbols/0/file", "art file 'dog.png' is not in the content (known: cat.png"},
        BadCase{"picture not PNG", doc(R"({"name": "P", "kind": "picture", "file": "noise.wav"})"), "P",
                "/symbols/0/file", "is not a PNG picture"},
        BadCase{"broken picture", doc(R"({"name": "P", "kind": "picture", "file": "broken.png"})"), "P",
                "/symbols/0/file", "picture 'broken.png' cannot be read"},
        BadCase{"broken sound", doc(R"({"name": "S", "kind": "sound", "file": "noise.wav"})"), "S", "/symbols/0/file",
                "sound 'S'"},
        BadCase{"bad recipe", doc(R"({"name": "S", "kind": "sound", "recipe": {"waveform": "bell", "notes": []}})"), "S",
                "/symbols/0/recipe/waveform", "bell"},
        BadCase{"sound of nothing", doc(R"({"name": "S", "kind": "sound"})"), "S", "/symbols/0",
                "either a \"file\""},
        // Libraries that exhausted the stack or the memory, or escaped the reader without a position.
        BadCase{"number too large", "{\"symbols\": [\n  {\"name\": \"A\", \"kind\": \"sprite\", \"x\": 1e400}]}", "",
                "line 2, column 44", "number overflow parsing '1e400'"},
        BadCase{"nested 50000 deep", doc(sprite("A", "{\"shape\": " + std::string(50000, '[') + std::string(50000, ']') + "}")),
                "", "line 1, column 128", "nested more than 64 deep"},
        BadCase{"chain of 10000 symbols", chain(10000), "S9967", "/symbols/9967/children/0/symbol",
                "holds symbols 33 deep through 'S9968', more than 32"},
        BadCase{"diamond of 25 symbols", diamond(25), "D12", "/symbols/12",
                "would be made of 12287 display objects, more than 10000"},
        BadCase{"200 frames of 100000", longClip(200, 100000, 1), "Long", "/symbols/0/frames/0/duration",
                "would have 100000 frames with this keyframe, more than 10000"},
        BadCase{"frames beyond the limit", longClip(3, 4000, 1), "Long", "/symbols/0/frames/2/duration",
                "would have 12000 frames"},
        BadCase{"placements beyond the limit", longClip(100, 100, 11), "Long", "/symbols/0/frames/90/duration",
                "places more than 100000 children"},
        BadCase{"1001 children on a frame", doc(sprite("A", [] {
                    std::string dots;
                    // One dot more than the 1000 allowed. A sprite's own child list is held to the
                    // limit for one frame, although it has no frames.
                    for (int i = 0; i < 1001; ++i) dots += (i ? "," : "") + DOT;
                    return dots;
                }())),
                "A", "/symbols/0/children", "1001 children on one frame, more than 1000"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        std::string name = info.param.title;
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so titles have to differ in more than punctuation. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A fault in one symbol must not hide those in the next, nor one field of a child those in
// another. A has an unknown kind, B's child has both an unknown symbol and a bad alpha, and C has
// no file: 1 + 2 + 1 = 4.
TEST(LibraryCheck, FindsEveryProblemInOnePass) {
    TestArt art(doc(R"({"name": "A", "kind": "movie"},
                       {"name": "B", "kind": "sprite", "children": [{"symbol": "Nope", "alpha": -1}]},
                       {"name": "C", "kind": "picture"})"));
    auto problems = SymbolLibrary::check("swfs/T.so", art.art());
    ASSERT_EQ(problems.size(), 4u);
    try {
        SymbolLibrary library("swfs/T.so", art.art());
        FAIL() << "a library with problems opened";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.problems().size(), 4u);
        // what() gives file, symbol, place and message in that order, here for the first symbol's
        // problem.
        EXPECT_NE(std::string(e.what()).find("swfs/T.so: symbol 'A' at /symbols/0/kind: expected kind"), std::string::npos)
            << e.what();
    }
}

// Art without a library document comes back from check() as an ordinary problem in the list, not
// as an exception.
TEST(LibraryCheck, ArtWithoutADocumentIsRejected) {
    rt::EmbeddedArt none;
    auto problems = SymbolLibrary::check("swfs/T.so", none);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("has no library.json"), std::string::npos);
}

}  // namespace
