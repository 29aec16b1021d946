/*
 * Tests the button of one level: which frame it shows and which taps it reports as a selection.
 * The level number comes from the end of the clip's name, and the state from the level table
 * together with the stored completion flags. Both are read when the button is made and the flags
 * again on refreshUI(), so a test sets them up before either step. Taps are given in stage
 * coordinates.
 */
#include "src/game/t/LevelItem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ShellScene.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/property/PropertyManager.h"

namespace {

using kit::GameConfigBase;
using kit::LevelItem;
using shelltest::clip;
using shelltest::level;

class LevelButton : public shelltest::ShellScene {
protected:
    // A button of level `n`, 200 x 200, on the stage at (50, 50), counting its selections.
    std::shared_ptr<LevelItem> button(int n, int frames = 3) {
        auto ui = clip("level_" + std::to_string(n), frames, 200, 200);
        ui->setX(50);
        ui->setY(50);
        stage->addChild(ui);
        auto item = std::make_shared<LevelItem>(ui);
        // The event does not bubble, so a listener has to sit on the item itself and not on a
        // parent of its clip.
        item->addEventListener(kit::GameBaseEvent::LEVEL_SELECTED, [this](rt::Event& e) {
            ++selections;
            EXPECT_FALSE(e.bubbles());
        });
        return item;
    }
    void tap(double pressX, double pressY, double releaseX, double releaseY) {
        pointer.press(pressX, pressY);
        pointer.release(releaseX, releaseY);
    }

    int selections = 0;
};

struct LockCase {
    const char* name;
    rt::Value entry;
    int levelNumber;
    bool predecessorCompleted;
    int frame;
};

TEST_F(LevelButton, AnEntryDisabledByFalseWaitsForTheLevelBefore) {
    const LockCase cases[] = {
        {"enabled false, before open", level(false), 2, false, LevelItem::LOCKED_FRAME},
        {"enabled false, before completed", level(false), 2, true, LevelItem::OPEN_FRAME},
        {"no enabled field", level(), 2, false, LevelItem::OPEN_FRAME},
        {"enabled 0 is not false", level(0), 2, false, LevelItem::OPEN_FRAME},
        {"enabled text is not false", level("false"), 2, false, LevelItem::OPEN_FRAME},
        {"level 1 is never locked", level(false), 1, false, LevelItem::OPEN_FRAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case completes level 1. If that flag stayed, the later cases could be open
        // for the wrong reason, and level 1 itself would count as completed.
        kit::IO::deleteData("level1_completed");
        // The same entry fills both places, so levels 1 and 2 are each judged by the entry under
        // test.
        GameConfigBase::LEVELS = {c.entry, c.entry};
        if (c.predecessorCompleted) complete(c.levelNumber - 1);
        EXPECT_EQ(button(c.levelNumber)->ui()->currentFrame(), c.frame);
    }
}

TEST_F(LevelButton, ACompletedLevelShowsItsThirdFrameWhereTheClipHasOne) {
    complete(1);
    complete(2);
    complete(3);
    EXPECT_EQ(button(1, 3)->ui()->currentFrame(), LevelItem::COMPLETED_FRAME);
    // A two-frame clip has no completed frame, so the button stays on the open one.
    EXPECT_EQ(button(2, 2)->ui()->currentFrame(), LevelItem::OPEN_FRAME);
    EXPECT_TRUE(button(3, 4)->completed());
}

TEST_F(LevelButton, RefreshFollowsTheStoredFlags) {
    // The fixture's table disables level 2 and level 1 is not completed yet, so the button starts
    // locked.
    auto second = button(2);
    EXPECT_EQ(second->ui()->currentFrame(), LevelItem::LOCKED_FRAME);
    complete(1);
    second->refreshUI();
    EXPECT_EQ(second->ui()->currentFrame(), LevelItem::OPEN_FRAME);
    complete(2);
    second->refreshUI();
    EXPECT_EQ(second->ui()->currentFrame(), LevelItem::COMPLETED_FRAME);
}

TEST_F(LevelButton, AOneFrameClipIsNeverMovedNorCheckedAgainstTheTable) {
    GameConfigBase::LEVELS.clear();
    auto item = button(7, 1);
    EXPECT_EQ(item->ui()->currentFrame(), 1);
    // levelIndex() is the number from the name, counted from one, not a position in the table.
    EXPECT_EQ(item->levelIndex(), 7);
}

// The fixture's table has three entries, so level 4 has none and making its button throws. Once
// level 4 is stored as completed, the same button can be made without an entry.
TEST_F(LevelButton, AnUncompletedLevelWithoutTableEntryIsRefused) {
    try {
        button(4);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "请配置第4关的数据(GameConfig.LEVELS)！");
    }
    complete(4);
    EXPECT_EQ(button(4)->ui()->currentFrame(), LevelItem::COMPLETED_FRAME);
}

TEST_F(LevelButton, ATapSelectsOnlyWhenThePointerStayedWithinTwentyUnits) {
    struct Case {
        double releaseX, releaseY;
        // The limit is a straight distance and excludes 20 itself: 12 across and 15 down make
        // about 19.2 and select, while 12 and 16 make exactly 20 and do not.
        int selections;
    } const cases[] = {{100, 100, 1}, {112, 115, 1}, {112, 116, 0}, {130, 100, 0}};
    auto item = button(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "release at " << c.releaseX << ", " << c.releaseY);
        selections = 0;
        tap(100, 100, c.releaseX, c.releaseY);
        EXPECT_EQ(selections, c.selections);
    }
}

TEST_F(LevelButton, TheDistanceIsMeasuredOnTheStageNotInsideTheScaledButton) {
    auto item = button(1);
    // Scaled down, 19 stage units are 38 inside the clip: they must still select.
    item->ui()->setScaleX(0.5);
    item->ui()->setScaleY(0.5);
    // 18 across and 6 down make about 18.97 on the stage. Both points still lie on the halved
    // button, which covers 50 to 150 each way.
    tap(52, 52, 70, 58);
    EXPECT_EQ(selections, 1);
}

TEST_F(LevelButton, AClickWithoutAPressOnTheButtonSelectsNothing) {
    auto item = button(1);
    // The press lands beside the button and only the release is on it.
    pointer.press(400, 300);
    pointer.move(100, 100);
    pointer.release(100, 100);
    EXPECT_EQ(selections, 0);
}

TEST_F(LevelButton, ALockedButtonIgnoresEveryTap) {
    auto item = button(2);
    tap(100, 100, 100, 100);
    EXPECT_EQ(selections, 0);
    // A press made while locked does not count once the level opens.
    pointer.press(100, 100);
    complete(1);
    item->refreshUI();
    pointer.release(100, 100);
    EXPECT_EQ(selections, 0);
}

TEST_F(LevelButton, ABadgeWithSizeGatesTheButtonUnderItsLevelId) {
    struct Case {
        double w, h;
        bool badge;
    } const cases[] = {{20, 20, true}, {0, 20, false}, {20, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "badge " << c.w << " x " << c.h);
        // All three cases use the same property name, so a badge left from the first would be
        // found in the other two.
        kit::PropertyManager::dispose();
        auto ui = clip("level3", 3);
        ui->addChild(clip(LevelItem::GET_FREE_BADGE, 1, c.w, c.h));
        LevelItem item(ui);
        EXPECT_EQ(item.canUnlockByVideo(), c.badge);
        // The name is built from the level number, not copied from the clip: level3 gives
        // level_3_getFree.
        EXPECT_EQ(kit::PropertyManager::getProperty("level_3_getFree") != nullptr, c.badge);
    }
}

TEST_F(LevelButton, ButtonsKeepTheirProportionsUnlessTheCentredLayoutCorrectsThePage) {
    auto fixed = button(1);
    // The screen stretches the stage by 2 across and 1.6 down, so the button needs unequal scales
    // of its own to look undistorted.
    EXPECT_NE(fixed->ui()->scaleX(), fixed->ui()->scaleY());
    // Set before the second button is made, which then keeps both scales at 1.
    GameConfigBase::LEVELS_LAYOUT_TYPE = kit::LayoutTypes::CENTER;
    auto centred = button(1);
    EXPECT_EQ(centred->ui()->scaleX(), 1);
    EXPECT_EQ(centred->ui()->scaleY(), 1);
}

TEST_F(LevelButton, TheNumberIsTheDigitsThatEndTheName) {
    struct Case {
        const char* name;
        int number;
    } const cases[] = {{"level_07", 7}, {"level3", 3}, {"level", 0}, {"lev2el", 0}};
    // Leading zeros are dropped, and digits followed by letters do not count, so lev2el gives 0
    // just like a name without digits.
    for (const auto& c : cases) EXPECT_EQ(LevelItem::numberAtEnd(c.name), c.number) << c.name;
}

}  // namespace
