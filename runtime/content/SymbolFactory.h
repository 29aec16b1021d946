#pragma once
// Turns the definitions of a checked library into makers of display objects. Each maker holds
// what it needs (the timelines of the symbols it places, the pictures, the shapes) and nothing
// of the library itself, so objects made from a library go on working after it is gone. Symbols
// never contain themselves (the check rejects that), so these references form no cycle.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/content/LibraryDefinition.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Timeline.h"

namespace rt {

class SymbolFactory {
public:
    using Maker = std::function<std::shared_ptr<DisplayObject>()>;
    using Pictures = std::map<std::string, std::shared_ptr<BitmapData>, std::less<>>;

    // `pictures`: the decoded picture of every picture symbol, by symbol name.
    SymbolFactory(std::shared_ptr<const LibraryDefinition> lib, Pictures pictures);

    // The timeline of a clip, or of a sprite seen as a clip of one frame.
    std::shared_ptr<const Timeline> timeline(const SymbolDefinition& symbol);
    // A MovieClip for a clip, a Sprite for a sprite, a Bitmap for a picture.
    Maker maker(const SymbolDefinition& symbol);
    const std::shared_ptr<BitmapData>& picture(const SymbolDefinition& symbol) const;

private:
    ChildPlacement placement(const Placement& p);
    Maker spriteMaker(const SymbolDefinition& symbol);
    Maker shapeMaker(int shape);
    Maker textMaker(int text);

    std::shared_ptr<const LibraryDefinition> lib_;
    Pictures pictures_;
    std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> timelines_;
    std::map<std::string, Maker, std::less<>> makers_;
    std::map<int, Maker> shapes_;
    std::map<int, Maker> texts_;
};

}  // namespace rt
