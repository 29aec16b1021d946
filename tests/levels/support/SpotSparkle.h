#pragma once
// The sparkle that a cleaned spot gets: a clip on top of the stage, beside the level, that a
// child can see over the place where the dirt was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace leveltest {

// The topmost clip standing on the stage itself, or none.
inline std::shared_ptr<rt::MovieClip> sparkleOnStage(const rt::Stage& stage) {
    for (int i = stage.numChildren() - 1; i >= 0; --i)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(stage.getChildAt(i))) return clip;
    return nullptr;
}

// `dirt` is where the spot's dirt lay on the stage before it was cleaned.
inline void expectSparkleOver(const rt::Stage& stage, const rt::Rectangle& dirt) {
    auto sparkle = sparkleOnStage(stage);
    ASSERT_NE(sparkle, nullptr) << "no sparkle on the stage";
    rt::Rectangle seen = sparkle->getBounds(nullptr);
    EXPECT_GT(std::min(seen.width, seen.height), 0.5 * std::min(dirt.width, dirt.height))
        << "the sparkle is too small to be seen: " << seen.width << " x " << seen.height;
    EXPECT_NEAR(seen.x + seen.width / 2, dirt.x + dirt.width / 2, dirt.width / 2) << "not over the spot";
    EXPECT_NEAR(seen.y + seen.height / 2, dirt.y + dirt.height / 2, dirt.height / 2) << "not over the spot";
}

}  // namespace leveltest
