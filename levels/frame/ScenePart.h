#pragma once
// A named part of a scene symbol, of the type the level needs, or an error that names what the
// art lacks (a level cannot play without the parts it looks up).
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace lv {

template <class T = rt::DisplayObjectContainer>
std::shared_ptr<T> part(const rt::DisplayObjectContainer& parent, const std::string& name) {
    auto found = std::dynamic_pointer_cast<T>(parent.getChildByName(name));
    if (!found) {
        throw std::logic_error("'" + parent.name() + "' has no part '" + name + "' of the type the level needs");
    }
    return found;
}

}  // namespace lv
