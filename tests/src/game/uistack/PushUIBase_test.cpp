/*
 * Checks which page holds a content object that several pages share: create() takes it over from
 * the page before, which still returns it from ui().
 */
#include "src/game/uistack/PushUIBase.h"

#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"

namespace {

using kit::PushUIBase;

TEST(PushUIBase, ContentMovesIntoTheNewestPage) {
    auto content = rt::Sprite::create();
    auto first = PushUIBase::create(content);
    auto second = PushUIBase::create(content);
    EXPECT_EQ(second->ui(), content);
    EXPECT_EQ(content->parent(), second);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(first->ui(), content) << "the old page still names what it showed";
}

TEST(PushUIBase, APageMadeWithoutTheFactoryTakesItsContentWhenAdded) {
    auto content = rt::Sprite::create();
    // Without the factory the content has no parent yet; adding the page to a container attaches
    // it.
    auto p = std::make_shared<PushUIBase>(content);
    EXPECT_EQ(content->parent(), nullptr);
    rt::Sprite::create()->addChild(p);
    EXPECT_EQ(content->parent(), p);
    EXPECT_EQ(PushUIBase::create()->numChildren(), 0);
}

}  // namespace
