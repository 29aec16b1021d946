/*
 * Finds a scene's clip by name, or fails with a list of the names that are there.
 */
#include "levels/frame/SceneParts.h"

#include <stdexcept>

namespace lv {

std::shared_ptr<rt::MovieClip> clipNamed(const rt::DisplayObjectContainer& scene, const std::string& name) {
    if (auto found = std::dynamic_pointer_cast<rt::MovieClip>(scene.getChildByName(name))) return found;
    // A child of the right name that is no MovieClip also ends here, so the list can include the
    // wanted name.
    std::string known;
    for (int i = 0; i < scene.numChildren(); ++i)
        if (const auto& child = scene.getChildAt(i); !child->name().empty()) known += (known.empty() ? "" : ", ") + child->name();
    throw std::logic_error("the scene has no clip named '" + name + "' (its named parts: " + known + ")");
}

}  // namespace lv
