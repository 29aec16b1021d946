/*
 * Checks the helpers that turn a container's children into a care level's tools and dirt spots by
 * their names, and the lookup of a scene's parts. A test builds a group of clips whose names are
 * the real input, hands it to the helpers together with its own empty cure module, and reads the
 * items back by name. Where the links between tools and spots matter, the spots are added before
 * the tools.
 */
#include "levels/care/CareParts.h"
#include "levels/frame/ScenePart.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "src/modules/cure/ToolItemStatus.h"
#include "tests/src/property/PropertyScene.h"

namespace {

using propertytest::box;
using propertytest::clip;

class CareParts : public propertytest::PropertyScene {
protected:
    // A container on the stage holding timeline clips of these names.
    std::shared_ptr<rt::Sprite> group(const std::vector<std::string>& names) {
        auto g = rt::Sprite::create();
        double x = 0;
        // x is raised before it is used, so three names get 30, 60 and 90. The children keep the
        // order of the names, which the tests of child order build on.
        for (const auto& name : names) g->addChild(clip(name, 4, x += 30, 100, 20, 20));
        stage->addChild(g);
        return g;
    }
    // The tool must have been added: the lookup gives null for an unknown name, and the result is
    // used unchecked.
    std::vector<std::string> targetsOf(const std::string& tool) const {
        std::vector<std::string> names;
        for (const auto& spot : *cure->getToolItemByName(tool)->targetCureItems()) names.push_back(spot->ui()->name());
        return names;
    }

    std::shared_ptr<kit::CureModule> cure = std::make_shared<kit::CureModule>();
};

TEST_F(CareParts, ToolsAreTheSixPlainToolNamesOnly) {
    struct Case {
        const char* name;
        int number;
    };
    // Zero stands for "not a tool". The name must match whole: a suffix, a capital, a missing
    // digit or a second digit as in "tool_10" all give zero.
    for (Case c : {Case{"tool_1", 1}, {"tool_6", 6}, {"tool_1$1", 0}, {"tool_7", 0}, {"Tool_3", 0}, {"TOOL_2", 0},
                   {"tool_", 0}, {"tool_10", 0}, {"hit_mc", 0}, {"", 0}})
        EXPECT_EQ(lv::toolNumber(c.name), c.number) << c.name;
    // The prefix counts in any letter case and needs nothing after it, but the underscore belongs
    // to it and it must come first.
    for (const char* spot : {"dirty_1_1", "Dirty_2_1$1", "DIRTY_"}) EXPECT_TRUE(lv::isSpotName(spot)) << spot;
    for (const char* other : {"dirty", "xdirty_1_1", "spot_1", ""}) EXPECT_FALSE(lv::isSpotName(other)) << other;
}

TEST_F(CareParts, OnlyToolNamedClipsBecomeToolsWithTheFlagsThatHideAndRetireThem) {
    lv::addTools(*cure, *group({"tool_1", "tool_2$1", "tool_7", "Tool_3", "tool_6", "panel_bg"}), false);
    for (const char* key : {"tool_1", "tool_6"}) {
        ASSERT_NE(cure->getToolItemByName(key), nullptr) << key;
        EXPECT_EQ(cure->getToolItemByName(key)->propertyValue(), 40) << key;
        EXPECT_EQ(cure->getToolItemByName(key)->status(), kit::ToolItemStatus::NORMAL) << key;
    }
    // "tool_2" and "tool_3" are asked for as well, to show that "tool_2$1" and "Tool_3" were not
    // taken in under a trimmed or lower-cased key.
    for (const char* key : {"tool_2", "tool_7", "Tool_3", "tool_3"}) EXPECT_EQ(cure->getToolItemByName(key), nullptr) << key;
}

TEST_F(CareParts, SpotsAreBoundInChildOrderWhateverTheLetterCaseOfTheirPrefix) {
    lv::addSpots(*cure, *group({"dirty_1_2$1", "hit_area", "Dirty_1_1", "dirty_1_3", "dirty_2_1$1"}));
    lv::addTools(*cure, *group({"tool_1", "tool_2"}), false);
    EXPECT_EQ(targetsOf("tool_1"), (std::vector<std::string>{"dirty_1_2$1", "dirty_1_3"}));
    EXPECT_EQ(targetsOf("tool_2"), (std::vector<std::string>{"dirty_2_1$1"}));
    // The capitalised spot is in the module, yet the list of tool_1 above does not hold it: the
    // prefix's case is ignored when a spot is added, but not when it is matched to a tool.
    EXPECT_NE(cure->getCureItemByName("Dirty_1_1"), nullptr);
    EXPECT_EQ(cure->getCureItemByName("hit_area"), nullptr);
}

TEST_F(CareParts, ChainedToolsWaitForTheOneNumberedBefore) {
    lv::addSpots(*cure, *group({"dirty_1_1", "dirty_2_1", "dirty_3_1"}));
    // The third tool is the first child, so the chain must follow the numbers and not the child
    // order. Each tool depends on its direct forerunner alone, hence the single entry for tool_3.
    lv::addTools(*cure, *group({"tool_3", "tool_1", "tool_2"}), true);
    EXPECT_EQ(cure->getToolItemByName("tool_1")->status(), kit::ToolItemStatus::NORMAL);
    EXPECT_EQ(cure->getToolItemByName("tool_2")->status(), kit::ToolItemStatus::UNAVAILABLE);
    EXPECT_EQ(cure->getToolItemByName("tool_3")->status(), kit::ToolItemStatus::UNAVAILABLE);
    ASSERT_EQ(cure->getToolItemByName("tool_3")->dependToolItems().size(), 1u);
    EXPECT_EQ(cure->getToolItemByName("tool_3")->dependToolItems()[0], cure->getToolItemByName("tool_2"));
}

TEST_F(CareParts, ArtThatIsNoClipIsRefusedByName) {
    auto spots = rt::Sprite::create();
    spots->addChild(box("dirty_1_1", 0, 0, 20, 20));
    try {
        lv::addSpots(*cure, *spots);
        FAIL() << "a spot that cannot play was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "the spot 'dirty_1_1' is not a timeline clip");
    }
}

TEST_F(CareParts, AScenePartIsFoundByNameOrNamedAsMissing) {
    auto scene = group({"dirtys", "tool_1"});
    scene->setName("QK_scene");
    EXPECT_EQ(lv::part<rt::MovieClip>(*scene, "dirtys"), scene->getChildByName("dirtys"));
    try {
        lv::part(*scene, "dirtys1");
        // Unlike FAIL, this does not leave the test, so the check of the wrong type below still
        // runs.
        ADD_FAILURE() << "a missing part was found";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "'QK_scene' has no part 'dirtys1' of the type the level needs");
    }
    EXPECT_THROW(lv::part<rt::Shape>(*scene, "tool_1"), std::logic_error) << "a clip is no plain shape";
}

}  // namespace
