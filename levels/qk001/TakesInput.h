#pragma once
// Parts of the scene that wait for their moment take no pointer input until then.
#include "runtime/display/DisplayObject.h"

namespace qk001 {

// `takes` false makes the part and everything in it ignore the pointer.
void setTakesInput(rt::DisplayObject& part, bool takes);

}  // namespace qk001
