/*
 * Answers how much room an object's own painting takes in its local space. A drawing is measured
 * when no entry of a living object matches its current version; pictures and objects without a
 * drawing bypass the map.
 */
#include "runtime/render/ContentBoundsCache.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/DrawingOf.h"

namespace rt {

Rectangle ContentBoundsCache::of(const DisplayObject& object) {
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const auto& data = bitmap->bitmapData();
        return data ? data->rect() : Rectangle{};
    }
    const Graphics* g = drawingOf(object);
    if (!g) return dynamic_cast<const DisplayObjectContainer*>(&object) ? Rectangle{} : object.getBounds(&object);

    auto it = entries_.find(&object);
    // An entry whose object still lives is this object's: no two live objects share an address.
    if (it != entries_.end() && it->second.version == g->version() && !it->second.life.expired())
        return it->second.bounds;
    Rectangle bounds = g->bounds(true);
    entries_[&object] = {object.lifeToken(), g->version(), bounds};
    if (entries_.size() >= pruneAt_) prune();
    return bounds;
}

void ContentBoundsCache::prune() {
    std::erase_if(entries_, [](const auto& e) { return e.second.life.expired(); });
    // Waiting for twice the survivors keeps full sweeps rare: 300 live entries put the next one at
    // 600, while 100 put it at 256.
    pruneAt_ = std::max<std::size_t>(256, entries_.size() * 2);
}

}  // namespace rt
