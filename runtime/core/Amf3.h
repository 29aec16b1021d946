#pragma once
// AMF3 (Action Message Format 3) encoding of values, the byte form of stored entries.
//
// Mapping: none is written as null (undefined and null both read as none); Booleans as the
// false/true markers; integers within 29 bits as AMF3 integers, larger ones as doubles; numbers
// as doubles; text as strings (through the string reference table); bytes as byte arrays; lists
// as dense arrays; records as anonymous dynamic objects. Reading also accepts associative arrays
// (as records) and typed objects with sealed members (as records of their fields).
//
// Decoding is meant for untrusted bytes: every length is checked against the input, nesting is
// bounded, and the total size of what references expand to is budgeted, so a small input can
// neither exhaust the stack nor the memory. Anything malformed is an Amf3Error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "runtime/core/Value.h"

namespace rt {

class Amf3Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Amf3 {
public:
    static constexpr std::int64_t MIN_INT = -(std::int64_t(1) << 28);
    static constexpr std::int64_t MAX_INT = (std::int64_t(1) << 28) - 1;
    // Deepest nesting of lists and records that decoding accepts.
    static constexpr int MAX_DEPTH = 128;
    // Upper bound, in bytes, of the values that one decoding may build.
    static constexpr std::size_t MAX_DECODED_BYTES = std::size_t(16) << 20;

    // Throws Amf3Error for values that have no AMF3 form (functions).
    static Bytes encode(const Value& value);
    // Reads exactly one value that must fill the whole input.
    static Value decode(const Bytes& bytes);
    static Value decode(const std::uint8_t* data, std::size_t size);
};

}  // namespace rt
