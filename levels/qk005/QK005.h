#pragma once
// The baby-stations level. The baby is dragged to the first station, whose animation gives the
// first result card; the card is carried onto the record. Then the baby goes to the second
// station, the tool is dragged there, and two hand animations, each started by pressing its
// marker, give the second and third cards, carried onto the record as well. 1500 ms after the
// third card the level is finished. Each step arms the next; nothing can be done out of order.
//
// Hint bubble "list_mc" frames: 1 baby let go short of station 1, 2 baby picked up, 3/9/11 card
// 1/2/3 at the resting place, 4/10/12 card picked up, 5 card 1 on the record, 6 baby picked up
// for station 2, 7 baby at station 2, 8 tool picked up.
#include <memory>
#include <string>

#include "levels/frame/LevelFrame.h"
#include "levels/frame/ScenePart.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace lv {

class QK005 : public LevelFrame {
public:
    static constexpr const char* SCENE = "QK_Animation_005";
    static constexpr double BABY_RETURN_S = 0.2;
    static constexpr double CARD_IN_S = 0.5;
    static constexpr double TOOL_RETURN_S = 0.5;
    static constexpr double END_DELAY_MS = 1500;
    // Where the second marker goes once pressed: beyond the right edge of the stage.
    static constexpr double AWAY_X = 700;

    QK005();

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void onBabyDown(rt::MouseEvent& e);
    void onBabyUp(rt::MouseEvent& e);
    void listenToBaby();
    bool atStationOne();
    bool firstStationDone();
    bool atStationTwo();
    void onToolDown(rt::MouseEvent& e);
    bool toolAtStationTwo();
    void onFirstMarkerDown(rt::MouseEvent& e);
    bool firstHandDone();
    void onSecondMarkerDown(rt::MouseEvent& e);
    bool secondHandDone();

    // Result cards, 0 to 2 ("Btn_0" .. "Btn_2").
    void bringCardIn(int card, rt::Point from);
    void onCardDown(rt::MouseEvent& e);
    bool cardOnRecord(int card);
    void afterDelivery(int card);

    std::shared_ptr<rt::MovieClip> part(const std::string& name) const {
        return lv::part<rt::MovieClip>(*levelAnimation, name);
    }
    std::shared_ptr<rt::MovieClip> card(int k) const { return part("Btn_" + std::to_string(k)); }
    std::shared_ptr<rt::MovieClip> baby() const { return part("ChildMc"); }
    rt::Point centreOf(const std::string& name) const;
    void showList(int frame);
    void hideList();
    void startHand(const std::string& marker, const std::string& hand, bool (QK005::*done)());

    std::shared_ptr<rt::MovieClip> levelAnimation;
    bool firstCardDelivered_ = false;
    rt::Point babyStart_;
    rt::Point toolStart_;
    std::shared_ptr<rt::Tween> babyReturn_;
};

}  // namespace lv
