#pragma once
// Plays a sound whenever the pointer is released over the object, wherever the press began.
#include <memory>

#include "runtime/input/MouseEvent.h"
#include "runtime/media/Sound.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class ClickSoundProperty : public PropertyBase {
public:
    // Without a sound the shared click sound plays.
    explicit ClickSoundProperty(std::shared_ptr<rt::Sound> sound = nullptr);

    const std::shared_ptr<rt::Sound>& clickSound() const { return clickSound_; }

    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void onRelease(rt::MouseEvent& e);

    std::shared_ptr<rt::Sound> clickSound_;
};

}  // namespace kit
