#pragma once
// A text of a symbol library as a display object: the line drawn once into a picture at twice
// the design resolution, so it stays sharp when the stage is stretched onto a dense screen.
#include <memory>

#include "runtime/content/TextDefinition.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace rt {

class TextPicture {
public:
    static constexpr double RESOLUTION = 2;

    explicit TextPicture(const TextDefinition& text);
    // A sprite whose origin is the text's top left, top centre or top right (by its alignment).
    std::shared_ptr<Sprite> create() const;

private:
    std::shared_ptr<BitmapData> pixels_;
    double offsetX_;
};

}  // namespace rt
