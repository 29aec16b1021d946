#pragma once
// The serving bowl. It fills with juice of the ordered colour, asks for ice when the order wants
// it ("add_Ice"), and is dragged to the customer's mouth ("start_eat"), where it drains frame by
// frame and goes back to its place ("eat_end").
#include <memory>

#include "levels/frame/PendingSteps.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"

namespace juice {

class MCBowl : public rt::Sprite {
public:
    static constexpr const char* SYMBOL = "QK_Bowl_001";
    static constexpr const char* ADD_ICE = "add_Ice";
    static constexpr const char* START_EAT = "start_eat";
    static constexpr const char* EAT_END = "eat_end";
    static constexpr const char* MOUTH_TIP = "mouse_Tip";
    static constexpr double SIZE_SHARE = 0.55;
    static constexpr double GUIDE_DELAY_MS = 2000;
    static constexpr double TO_MOUTH_S = 0.2;
    static constexpr double MISS_RETURN_S = 0.6;
    static constexpr double BACK_S = 0.5;

    static std::shared_ptr<MCBowl> create();

    // A new spoon and decoration, each a random frame of its clip.
    void setSpoon();
    // Fills the bowl with colour n and arms the next step: the ice, or the drag to `mouth`.
    void showFruit(const std::shared_ptr<rt::DisplayObject>& mouth, int n = 0);
    // Shows the guide hand from one object to another, on top of the bowl.
    void addHandTip(const rt::DisplayObject& from, const rt::DisplayObject& to);
    // Ends everything still under way.
    void dispose();

    std::shared_ptr<rt::Sprite> bowl;
    std::shared_ptr<rt::MovieClip> color_change;
    std::shared_ptr<rt::MovieClip> ice;

private:
    void build();
    void spoon_down(rt::MouseEvent& event);
    void spoon_Move(rt::MouseEvent& event);
    void spoon_UP(rt::MouseEvent& event);
    void Upactior();
    void followPointer(bool on);
    void spoon_to_mouth();
    bool drainStep();
    void ent_and();

    std::shared_ptr<rt::MovieClip> spoon;
    std::shared_ptr<rt::MovieClip> dessUp;
    std::weak_ptr<rt::DisplayObject> mouse;
    std::shared_ptr<rt::MovieClip> juice;
    bool hist = false;
    rt::Point oldPoint;
    rt::Point mouse_point;
    // The guide to the mouth, due 2000 ms after the fill unless the drinking has begun.
    rt::Delay guideDelay_;
    lv::PendingSteps steps_;
};

}  // namespace juice
