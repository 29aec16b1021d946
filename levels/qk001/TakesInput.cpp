/*
 * Switches pointer input through two flags, one for the object and one for its children; an object
 * of neither type is left unchanged.
 */
#include "levels/qk001/TakesInput.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace qk001 {

void setTakesInput(rt::DisplayObject& part, bool takes) {
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(&part)) interactive->setMouseEnabled(takes);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&part)) container->setMouseChildren(takes);
}

}  // namespace qk001
