#pragma once
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData with its top-left corner at the origin, one pixel per unit. It takes no
// pointer events itself; a hit on one of its non-transparent pixels goes to its container.
class Bitmap : public DisplayObject {
public:
    // Out of line on purpose: an object made by a content file's code must not carry code of that
    // file (the shared-pointer bookkeeping), or it could not outlive the file.
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Draw scaled pictures with filtering rather than nearest pixels.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    bool contentHitTest(Point local) const override;

protected:
    Rectangle contentBounds(bool withStrokes) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace rt
