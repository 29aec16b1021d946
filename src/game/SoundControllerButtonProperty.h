#pragma once
// The mute button of the screens, on a timeline clip of exactly two frames (1: sound on,
// 2: muted). All mute buttons of the program share one state and show it; a click on any of them
// flips it for all and sets the background music's volume to 0 or 1. Click sounds and effects
// keep playing. The state lasts for the run and is never stored.
#include <memory>
#include <vector>

#include "src/property/core/ToggleButtonProperty.h"

namespace kit {

class SoundControllerButtonProperty : public ToggleButtonProperty {
public:
    // The class a two-frame clip must be, as the error names it.
    static constexpr const char* CLIP_CLASS_NAME = "rt::MovieClip";

    SoundControllerButtonProperty() = default;

    // Every attached mute button, in the order of attachment.
    static std::vector<std::shared_ptr<SoundControllerButtonProperty>> ALL_PROPERTIES();
    static bool mute();

    // Throws std::logic_error "声音控制按钮必须是2帧的rt::MovieClip!" for other art; the property then
    // stays registered without hooks.
    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void onChange(rt::Event& e);
    static void applyMute(bool muted);

    struct State;
    static State& state();
};

}  // namespace kit
