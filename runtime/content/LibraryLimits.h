#pragma once
// How large a symbol library may be. A library comes with a content file and is read before any
// of its code runs; these bounds keep a broken or hostile one from exhausting the stack or the
// memory, each far above what real art needs (the game's nine levels need at most nesting 11,
// 5 symbols deep, 29 children on a frame, 80 frames, 2,700 placements and 190 objects a symbol).
#include <cstddef>

namespace rt::library_limits {

// Objects and lists inside one another in the document: everything that walks a document
// afterwards (comparing, copying, dumping) recurses on its nesting.
inline constexpr int MAX_JSON_DEPTH = 64;
// Symbols placed inside symbols: making a symbol recurses on it.
inline constexpr int MAX_NESTING = 32;
// Children on one frame.
inline constexpr std::size_t MAX_CHILDREN = 1000;
// Frames of one clip, every frame its keyframes' durations span counted.
inline constexpr std::size_t MAX_FRAMES = 10000;
// Placements of the whole library, each frame of a duration counted: they are kept per frame.
inline constexpr std::size_t MAX_PLACEMENTS = 100000;
// Display objects one made symbol may consist of at once (itself, its children, theirs...).
inline constexpr std::size_t MAX_OBJECTS = 10000;

}  // namespace rt::library_limits
