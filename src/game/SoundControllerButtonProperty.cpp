/*
 * Keeps the live sound buttons and the background volume in step with one shared mute flag. A
 * button joins the list in init and takes on the current flag; after that its change event sets
 * the flag, the volume and the other buttons through applyMute. The flag is static, so it outlasts
 * the buttons.
 */
#include "src/game/SoundControllerButtonProperty.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/display/MovieClip.h"
#include "src/game/GameBackgroundSoundManager.h"

namespace kit {

struct SoundControllerButtonProperty::State {
    // Weak: a button dropped with its art leaves without dispose.
    std::vector<std::weak_ptr<SoundControllerButtonProperty>> all;
    bool mute = false;
};

SoundControllerButtonProperty::State& SoundControllerButtonProperty::state() {
    static State s;
    return s;
}

std::vector<std::shared_ptr<SoundControllerButtonProperty>> SoundControllerButtonProperty::ALL_PROPERTIES() {
    auto& all = state().all;
    std::erase_if(all, [](const auto& p) { return p.expired(); });
    std::vector<std::shared_ptr<SoundControllerButtonProperty>> out;
    for (const auto& p : all)
        if (auto live = p.lock()) out.push_back(std::move(live));
    return out;
}

bool SoundControllerButtonProperty::mute() { return state().mute; }

void SoundControllerButtonProperty::init(property_internal key) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ui());
    // Checked before registering, so a rejected button never enters the shared list; art that is
    // no MovieClip throws as well.
    if (!clip || clip->totalFrames() != 2)
        throw std::logic_error(std::string("声音控制按钮必须是2帧的") + CLIP_CLASS_NAME + "!");
    state().all.push_back(std::static_pointer_cast<SoundControllerButtonProperty>(shared_from_this()));
    ToggleButtonProperty::init(key);
    // With mute already true, the new button comes up toggled and the volume is set to 0 again.
    applyMute(state().mute);
    addEventListener(rt::Event::CHANGE, this, &SoundControllerButtonProperty::onChange);
}

void SoundControllerButtonProperty::dispose(property_internal key) {
    std::erase_if(state().all, [this](const auto& p) { return p.expired() || p.lock().get() == this; });
    removeEventListener(rt::Event::CHANGE, this, &SoundControllerButtonProperty::onChange);
    ToggleButtonProperty::dispose(key);
}

void SoundControllerButtonProperty::onChange(rt::Event&) { applyMute(_toggled); }

void SoundControllerButtonProperty::applyMute(bool muted) {
    state().mute = muted;
    GameBackgroundSoundManager::setVolume(muted ? 0 : 1);
    // Walks a copy made of strong pointers, so the list may change and no button dies midway.
    for (auto& p : ALL_PROPERTIES()) p->setToggled(muted);
}

}  // namespace kit
