/*
 * Plays a level of six steps, each begun with a button that puts a tool on the pointer and carried
 * on by taps on, or moves over, a target. A hint clip moves to a new frame as steps begin and end,
 * and the tests read progress from it. The step helpers have to be called in the order of the full
 * playthrough, because a button tapped out of turn starts nothing. The other tests restart a
 * tool's animation or leave through Home partway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/input/Drag.h"
#include "tests/levels/support/LevelScene.h"

namespace {

using Events = std::vector<std::string>;

class QK004Play : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_004", "level4");
    }

    std::shared_ptr<rt::MovieClip> clip(const std::string& name) const { return findAs<rt::MovieClip>(name); }
    bool shown(const std::string& name) const { return find(name)->visible(); }
    int frameOf(const std::string& name) const { return clip(name)->currentFrame(); }
    // Null while no tool is on the pointer.
    static std::shared_ptr<rt::Sprite> dragged() { return rt::Drag::instance().target(); }

    // Moves without pressing: a tool taken up with a tap follows the pointer with the finger
    // lifted.
    void moveTo(const std::string& name) {
        rt::Point p = centreOf(*find(name));
        pointer().move(p.x, p.y);
        frames(1);
    }
    // `moves` pointer moves about the middle of the object, a frame apart.
    void rub(const std::string& name, int moves) {
        // The offsets change on each move, (-4,-1), (4,0), (-4,1), (4,-1) and so on, so the
        // pointer never stands still and stays close to the middle.
        rt::Point p = centreOf(*find(name));
        for (int i = 0; i < moves; ++i) {
            pointer().move(p.x + (i % 2 ? 4 : -4), p.y + (i % 3) - 1);
            frames(1);
        }
    }
    int voices() const { return plays("QK004_enter_guo_fx") + plays("QK004_sound_drink_fx"); }

    // The fifteen frames after each tap let the tool's animation end; the next point shows after
    // that.
    void tapThePoints() {
        tap("Btn_0");
        for (int k = 0; k < 4; ++k) {
            tap("point_" + std::to_string(k));
            frames(15);
        }
    }
    void rubTheArm() {
        tap("Btn_4");
        // Each move over the area adds one frame to the bar, so its frame count is the number of
        // moves the step needs.
        rub("tip_mc", clip("progressBar")->totalFrames());
    }
    void measureTheSpot() {
        tap("Btn_5");
        moveTo("Xpoint");
    }
    void rubTheTummy() {
        tap("Btn_1");
        rub("Tummy", clip("showChild")->totalFrames());
    }
    void feedTheBaby() {
        tap("Btn_2");
        moveTo("Tummy");
        // Lets ChildMc play past frame 33, after which the hint for the next step appears.
        frames(40);
    }
    void calmTheBaby() {
        tap("Btn_3");
        moveTo("ChildMc");
        // Waits until the pointer sign shows; the baby can then be tapped to end the level.
        frames(25);
    }
};

TEST_F(QK004Play, SetUpShowsTheFirstHintAndHidesWhatComesLater) {
    EXPECT_TRUE(shown("list_mc"));
    EXPECT_EQ(frameOf("list_mc"), 1);
    for (const char* name : {"point_0", "point_3", "showChild", "ChildMc", "progressBar", "tip_mc", "Pointer"})
        EXPECT_FALSE(shown(name)) << name;
    // Xpoint is hidden by its alpha and not by its visibility, because rubbing makes it appear
    // little by little.
    EXPECT_DOUBLE_EQ(find("Xpoint")->alpha(), 0);
    // A dragged tool lies under the finger, so it must not take the taps meant for the points
    // below.
    for (const char* name : {"gensui_0", "list_mc"}) EXPECT_FALSE(clip(name)->mouseEnabled()) << name;
    // Right above the scene, the last of the level.
    EXPECT_EQ(level()->numChildren(), 2);
    expectAppWallAt(1, "HomeBtn");
    render("levels_qk004_start");
}

TEST_F(QK004Play, PlaysTheSixStepsInOrderToTheBabysLastAnimation) {
    // Out of turn, a button starts nothing.
    tap("Btn_1");
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_FALSE(shown("showChild"));

    tap("Btn_0");
    EXPECT_EQ(dragged(), find("gensui_0"));
    EXPECT_FALSE(shown("list_mc"));
    // Lifting the finger keeps the tool on it.
    pointer().move(100, 100);
    EXPECT_DOUBLE_EQ(find("gensui_0")->x(), 100);
    for (int k = 0; k < 4; ++k) {
        std::string point = "point_" + std::to_string(k);
        EXPECT_TRUE(shown(point));
        tap(point);
        // The tap puts the tool down while its animation plays over the point.
        EXPECT_EQ(dragged(), nullptr);
        frames(15);
        EXPECT_FALSE(shown(point));
    }
    EXPECT_FALSE(shown("gensui_0"));
    // After the fourth point the tool is not just hidden but also parked at x 700.
    EXPECT_DOUBLE_EQ(find("gensui_0")->x(), 700);
    EXPECT_EQ(frameOf("list_mc"), 2);
    EXPECT_EQ(voices(), 1);

    tap("Btn_4");
    EXPECT_EQ(dragged(), find("gensui_2"));
    EXPECT_EQ(frameOf("list_mc"), 3);
    // Moves beside the area add nothing; each move over it adds one frame.
    pointer().move(300, 340);
    EXPECT_DOUBLE_EQ(find("Xpoint")->alpha(), 0);
    int rubs = clip("progressBar")->totalFrames();
    // After n moves the bar stands on frame n, so one move short of the total the step is still
    // open.
    rub("tip_mc", rubs - 1);
    EXPECT_EQ(frameOf("progressBar"), rubs - 1);
    EXPECT_TRUE(shown("tip_mc"));
    rub("tip_mc", 1);
    // Each move adds 0.01: a bar of 30 frames, for example, would leave the alpha at 0.3.
    EXPECT_NEAR(find("Xpoint")->alpha(), 0.01 * rubs, 1e-9);
    EXPECT_FALSE(shown("tip_mc"));
    EXPECT_FALSE(shown("progressBar"));
    EXPECT_EQ(frameOf("list_mc"), 4);
    EXPECT_EQ(voices(), 2);

    measureTheSpot();
    EXPECT_EQ(frameOf("Btn_5"), 2);
    EXPECT_FALSE(clip("Btn_5")->mouseEnabled());
    // The hint goes from 4 to 6 over the tap on the button and the measuring move.
    EXPECT_EQ(frameOf("list_mc"), 6);
    EXPECT_FALSE(shown("gensui_3"));
    EXPECT_EQ(voices(), 3);

    tap("Btn_1");
    EXPECT_TRUE(shown("showChild"));
    rub("Tummy", 10);
    EXPECT_EQ(frameOf("showChild"), 10);
    EXPECT_FALSE(shown("list_mc"));
    render("levels_qk004_rubbing");
    // The ten moves made above count, so the rest completes the clip exactly.
    rub("Tummy", clip("showChild")->totalFrames() - 10);
    EXPECT_FALSE(shown("showChild"));
    EXPECT_TRUE(shown("list_mc"));
    EXPECT_EQ(frameOf("list_mc"), 8);
    EXPECT_EQ(voices(), 4);

    tap("Btn_2");
    EXPECT_EQ(frameOf("list_mc"), 9);
    moveTo("Tummy");
    EXPECT_FALSE(shown("Btn_2"));
    EXPECT_TRUE(shown("ChildMc"));
    EXPECT_EQ(plays("QK004_Kule"), 1);
    EXPECT_FALSE(shown("list_mc"));
    while (frameOf("ChildMc") < 33) frames(1);
    // The hint stays away while the baby is being fed and returns within two frames of frame 33.
    EXPECT_FALSE(shown("list_mc"));
    frames(2);
    EXPECT_TRUE(shown("list_mc"));
    EXPECT_EQ(frameOf("list_mc"), 10);
    EXPECT_EQ(voices(), 5);
    render("levels_qk004_fed");

    tap("Btn_3");
    EXPECT_EQ(frameOf("list_mc"), 11);
    moveTo("ChildMc");
    EXPECT_FALSE(shown("Btn_3"));
    // Calming plays another stretch of the same clip, from frame 40 on and short of 58 at this
    // point.
    EXPECT_GE(frameOf("ChildMc"), 40);
    EXPECT_LT(frameOf("ChildMc"), 58);
    EXPECT_FALSE(shown("Pointer"));
    frames(25);
    EXPECT_TRUE(shown("Pointer"));
    EXPECT_TRUE(shown("list_mc"));
    render("levels_qk004_calm");

    tap("ChildMc");
    EXPECT_FALSE(shown("Pointer"));
    EXPECT_FALSE(shown("list_mc"));
    // Brackets the last animation: not over after 15 frames, reported by 25.
    frames(15);
    EXPECT_EQ(reported(), Events{});
    frames(10);
    EXPECT_EQ(reported(), Events{"ge_levelComplete"});
    // One voice cue for each of the six steps, the last arriving with the baby's final animation.
    EXPECT_EQ(voices(), 6);
    render("levels_qk004_end");
}

TEST_F(QK004Play, ASecondTapOnAPointWhileTheToolPlaysStartsItsAnimationAgain) {
    tap("Btn_0");
    tap("point_0");
    // Six frames in, the animation is still running when the point is tapped again.
    frames(6);
    tap("point_0");
    EXPECT_EQ(frameOf("gensui_0"), 2);
    // Fifteen frames after the first tap the original run would be over; the restarted one needs
    // up to three more.
    frames(9);
    EXPECT_TRUE(shown("point_0")) << "the point waits for the restarted animation";
    EXPECT_FALSE(shown("point_1"));
    frames(3);
    EXPECT_FALSE(shown("point_0"));
    EXPECT_TRUE(shown("point_1"));
    // With the next point shown, the tool is back on the pointer.
    EXPECT_EQ(dragged(), find("gensui_0"));
}

TEST_F(QK004Play, HomeDuringTheBabysLastAnimationQuitsOnceAndNeverCompletes) {
    tapThePoints();
    rubTheArm();
    measureTheSpot();
    rubTheTummy();
    feedTheBaby();
    calmTheBaby();
    tap("ChildMc");
    frames(5);
    tap("HomeBtn");
    tap("HomeBtn");
    // The last animation would complete the level within 25 frames, so 60 leave ample room for a
    // stray completion.
    frames(60);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

TEST_F(QK004Play, HomeInTheMiddleOfARubStopsTheStep) {
    tapThePoints();
    tap("Btn_4");
    rub("tip_mc", 5);
    tap("HomeBtn");
    // Enough moves to carry the bar well past frame 5 if the step were still listening.
    rub("tip_mc", 40);
    EXPECT_EQ(frameOf("progressBar"), 5);
    EXPECT_EQ(reported(), Events{"ge_levelQuit"});
}

}  // namespace
