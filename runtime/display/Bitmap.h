#pragma once
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData with its top-left corner at the origin, one pixel per unit. It takes no
// pointer events itself; a hit on one of its non-transparent pixels goes to its container.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}
    static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false) {
        return std::make_shared<Bitmap>(std::move(data), smoothing);
    }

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
