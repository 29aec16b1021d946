/*
 * Checks that an object with this property is hidden between the start and end events of a stage
 * snapshot and gets its former visibility back. Most tests fire the two events on the global
 * dispatcher themselves and read the visibility in between; the last one takes a real snapshot and
 * compares pixels.
 */
#include "src/property/effect/ExcludeSnapshotProperty.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "src/GlobalEventDispacher.h"
#include "src/layout/GameInfo_internal.h"
#include "src/utils/GameUtils.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using kit::ExcludeSnapshotProperty;
using kit::GlobalEventDispacher;
using kit::PropertyManager;

// The bool is the object's visibility before the snapshot; the TEST_F tests do not read it.
class ExcludeSnapshot : public propertytest::PropertyScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PropertyScene::SetUp();
        stage->addChild(art);
    }
    // Whether the object was visible while the snapshot drew.
    bool snapshot() {
        auto& global = GlobalEventDispacher::instance();
        global.dispatchEvent(rt::Event(GlobalEventDispacher::START_STAGE_SNAPSHOT));
        bool shown = art->visible();
        global.dispatchEvent(rt::Event(GlobalEventDispacher::END_STAGE_SNAPSHOT));
        return shown;
    }
    std::shared_ptr<rt::Sprite> art = propertytest::box("art", 100, 100, 40, 40);
};

TEST_P(ExcludeSnapshot, HiddenOnlyWhileDrawnThenAsBefore) {
    art->setVisible(GetParam());
    PropertyManager::addProperty(art, std::make_shared<ExcludeSnapshotProperty>());
    EXPECT_FALSE(snapshot());
    // An object that was hidden before must stay hidden, so the end event has to restore the old
    // value and not just show the object.
    EXPECT_EQ(art->visible(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Visibility, ExcludeSnapshot, ::testing::Bool());

TEST_F(ExcludeSnapshot, EndsForGoodWhenTheObjectLeavesTheStage) {
    auto holder = rt::Sprite::create();
    stage->addChild(holder);
    holder->addChild(art);
    PropertyManager::addProperty(art, std::make_shared<ExcludeSnapshotProperty>(), "x");
    stage->removeChild(holder);  // an ancestor leaving takes the object off the stage too
    // Leaving the stage removes the property from the manager, so putting the holder back does not
    // revive it and the object stays visible during the snapshot.
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
    stage->addChild(holder);
    EXPECT_TRUE(snapshot());
}

TEST_F(ExcludeSnapshot, RemovedPropertyHidesNothing) {
    PropertyManager::addProperty(art, std::make_shared<ExcludeSnapshotProperty>(), "x");
    PropertyManager::removeProperty("x");
    EXPECT_TRUE(snapshot());
}

TEST_F(ExcludeSnapshot, ARealSnapshotLeavesTheObjectOutAndItStaysOnScreen) {
    // A screen the size of the design stage, so picture pixels match stage coordinates.
    useScreen(512, 375);
    auto shown = propertytest::box("shown", 200, 100, 40, 40);
    stage->addChild(shown);
    PropertyManager::addProperty(art, std::make_shared<ExcludeSnapshotProperty>());
    auto picture = kit::GameUtils::getStageSnapshot()->bitmapData();
    // (120, 120) and (220, 120) are the middles of the two boxes and (10, 10) is bare background,
    // so no colour has to be known.
    EXPECT_EQ(picture->getPixel32(120, 120), picture->getPixel32(10, 10)) << "the excluded object is drawn";
    EXPECT_NE(picture->getPixel32(220, 120), picture->getPixel32(10, 10)) << "the other object is missing";
    EXPECT_TRUE(art->visible());
    kit::GameInfo_internal::reset();
}

}  // namespace
