/*
 * Checks the level-select screen from two sides: a thin subclass fed with hand-built art reaches
 * the numbering and layout errors, and the real kit::LevelsScene is used to follow frames, the tip
 * and selection. The fixture fills the shared GameConfigBase::LEVELS with nine entries before a
 * scene is built. Progress is then changed with complete(n), and refreshUI() is called before the
 * frames and the tip are read. Clicks go through the fixture's pointer, which needs the scene on
 * the stage.
 */
#include "src/game/t/LevelsScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "tests/src/game/t/ShellScene.h"

namespace {

using kit::GameBaseEvent;
using kit::LevelsSceneBase;

// A level-select screen over art made here.
class ArtLevelsScene : public LevelsSceneBase {
public:
    using LevelsSceneBase::LevelsSceneBase;
    // build() runs on an object already owned by a shared_ptr. An exception thrown in it passes
    // straight out of create(), which is what the error tests catch.
    static std::shared_ptr<ArtLevelsScene> create(std::shared_ptr<rt::MovieClip> art) {
        auto s = std::make_shared<ArtLevelsScene>(std::move(art));
        s->build();
        return s;
    }
};

// Level clips of the given names in the art itself and in its first page.
std::shared_ptr<rt::MovieClip> art(const std::vector<std::string>& inArt, const std::vector<std::string>& inPage) {
    // The page goes in before the level clips, so it is the art's first child. The names are used
    // as given, which lets a test pass gaps, duplicates and malformed numbers.
    auto a = shelltest::clip("art", 1, 1, 1);
    auto page = shelltest::clip("page_1", 1, 1, 1);
    a->addChild(page);
    for (const auto& n : inArt) a->addChild(shelltest::clip(n, 3));
    for (const auto& n : inPage) page->addChild(shelltest::clip(n, 3));
    return a;
}

class LevelsSceneTest : public shelltest::ShellScene {
protected:
    // LEVELS is assigned, not appended to, so entries from an earlier test do not pile up.
    // Hand-made art with three level clips still gives three levels against these nine entries, so
    // the art decides the count.
    void SetUp() override {
        ShellScene::SetUp();
        kit::GameConfigBase::LEVELS = {shelltest::level()};
        for (int i = 2; i <= 9; ++i) kit::GameConfigBase::LEVELS.push_back(shelltest::level(false));
    }
};

TEST_F(LevelsSceneTest, LevelNumbersWithAGapFailNamingTheLowestMissing) {
    struct Case {
        std::vector<std::string> inArt, inPage;
        int missing;  // 0: no error, three levels
    };
    // The underscore is optional and a leading zero is accepted: the last row yields 1, 2 and 3
    // because level_02 counts as 2, while level_0, levelx and level_2_b are passed over. In the
    // second row 1, 2 and 4 exist, so 3 is named.
    const Case table[] = {
        {{"level_1"}, {"level2", "level_3"}, 0},
        {{"level_1", "level2"}, {"level_4"}, 3},
        {{"level_2"}, {"level3"}, 1},
        {{"level_1", "level_0", "levelx", "level_2_b"}, {"level_02", "level_3"}, 0},
    };
    for (const auto& c : table) {
        if (c.missing == 0) {
            auto scene = ArtLevelsScene::create(art(c.inArt, c.inPage));
            ASSERT_EQ(scene->levels().size(), 3u);
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(scene->levels()[n - 1]->levelIndex(), n);
            continue;
        }
        try {
            ArtLevelsScene::create(art(c.inArt, c.inPage));
            // Reached when create() returns normally. It records a failure without throwing, so
            // the catch below cannot swallow it.
            ADD_FAILURE() << "no error for a missing level " << c.missing;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "关卡元素(level_" + std::to_string(c.missing) + ")设置错误!");
        }
    }
}

TEST_F(LevelsSceneTest, ALaterClipOfTheSameNumberWinsAndPagesStopAtTheFirstGap) {
    auto a = art({"level_1"}, {"level_1"});
    auto page3 = shelltest::clip("page_3", 1, 1, 1);
    page3->addChild(shelltest::clip("level_2", 3));
    a->addChild(page3);
    // Both clips are called level_1, so the one in the page is kept by pointer to tell later which
    // of them won.
    auto inPage = std::static_pointer_cast<rt::MovieClip>(
        std::static_pointer_cast<rt::MovieClip>(a->getChildByName("page_1"))->getChildByName("level_1"));
    auto scene = ArtLevelsScene::create(a);
    ASSERT_EQ(scene->levels().size(), 1u);
    EXPECT_EQ(scene->levels()[0]->ui(), inPage);
    // With no page_2 the search ends after page_1. The level_2 inside page_3 is therefore neither
    // counted nor reported as a problem.
    EXPECT_EQ(scene->pages().size(), 1u);
}

TEST_F(LevelsSceneTest, UnsupportedLayoutTypeFailsWithItsNumber) {
    // Set before create(), because the layout type is judged while the scene is being built.
    kit::GameConfigBase::LEVELS_LAYOUT_TYPE = 6;
    try {
        ArtLevelsScene::create(art({"level_1"}, {}));
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "该布局类型不支持:6");
    }
}

TEST_F(LevelsSceneTest, TipFollowsTheFirstUncompletedLevelAndSelectionReportsTheLevel) {
    auto scene = kit::LevelsScene::create("ios-link", "other-link");
    stage->addChild(scene);
    ASSERT_EQ(scene->levels().size(), 9u);
    // Frame 1 is open, 2 is locked and 3 is completed. At first level 1 is open and level 2
    // locked; once level 1 is completed they move to frames 3 and 1.
    scene->refreshUI();
    const auto& levels = scene->levels();
    EXPECT_EQ(levels[0]->ui()->currentFrame(), 1);
    EXPECT_EQ(levels[1]->ui()->currentFrame(), 2);

    complete(1);
    scene->refreshUI();
    EXPECT_EQ(levels[0]->ui()->currentFrame(), 3);
    EXPECT_EQ(levels[1]->ui()->currentFrame(), 1);
    auto page = levels[1]->ui()->parent();
    // The last child of a container is drawn on top, so the tip is looked for there, in the page
    // of the level it points at.
    auto tip = page->getChildAt(page->numChildren() - 1);
    EXPECT_NE(tip, levels[1]->ui()) << "the tip is on top";
    // The bounds are taken in the page's coordinates, the same space as the tip's x and y, so the
    // centres can be compared directly.
    auto r = levels[1]->ui()->getBounds(page.get());
    EXPECT_NEAR(tip->x(), r.x + r.width / 2, 1e-6);
    EXPECT_NEAR(tip->y(), r.y + r.height / 2, 1e-6);

    int selected = 0;
    scene->addEventListener(GameBaseEvent::LEVEL_SELECTED, [&](rt::Event&) { ++selected; });
    pointer.clickOn("level_2");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(scene->currentLevelIndex(), 2);
    EXPECT_EQ(tip->parent(), nullptr) << "a selection takes the tip away";
    // Ten is beyond the nine levels and leaves the index at 2. Three is accepted even though level
    // 2 has not been completed.
    scene->setCurrentLevelIndex(10);
    EXPECT_EQ(scene->currentLevelIndex(), 2);
    scene->setCurrentLevelIndex(3);
    EXPECT_EQ(scene->currentLevelIndex(), 3);
}

TEST_F(LevelsSceneTest, AllCompletedPlacesNoTip) {
    auto scene = kit::LevelsScene::create("ios-link", "other-link");
    auto page = scene->levels()[0]->ui()->parent();
    // Counted before the refresh, so a tip added to this page would show up as one more child.
    const int drawn = page->numChildren();
    for (int n = 1; n <= 9; ++n) complete(n);
    scene->refreshUI();
    EXPECT_EQ(page->numChildren(), drawn);
}

}  // namespace
