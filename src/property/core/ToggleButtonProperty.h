#pragma once
// A button with an on/off state, flipped by each click (press, release and click over the
// object) or set from code. A timeline clip shows it: frame 2 on, frame 1 off. Every change fires
// the change event, heard on the object first.
#include <memory>

#include "runtime/input/MouseEvent.h"
#include "src/property/core/ButtonProperty.h"

namespace kit {

class ToggleButtonProperty : public ButtonProperty {
public:
    static constexpr int ON_FRAME = 2;
    static constexpr int OFF_FRAME = 1;

    explicit ToggleButtonProperty(std::shared_ptr<rt::Sound> sound = nullptr, bool toggled = false);

    bool toggled() const { return _toggled; }
    // Setting the state it has already changes nothing and fires nothing.
    virtual void setToggled(bool value);

    void init(property_internal key) override;
    void dispose(property_internal key) override;

protected:
    bool _toggled;

private:
    void onClick(rt::MouseEvent& e);
    void showState();
};

}  // namespace kit
