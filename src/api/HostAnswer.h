#pragma once
// Reading the host's answers: hosts answer with whatever their language gives, so a Boolean
// question accepts any answer and reads it the way a script host would mean it.
#include "runtime/core/Value.h"

namespace kit::HostAnswer {

// False for none, false, 0, NaN and the empty text; true for everything else.
bool truthOf(const rt::Value& answer);
// True only for the Boolean true.
bool isTrue(const rt::Value& answer);

}  // namespace kit::HostAnswer
