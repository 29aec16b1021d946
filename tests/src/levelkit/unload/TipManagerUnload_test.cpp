// Alone in its program: the tip registry binds to the code domain that first uses it, here the
// stand-in level's, and stays cancelled for the rest of the process once that unloads.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "src/levelkit/TipManager.h"
#include "tests/support/DeviceScreen.h"

namespace {

std::shared_ptr<rt::Sprite> square() {
    auto sprite = rt::Sprite::create();
    sprite->graphics().beginFill(0x3366ff);
    sprite->graphics().drawRect(-10, -10, 20, 20);
    return sprite;
}

TEST(TipManagerUnload, LevelUnloadTakesItsPicturesOffTheStageAndDropsWaitingTips) {
    auto stage = rt::Stage::create(512, 375);
    testsupport::useScreen(stage, {});
    auto target = square();
    stage->addChild(target);
    auto shown = square(), fading = square(), waiting = square();
    {
        rt::Domain level("level");
        {
            rt::Domain::Scope scope(level);
            kit::TipManager::showTip("shown", target, shown);
            kit::TipManager::showTip("fading", target, fading);
            kit::TipManager::removeTip("fading");
            kit::TipManager::showTip("waiting", target, waiting, 0, false, 300);
        }
        rt::Scheduler::instance().advance(100);
        ASSERT_EQ(shown->parent(), stage);
        ASSERT_EQ(fading->parent(), stage);
        level.unload();
    }
    rt::Scheduler::instance().advance(1000);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(fading->parent(), nullptr);
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_EQ(stage->numChildren(), 1);
    kit::GameInfo_internal::reset();
}

}  // namespace
