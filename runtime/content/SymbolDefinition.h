#pragma once
// A library symbol as read from the document.
#include <string>
#include <vector>

namespace rt {

enum class SymbolKind { Sprite, Clip, Picture, Sound };

const char* symbolKindName(SymbolKind kind);

// Where a child stands on a frame and how it looks there.
struct PlacementTransform {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
};

// One child on one frame: a symbol, an inline shape or a text (indices into the library's
// shapes and texts; equal inline ones share one index).
struct Placement {
    std::string name;  // the instance name the code looks up; may be empty
    std::string symbol;
    int shape = -1;
    int text = -1;
    PlacementTransform transform;
    std::string pointer;  // JSON pointer, for messages
};

struct FrameDefinition {
    std::string label;  // empty when the frame has none
    bool stop = false;  // the playhead holds when it reaches this frame
    std::vector<Placement> children;
};

struct SymbolDefinition {
    std::string name;
    SymbolKind kind = SymbolKind::Sprite;
    std::vector<FrameDefinition> frames;  // display symbols; a sprite has one
    std::string file;                     // pictures and recorded sounds: the art file's name
    std::string recipe;                   // synthesised sounds: the recipe as JSON text
    std::string pointer;
};

}  // namespace rt
