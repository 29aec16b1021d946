/*
 * A process-wide set of raw addresses tells whether an object still exists without touching the
 * object itself.
 */
#include "runtime/display/LiveDisplayObjects.h"

#include <unordered_set>

namespace rt {

namespace {
std::unordered_set<const DisplayObject*>& objects() {
    static auto* set = new std::unordered_set<const DisplayObject*>();  // objects may outlive static teardown
    return *set;
}
}  // namespace

void LiveDisplayObjects::add(const DisplayObject* object) { objects().insert(object); }

void LiveDisplayObjects::remove(const DisplayObject* object) { objects().erase(object); }

bool LiveDisplayObjects::alive(const DisplayObject* object) { return objects().count(object) > 0; }

void LiveDisplayObjects::forEach(const std::function<void(const DisplayObject&)>& visit) {
    // The set is walked in place, so an insert or erase made by `visit` could invalidate the
    // running iterator.
    for (const DisplayObject* object : objects()) visit(*object);
}

}  // namespace rt
