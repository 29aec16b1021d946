#pragma once
// Local bounds of what each object paints itself (its drawing or picture, not its children),
// remembered per drawing version: measuring a vector path is far slower than reading a number, and
// the renderer needs the bounds of every object it might skip.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/DisplayObject.h"

namespace rt {

class ContentBoundsCache {
public:
    // Strokes included; empty when the object paints nothing itself.
    Rectangle of(const DisplayObject& object);

private:
    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;  // tells a live entry from one of a dead object at the same address
        std::uint64_t version;
        Rectangle bounds;
    };
    void prune();

    std::unordered_map<const DisplayObject*, Entry> entries_;
    std::size_t pruneAt_ = 256;
};

}  // namespace rt
