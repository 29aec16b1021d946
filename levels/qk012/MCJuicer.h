#pragma once
// The juicer. It shows the delivered fruit in its jar, lets the milk stream in, shuts its lid when
// the level says the milk is in, runs for 2000 ms when its switch is clicked and then opens and
// hands out its jar ("show_Bowl"). Armed with the serving bowl, the jar can be dragged onto it,
// where it pours ("Bowl_Show_Fruit") and then goes home.
#include <memory>
#include <string>

#include "StageFollower.h"
#include "levels/frame/PendingSteps.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"

namespace juice {

class MCJuicer : public rt::Sprite {
public:
    static constexpr const char* SYMBOL = "QK_Juicer_001";
    static constexpr const char* SHOW_BOWL = "show_Bowl";
    static constexpr const char* BOWL_SHOW_FRUIT = "Bowl_Show_Fruit";
    static constexpr const char* SWITCH_TIP = "clickBtnoff";
    static constexpr const char* SWITCH_TIP_SYMBOL = "QK001_gameGuide_handClick_normal";
    static constexpr double SIZE_SHARE = 0.75;
    static constexpr double LID_SHUT_S = 0.4;
    static constexpr double LID_OPEN_S = 0.6;
    static constexpr double JUICING_MS = 2000;
    static constexpr double COLOUR_FADE_S = 2.2;
    static constexpr double POUR_MOVE_S = 0.3;
    static constexpr double MISS_RETURN_S = 0.7;
    static constexpr double HOME_S = 0.3;

    static std::shared_ptr<MCJuicer> create();

    // Shows fruit N of a clip named like "tool_N" in the jar.
    void showFruit(const std::string& fruitName);
    // Shuts the lid and then offers the switch.
    void cover_lid();
    // Lets the jar be dragged onto `bowl`.
    void hite(const std::shared_ptr<rt::DisplayObject>& bowl);
    // Ends everything still under way.
    void dispose();

    std::shared_ptr<rt::Sprite> juicer;
    std::shared_ptr<rt::DisplayObject> hite_area;
    std::shared_ptr<rt::MovieClip> milk;
    std::shared_ptr<rt::Sprite> fruit;
    std::shared_ptr<rt::Sprite> pot;
    std::shared_ptr<rt::MovieClip> color_change;
    std::shared_ptr<rt::MovieClip> offBtn;
    int color_Num = 0;

private:
    void build();
    void stopCoverTween();
    void click_Off(rt::MouseEvent& event);
    void start_juicing();
    void after_juicing();
    void cover_up();
    void down_Pot(rt::MouseEvent& event);
    void pot_Move(rt::Event& event);
    void pot_Up(rt::MouseEvent& event);
    void Upactior();
    void return_Juice();
    void followStage(bool on);
    void armPot(bool on);
    std::shared_ptr<rt::MovieClip> juiceOfColour() const;

    std::shared_ptr<rt::MovieClip> cover;
    int frameNUM = 0;
    bool hist = false;
    std::weak_ptr<rt::DisplayObject> bowl;
    rt::Point oldPoint;
    rt::Point old_cover;
    rt::Point bowl_point;
    StageFollower follower_;
    lv::PendingSteps steps_;
};

}  // namespace juice
