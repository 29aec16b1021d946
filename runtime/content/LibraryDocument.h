#pragma once
// Parses the JSON text of a symbol library (comments allowed) with nlohmann's parser, refusing
// objects and lists nested deeper than library_limits::MAX_JSON_DEPTH. A syntax error, a number
// out of range ("1e400") and a nesting too deep each become a problem at their line and column.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "runtime/content/ContentProblems.h"

namespace rt {

std::optional<nlohmann::json> parseLibraryDocument(std::string_view text, ContentProblems& problems);

}  // namespace rt
