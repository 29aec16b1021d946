#pragma once
// Values as JSON text, for hosts that speak C. Records keep their field order; byte arrays are
// {"$bytes": "<base64>"}; functions become {"$handler": <id>} with an id the caller chooses.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

using FunctionToId = std::function<std::int64_t(const Function&)>;

// Numbers that JSON cannot carry (NaN, infinities) become null.
std::string toJson(const Value& value, const FunctionToId& functionId);
// Throws std::invalid_argument, with the position, for text that is no JSON.
Value fromJson(const std::string& text);

}  // namespace rt
