#pragma once
// One frame of a library symbol drawn into a picture of its own size, to look at while the art is
// authored (symcheck --render).
#include <memory>
#include <string>

#include "runtime/content/SymbolLibrary.h"
#include "runtime/display/BitmapData.h"

namespace rt {

// `frame`: a frame number or label of a clip ("" for the first frame); `scale` enlarges the
// drawing. The picture covers the symbol's bounds with a margin of PREVIEW_MARGIN pixels on every
// side and is transparent elsewhere. Throws ContentError for an unknown symbol, a sound or a
// frame the symbol does not have, and std::invalid_argument for a scale that is not positive or
// that would make the picture larger than ImageCodec::MAX_PIXELS.
std::shared_ptr<BitmapData> previewSymbol(const SymbolLibrary& library, const std::string& symbol,
                                          const std::string& frame = "", double scale = 1);

inline constexpr int PREVIEW_MARGIN = 2;

}  // namespace rt
