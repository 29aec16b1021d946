/*
 * Holds a shared picture and answers bounds and hit queries from its size and alpha. Replacing the
 * picture reports a visual change even when it is the same one, while smoothing reports only a
 * real switch.
 */
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

std::shared_ptr<Bitmap> Bitmap::create(std::shared_ptr<BitmapData> data, bool smoothing) {
    return std::make_shared<Bitmap>(std::move(data), smoothing);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    data_ = std::move(data);
    changed();
}

void Bitmap::setSmoothing(bool v) {
    if (v == smoothing_) return;
    smoothing_ = v;
    changed();
}

// The strokes flag has no effect here. Without a picture, or with a disposed one, the size is
// zero.
Rectangle Bitmap::contentBounds(bool) const { return data_ ? data_->rect() : Rectangle{}; }

bool Bitmap::contentHitTest(Point p) const {
    if (!data_ || !data_->rect().contains(p)) return false;
    // The point (2.7, 0.2) reads pixel (2, 0). An alpha of 1 already counts as a hit.
    return (data_->getPixel32(int(std::floor(p.x)), int(std::floor(p.y))) >> 24) != 0;
}

}  // namespace rt
