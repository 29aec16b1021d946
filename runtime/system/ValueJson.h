#pragma once
// Values as JSON text, for hosts that speak C. Records keep their field order; byte arrays are
// {"$bytes": "<base64>"}; functions become {"$handler": <id>} with an id the caller chooses.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

using FunctionToId = std::function<std::int64_t(const Function&)>;

// What a host may send: as deep as the AMF3 decoder reads, and no larger than its size budget.
constexpr int MAX_JSON_DEPTH = 128;
constexpr std::size_t MAX_JSON_BYTES = std::size_t(16) << 20;
// Two bytes of text ("0,") make a value of forty, so what the text builds has a budget of its own:
// the AMF3 decoder's, counted alike.
constexpr std::size_t MAX_JSON_VALUE_BYTES = std::size_t(16) << 20;

// Numbers that JSON cannot carry (NaN, infinities) become null; bytes of a text that are no
// UTF-8 become U+FFFD.
std::string toJson(const Value& value, const FunctionToId& functionId);
// Throws std::invalid_argument, with the position, for text that is no JSON, is nested deeper
// than MAX_JSON_DEPTH, is longer than MAX_JSON_BYTES or would make more than MAX_JSON_VALUE_BYTES
// of values. The limits are checked while the text is parsed, so nothing past them is ever built.
Value fromJson(const std::string& text);

}  // namespace rt
