#pragma once
// An endless pulse of the object's scale: after a random pause of up to half a second it shrinks
// by the factor over 1.2 s, then grows by it over 1.5 s, and again, so that several breathing
// objects drift out of step. Disposing stops every tween of the object, whoever started it, and
// leaves the scale where it is.

#include "src/property/inner/PropertyBase.h"

namespace kit {

class BreatheProperty : public PropertyBase {
public:
    static constexpr double MAX_PAUSE_SECONDS = 0.5;
    static constexpr double SHRINK_SECONDS = 1.2;
    static constexpr double GROW_SECONDS = 1.5;

    explicit BreatheProperty(double scaleFactor = 1.1) : scaleFactor_(scaleFactor) {}

    double scaleFactor() const { return scaleFactor_; }

    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void shrink();
    void grow();
    // Tweens both scales to the present ones times `factor`, then runs `next`.
    void scaleBy(double factor, double seconds, double delay, void (BreatheProperty::*next)());

    double scaleFactor_;
};

}  // namespace kit
