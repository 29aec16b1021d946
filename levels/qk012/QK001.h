#pragma once
// The endless juice bar. Customer after customer sits down and orders a fruit juice with milk,
// with or without ice; the player makes it by hand: the fruit from the tray into the juicer, the
// milk into the juicer, the switch, the jar over the serving bowl, the ice when it is wanted, and
// the bowl to the customer's mouth. The customer drinks and leaves and the next one comes. The
// level never ends by itself; Home is the only way out.
#include <memory>
#include <string>

#include "Bubble.h"
#include "MCBowl.h"
#include "MCJuicer.h"
#include "MCTool.h"
#include "MCTrayUI.h"
#include "StageFollower.h"
#include "levels/frame/LevelFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"

namespace juice {

class QK001 : public lv::LevelFrame {
public:
    static constexpr const char* LEVEL_ID = "QK001";
    static constexpr const char* SCENE = "QK_Animation_001";
    static constexpr const char* HAND = "QK001_handTip";
    static constexpr int CUSTOMERS = 3;
    static constexpr double WALK_S = 0.7;
    static constexpr double BUBBLE_S = 0.7;
    static constexpr double BUBBLE_GROWTH = 1.1;
    static constexpr double BOWL_IN_S = 0.8;
    static constexpr double BOWL_OUT_S = 0.6;
    static constexpr double REFUSED_WAIT_MS = 400;
    static constexpr double MILK_HOME_S = 0.4;
    static constexpr double ICE_HOME_S = 0.8;

    QK001();

    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void placeParts();
    void listenToParts();

    // The serving, step by step.
    void actorEnter();
    void stopActorTween();
    void setBubblePosition();
    void choose_Tray_Haneler(rt::Event& event);
    void juicer_Fruit(rt::Event& event);
    void show_Bowlhandler(rt::Event& event);
    void Bowl_show_fruit(rt::Event& event);
    void add_ice_hanele(rt::Event& event);
    void iceStepDone();
    void start_eat_hanele(rt::Event& event);
    void eat_end_hanele(rt::Event& event);
    void remove_current_Game();
    void nextGame();

    // The milk.
    void downMilk(rt::MouseEvent& event);
    void milkMoveHandler(rt::Event& event);
    void milkUpHandler(rt::Event& event);
    void pourMilk();
    void milkReturn();
    void stopMilkTween();

    // The ice bowl.
    void downIceBowl(rt::MouseEvent& event);
    void iceBowlMoveHandler(rt::Event& event);
    void iceBowlUpHandler(rt::Event& event);
    void pourIce();
    void iceBowlReturn();
    void stopiceBowlTween();

    void followMilk(bool on);
    void followIceBowl(bool on);
    void refuse(const std::shared_ptr<rt::MovieClip>& item, void (QK001::*back)());
    void pour(rt::MovieClip& item, void (QK001::*back)());
    void addHandTip(const rt::DisplayObject& from, const rt::DisplayObject& to);
    void setActorPhiz(const std::string& label);
    void flash(const std::shared_ptr<rt::InteractiveObject>& object);
    std::shared_ptr<rt::DisplayObject> mouth() const;

    std::shared_ptr<rt::MovieClip> levelAnimation;
    std::shared_ptr<MCTrayUI> toolMc;
    std::shared_ptr<MCTool> mcFruit;
    std::shared_ptr<MCJuicer> juicer;
    std::shared_ptr<MCBowl> bowl;
    std::shared_ptr<Bubble> bubble;
    std::shared_ptr<rt::Sprite> actorMc;
    std::shared_ptr<rt::DisplayObject> table;
    std::shared_ptr<rt::DisplayObject> chair;
    std::shared_ptr<rt::MovieClip> milk;
    std::shared_ptr<rt::MovieClip> iceBowl;
    rt::Point milkOldP;
    rt::Point iceBowlOldP;
    bool milkMove = false;
    bool iceBowlMove = false;
    bool milkHistJuicer = false;
    bool iceBowlHistJuicer = false;
    bool isCrash = false;
    bool canAddMilk = false;
    bool canAddIce = false;
    StageFollower milkFollower_;
    StageFollower iceFollower_;
};

}  // namespace juice
