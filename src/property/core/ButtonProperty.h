#pragma once
// Press feedback: the object shrinks to 0.8 of its size while pressed and springs back with a
// sound at the next release anywhere on its stage, even when the object has left the stage by then.
// The size is taken at the first press only; later presses and releases come back to it.
#include <memory>
#include <optional>

#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/media/Sound.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class ButtonProperty : public PropertyBase {
public:
    static constexpr double PRESSED_SCALE = 0.8;
    static constexpr double PRESS_SECONDS = 0.2;
    static constexpr double RELEASE_SECONDS = 0.3;

    // Without a sound the shared click sound plays.
    explicit ButtonProperty(std::shared_ptr<rt::Sound> sound = nullptr);

    const std::shared_ptr<rt::Sound>& clickSound() const { return clickSound_; }
    // None before the first press.
    std::optional<double> originalWidth() const { return originalWidth_; }
    std::optional<double> originalHeight() const { return originalHeight_; }

    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void onPress(rt::MouseEvent& e);
    void onRelease(rt::MouseEvent& e);
    void stopWaitingForRelease();
    void resize(double seconds, double factor);

    std::shared_ptr<rt::Sound> clickSound_;
    std::optional<double> originalWidth_, originalHeight_;
    std::weak_ptr<rt::Stage> pressStage_;
};

}  // namespace kit
