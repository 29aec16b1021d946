#pragma once
// What the two cross-promotion buttons share: a square of `iconSize` points with its origin at its
// centre, whose outside size is that square whatever it shows (width and height cannot be set),
// hidden until it has something to show, kept out of stage snapshots, and drawn as a grey square
// in debug runs.
#include "runtime/display/Sprite.h"

namespace kit {

class PromotionSquare : public rt::Sprite {
public:
    static constexpr int DEFAULT_ICON_SIZE = 50;
    static constexpr int DEFAULT_PAD_ICON_SIZE = 75;

    // Sizes of 0 or less take the default of the device.
    explicit PromotionSquare(int iconSize);

    int iconSize() const { return _iconSize; }
    virtual void setIconSize(int size);

    // The square in design units: iconSize points converted on each axis.
    double width() const override;
    double height() const override;
    void setWidth(double) override {}
    void setHeight(double) override {}

protected:
    // Called by create() once the button is shared.
    void excludeFromSnapshots();
    // The debug stand-in: a grey square of iconSize design units around the origin, shown.
    void showDebugSquare();
    // Puts `object` over the square: stretched to its size, top-left corner at (-w/2, -h/2).
    void fitToSquare(rt::DisplayObject& object) const;
    virtual void layout() = 0;

    int _iconSize;
};

}  // namespace kit
