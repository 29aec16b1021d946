#pragma once
// The toy-sorting level. Twelve toys stand about a playroom; a toy box and a tray slide in along
// the floor, and the player drags each toy that has a slot in the tray onto it. A full tray leaves
// with its box and the next one comes; after the last tray the level is finished.
#include <memory>

#include "levels/frame/LevelFrame.h"
#include "levels/qk002/MCBox.h"
#include "levels/qk002/MCTray.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace lv {

class QK002 : public LevelFrame {
public:
    static constexpr double BOX_IN_S = 1.5;
    static constexpr double TRAY_IN_S = 1;
    static constexpr double SNAP_S = 0.3;
    static constexpr double FADE_S = 0.3;
    static constexpr double LEAVE_S = 0.3;

    QK002();

    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void initUI();
    void listenToToys();
    void box_open();
    void addnext_tray();
    void addHand_Tip();
    void ToyDown(const std::shared_ptr<rt::Sprite>& toy);
    void ToyMoveHandler(rt::MouseEvent& e);
    void currentToyTween(const std::shared_ptr<rt::Sprite>& toy, const std::shared_ptr<rt::MovieClip>& slot);
    void trayComplete();
    void removeMctrayTween();
    void ToyUpHandler(rt::MouseEvent& e);
    void addEnd();
    void stopListeningToStage();
    std::shared_ptr<rt::MovieClip> slotOf(const std::string& toyName) const;

    std::shared_ptr<rt::MovieClip> actorMc;
    std::shared_ptr<MCTray> mctray;
    std::shared_ptr<MCBox> toyBox;
    // The toys are "d1" up to, not including, "d" + toyLen.
    int toyLen = 13;
    int currentNum = 1;
    std::shared_ptr<MCTray::SlotList> toyVector;
    std::shared_ptr<rt::Sprite> currentToy;
    std::shared_ptr<rt::MovieClip> hite_mc;
    rt::Point ToyPoint;
    bool clickHome = true;
    std::weak_ptr<rt::Stage> listenedStage_;
};

}  // namespace lv
