#pragma once
// Functions that the game hands to the host inside a message (alert handler, configuration
// handler, ...). The host may call them at any later time, so each is bound to the code domain
// that made it: it runs inside that domain, and once the domain has unloaded it does nothing and
// answers none instead of running into unloaded code.
#include "runtime/core/Value.h"

namespace kit {

// A bound copy of a function value; none (or anything else) stays as it is.
rt::Value hostHandler(const rt::Value& function);

}  // namespace kit
