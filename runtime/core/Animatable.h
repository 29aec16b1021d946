#pragma once
#include <optional>
#include <string_view>

namespace rt {

// Named numeric properties that tweens can read and write (x, y, alpha, a frame index, ...).
// Display objects implement it for their own properties; a class adds its fields by overriding
// both functions and falling back to its base.
class Animatable {
public:
    virtual ~Animatable() = default;
    // The current value, or nothing when the object has no such property.
    virtual std::optional<double> getNumber(std::string_view name) const = 0;
    // Sets the value; false when the object has no such property.
    virtual bool setNumber(std::string_view name, double value) = 0;
};

}  // namespace rt
