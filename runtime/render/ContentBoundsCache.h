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
        // Tells a live entry from one of a dead object at the same address. The object's life token,
        // not the object's own control block: that one may have been made by a content file's code
        // and must not be released after the file is unmapped.
        std::weak_ptr<void> life;
        std::uint64_t version;
        Rectangle bounds;
    };
    void prune();

    std::unordered_map<const DisplayObject*, Entry> entries_;
    std::size_t pruneAt_ = 256;
};

}  // namespace rt
