#pragma once
// One sparkle over the object, then the property ends itself. The shared sparkle clip is centred
// on the object's stage bounds, sized to them (1.2 x the smaller ratio) unless a scale is given,
// corrected for the stage stretch and put on top of the stage, where it stays even if the object
// moves. An object that is not on the stage gets no sparkle; the property then waits, idle, to be
// removed.
//
//   PropertyManager::addProperty(spot, std::make_shared<FlashEffectProperty>());  // fire and forget
#include <memory>
#include <optional>

#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class FlashEffectProperty : public PropertyBase {
public:
    static constexpr double FIT_FACTOR = 1.2;

    // The sound is accepted for the callers that pass one; this kind plays none.
    explicit FlashEffectProperty(std::optional<double> scale = std::nullopt, std::shared_ptr<rt::Sound> sound = nullptr);
    // A sparkle still playing leaves the stage with its property, however the property ends.
    ~FlashEffectProperty() override;

    const std::optional<double>& effectScale() const { return effectScale_; }
    // The sparkle while it plays.
    const std::shared_ptr<rt::MovieClip>& effect() const { return effect_; }

    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void place(rt::MovieClip& clip, const rt::DisplayObject& object) const;
    void watchForTheEnd(rt::MovieClip& clip);
    void onFrame(rt::Event& e);
    void takeTheSparkleAway();

    std::optional<double> effectScale_;
    std::shared_ptr<rt::MovieClip> effect_;
};

}  // namespace kit
