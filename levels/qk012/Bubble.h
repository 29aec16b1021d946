#pragma once
// The order bubble over the customer: the fruit, the milk and, when wanted, the ice, each with a
// tick that plays when its step is done. It takes no pointer input.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace juice {

class Bubble : public rt::Sprite {
public:
    static constexpr const char* SYMBOL = "QK_Menu_001";
    static constexpr int TICKS = 3;

    static std::shared_ptr<Bubble> create();

    // Shows the current order with every tick empty.
    void setBubble();
    // Plays tick k: 1 fruit, 2 milk, 3 ice.
    void setSureOK(int k);

private:
    void build();

    std::shared_ptr<rt::MovieClip> bg_;
    std::shared_ptr<rt::MovieClip> fruit_;
    std::shared_ptr<rt::DisplayObject> withIce_;
    std::shared_ptr<rt::MovieClip> sure_[TICKS];
};

}  // namespace juice
