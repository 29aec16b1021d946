// libFuzzer entry: decoding arbitrary bytes either gives a value or an Amf3Error, and a value
// that decodes must encode and decode to itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/core/Amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::Value value;
    try {
        value = rt::Amf3::decode(data, size);
    } catch (const rt::Amf3Error&) {
        return 0;
    }
    rt::Value again = rt::Amf3::decode(rt::Amf3::encode(value));
    // NaN differs from itself, so compare the canonical bytes instead of the values.
    if (rt::Amf3::encode(again) != rt::Amf3::encode(value)) std::abort();
    return 0;
}
