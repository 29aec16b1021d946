/*
 * Draws one frame of a symbol into a new bitmap fitted to its bounds. Clips and sprites are
 * created as a MovieClip and stopped at the requested frame; pictures are created directly and
 * ignore the frame. The size is checked before the bitmap is allocated.
 */
#include "runtime/content/SymbolPreview.h"

#include <cmath>
#include <stdexcept>

#include "runtime/content/ContentError.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/MovieClip.h"

namespace rt {

namespace {

// Tries the text as a frame number first, then as a label. "12a" parses as 12 but uses 2 of 3
// characters, so it is taken as a label, and so is "7" in a clip of 3 frames.
void goTo(MovieClip& clip, const SymbolLibrary& library, const SymbolDefinition& def, const std::string& frame) {
    try {
        std::size_t used = 0;
        int number = frame.empty() ? 1 : std::stoi(frame, &used);
        if (used != frame.size()) throw std::invalid_argument("not a number");
        if (number > clip.totalFrames()) throw std::invalid_argument("past the end");
        // Both exceptions of std::stoi derive from std::logic_error, so the handler below also
        // covers a number too large for int.
        clip.gotoAndStop(number);
    } catch (const std::logic_error&) {
        try {
            clip.gotoAndStop(frame);
        } catch (const std::invalid_argument&) {
            throw ContentError(ContentProblem{library.file(), def.name, def.pointer,
                                              "has no frame '" + frame + "' (frames 1 to " +
                                                  std::to_string(clip.totalFrames()) + " and its labels)"});
        }
    }
}

std::shared_ptr<DisplayObject> shown(const SymbolLibrary& library, const std::string& symbol, const std::string& frame) {
    const SymbolDefinition& def = library.definition(symbol);
    if (def.kind != SymbolKind::Clip && def.kind != SymbolKind::Sprite) return library.create(symbol);
    auto clip = library.createMovieClip(symbol);
    goTo(*clip, library, def, frame);
    return clip;
}

}  // namespace

std::shared_ptr<BitmapData> previewSymbol(const SymbolLibrary& library, const std::string& symbol,
                                          const std::string& frame, double scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0) || !std::isfinite(scale)) throw std::invalid_argument("the preview scale must be positive");
    auto object = shown(library, symbol, frame);
    Rectangle bounds = object->getBounds(object.get());
    // A width of 10.2 at scale 2 is 20.4, rounded up to 21, plus 4 for the margins: 25 pixels.
    int width = static_cast<int>(std::ceil(bounds.width * scale)) + 2 * PREVIEW_MARGIN;
    int height = static_cast<int>(std::ceil(bounds.height * scale)) + 2 * PREVIEW_MARGIN;
    // Multiplied as double, since the product of two ints could overflow.
    if (static_cast<double>(width) * height > ImageCodec::MAX_PIXELS)
        throw std::invalid_argument("the preview would be " + std::to_string(width) + " x " + std::to_string(height) +
                                    " pixels; use a smaller scale");
    auto picture = BitmapData::create(width, height, true, 0);
    // The margin is added after scaling and so stays the same at every scale.
    Matrix place = Matrix::translation(-bounds.x, -bounds.y)
                       .concat(Matrix::scaling(scale, scale))
                       .concat(Matrix::translation(PREVIEW_MARGIN, PREVIEW_MARGIN));
    picture->draw(*object, place, true);
    return picture;
}

}  // namespace rt
