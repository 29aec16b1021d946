#pragma once
// The instance names of care elements: "key$f1$f2..." where a field of exactly "1" sets flag bit
// 1, 2, 4, ... in field order and anything else sets nothing.
#include <string>

namespace kit {

struct CureName {
    static std::string key(const std::string& name);
    // Only the first `fields` fields count.
    static int flags(const std::string& name, int fields);
};

}  // namespace kit
