#pragma once
// Reads a symbol library document. Every problem is collected with its JSON position (a syntax
// error as line and column, anything else as a JSON pointer); the cross-references between
// symbols and to art files are checked afterwards by checkLibrary. Comments (// and /* */) are
// allowed, so that art can be annotated.
//
// {"symbols": [
//   {"name": "Cat_mc", "kind": "clip", "frames": [
//      {"label": "idle", "stop": true, "duration": 1, "children": [
//         {"name": "tail_mc", "symbol": "Tail", "x": 10, "y": 4, "scaleX": 1, "scaleY": 1,
//          "rotation": 0, "alpha": 1, "visible": true},
//         {"shape": [{"circle": [0, 0, 20], "fill": "#ff8800", "stroke": {"width": 2, "color": "#000"}}]},
//         {"name": "title", "text": {"text": "Hello", "size": 20, "color": "#333", "bold": true,
//          "font": "DejaVu Sans", "align": "center"}, "y": -40}]}]},
//   {"name": "Tray", "kind": "sprite", "children": [...]},
//   {"name": "Cat_png", "kind": "picture", "file": "cat.png"},
//   {"name": "Meow", "kind": "sound", "file": "meow.ogg"},
//   {"name": "Ding", "kind": "sound", "recipe": {...}}]}
#include <string_view>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/LibraryDefinition.h"

namespace rt {

LibraryDefinition readLibrary(std::string_view document, ContentProblems& problems);

}  // namespace rt
