#pragma once
// A stage of 512 x 375 design units on a 1024 x 750 screen, a root container on it, a stack over
// the root, and pages whose content is a full-size rectangle of one colour.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "src/game/uistack/PushUIBySliding.h"
#include "src/game/uistack/UIStackBase.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"

class SlideFixture : public ::testing::Test {
protected:
    static constexpr double W = 512;
    static constexpr double H = 375;
    static constexpr int SCREEN_W = 1024;
    static constexpr int SCREEN_H = 750;

    void SetUp() override {
        kit::GameInfo_internal::reset();
        kit::DeviceFacts facts;
        facts.osString = "Android";
        facts.dpi = 240;
        facts.fullScreenWidth = SCREEN_W;
        facts.fullScreenHeight = SCREEN_H;
        kit::GameInfo::init(stage, int(W), int(H), false, facts);
        stage->addChild(root);
    }
    void TearDown() override { kit::GameInfo_internal::reset(); }

    static std::shared_ptr<rt::Sprite> block(std::uint32_t color) {
        auto s = rt::Sprite::create();
        s->graphics().beginFill(color);
        s->graphics().drawRect(0, 0, W, H);
        s->graphics().endFill();
        return s;
    }
    static std::shared_ptr<kit::PushUIBySliding> page(std::uint32_t color, bool uiToBitmap = true) {
        return kit::PushUIBySliding::create(block(color), uiToBitmap);
    }
    // The snapshot a page shows now: its topmost child when that is a bitmap.
    static std::shared_ptr<rt::Bitmap> snapshotOf(const kit::PushUIBase& p) {
        if (p.numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<rt::Bitmap>(p.getChildAt(p.numChildren() - 1));
    }
    static bool showsLive(const kit::PushUIBase& p) { return !snapshotOf(p) && p.ui()->visible(); }
    static bool inRoot(const std::shared_ptr<kit::PushUIBase>& p, const std::shared_ptr<rt::Sprite>& r) {
        return p->parent() == r;
    }

    // A slide takes 0.4 s: 24 frames at 60 frames a second.
    static void frames(int n) { rt::Scheduler::instance().advanceFrames(n); }
    static void midSlide() { frames(8); }
    static void finishSlides() { frames(30); }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(W, H);
    std::shared_ptr<rt::Sprite> root = rt::Sprite::create();
    std::shared_ptr<kit::UIStackBase> stack = std::make_shared<kit::UIStackBase>(root);
};
