#pragma once
// The names closest to a name that was not found, for error messages that say how to fix them:
// "known: QK_bg_003, QK_Cat_002, ...".
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string nameHint(std::string_view wanted, const std::vector<std::string>& names);

}  // namespace rt
