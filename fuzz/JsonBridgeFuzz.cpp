// libFuzzer entry: reading arbitrary text as a host's JSON either gives a value or an
// std::invalid_argument, and a value that is read must write and read as itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "runtime/system/ValueJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::Value value;
    try {
        value = rt::fromJson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    // JSON carries no functions of the game, so no id is ever asked for.
    auto noFunction = [](const rt::Function&) -> std::int64_t { std::abort(); };
    std::string text = rt::toJson(value, noFunction);
    if (rt::toJson(rt::fromJson(text), noFunction) != text) std::abort();
    return 0;
}
