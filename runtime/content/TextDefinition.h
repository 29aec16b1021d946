#pragma once
// A line of text placed on a frame, drawn as a picture with a font the build installs.
#include <cstdint>
#include <string>

namespace rt {

struct TextDefinition {
    std::string text;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    std::string font = "DejaVu Sans";
    std::string align = "left";  // left, center, right
};

}  // namespace rt
