#pragma once
// The chained-steps level: one scene clip, six step buttons armed one after the other. Each step
// has the player carry a tool that follows the finger, tap points, rub an area or drag the button
// itself onto a target, while the instruction clip shows a frame per step; then the baby is
// pressed, and the level completes when the baby's last animation has played.
//
//   order  button  task
//   1      Btn_0   the tool gensui_0 taps point_0 .. point_3, playing its animation at each
//   2      Btn_4   gensui_2 rubs tip_mc until progressBar is full, raising Xpoint
//   3      Btn_5   gensui_3 is brought onto Xpoint
//   4      Btn_1   gensui_1 rubs Tummy until showChild is at its last frame
//   5      Btn_2   the button itself is brought onto Tummy: the baby appears and plays
//   6      Btn_3   the button itself is brought onto the baby: it plays "s1", then waits for a press
#include <memory>
#include <string>

#include "levels/frame/LevelFrame.h"
#include "levels/frame/ScenePart.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"

namespace lv {

class QK004 : public LevelFrame {
public:
    static constexpr const char* SCENE = "QK_Animation_004";
    static constexpr int POINTS = 4;
    // Where a follower goes when its step is done: beyond the right edge of the stage.
    static constexpr double AWAY_X = 700;
    static constexpr double RUB_ALPHA_STEP = 0.01;
    // Frames of the baby clip at which the next step is armed.
    static constexpr int CHILD_READY_FRAME = 34;
    static constexpr int CHILD_CALM_FRAME = 58;

    QK004();
    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void initUI();
    void NextLevel(int k);
    void BtnDown(rt::MouseEvent& e);
    void startStep(const std::string& which);

    void Nextgensui();
    void PointClick(rt::MouseEvent& e);
    bool PointFrame();
    void tipMove(rt::MouseEvent& e);
    bool gensui3Move();
    void TummyMove(rt::MouseEvent& e);
    bool Btn2Move();
    bool ChildFrame();
    bool Btn3Move();
    bool AnimationFrame();
    void ChildMcDOWN(rt::MouseEvent& e);
    bool AnOverFrame();
    void addEnd();

    std::shared_ptr<rt::MovieClip> part(const std::string& name) const {
        return lv::part<rt::MovieClip>(*levelAnimation, name);
    }
    std::shared_ptr<rt::MovieClip> point() const { return part("point_" + std::to_string(currentNum)); }
    void follow(const std::string& name);
    void putAway(const std::string& name);
    void showList(int frame);
    void hide(const std::string& name);
    static bool atLastFrame(const rt::MovieClip& clip) { return clip.currentFrame() == clip.totalFrames(); }

    std::shared_ptr<rt::MovieClip> levelAnimation;
    int currentNum = 0;
    int BarNum = 0;
    std::shared_ptr<FrameCheck> pointCheck_;
};

}  // namespace lv
