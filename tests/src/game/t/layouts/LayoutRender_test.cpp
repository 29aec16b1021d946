// Each layout as the player first sees it, drawn headless onto the stretched screen and left as a
// PNG beside the tests for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/app/HeadlessHarness.h"
#include "src/game/t/levelslayout/CardLayout.h"
#include "src/game/t/levelslayout/CardLayout4001.h"
#include "src/game/t/levelslayout/CardLayout4002.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/game/t/levelslayout/MultipleScenesLayout.h"
#include "src/game/t/levelslayout/SkyscraperLayout.h"
#include "tests/src/game/t/layouts/LayoutScene.h"

namespace {

using kit::LayoutTypes;

struct Shown {
    const char* name;
    const char* art;
    int type;
    std::function<std::shared_ptr<kit::ILayout>()> make;
};

class LayoutRender : public layouttest::LayoutScene, public ::testing::WithParamInterface<Shown> {};

TEST_P(LayoutRender, DrawsTheFirstLevelOnTheScreen) {
    const Shown& s = GetParam();
    show(s.art, s.type);
    auto layout = s.make();
    layout->layout(pages, levels);
    ASSERT_EQ(layout->type(), s.type);
    layout->refreshUI(levels[0]);  // as the screen does with the first uncompleted level
    advance(1500);
    rt::HeadlessHarness harness(stage, 1024, 600);
    std::filesystem::create_directories(TEST_OUT_DIR);
    harness.capture(std::string(TEST_OUT_DIR) + "/layouts-" + s.name + ".png");
    // The level button's shape covers its own centre (the cards' white disc lies off it).
    auto bounds = card(1)->getBounds(nullptr);
    rt::Point c{bounds.x + bounds.width * 0.25, bounds.y + bounds.height * 0.75};
    ASSERT_TRUE(c.x > 0 && c.x < 512 && c.y > 0 && c.y < 375) << "level 1 is on the stage";
    std::uint32_t pixel = harness.frame().getPixel32(static_cast<int>(c.x * 2), static_cast<int>(c.y * 1.6));
    EXPECT_TRUE(pixel == 0xffff9933u || pixel == 0xff3399eeu) << std::hex << pixel << ": level 1 is drawn, opaque";
}

template <class L>
std::shared_ptr<kit::ILayout> make() {
    return std::make_shared<L>();
}

INSTANTIATE_TEST_SUITE_P(
    Types, LayoutRender,
    ::testing::Values(Shown{"skyscraper", "Layouts_Skyscraper_C", LayoutTypes::SKYSCRAPER, make<kit::SkyscraperLayout>},
                      Shown{"scenes", "Layouts_Scenes_C", LayoutTypes::MULTIPLE_SCENE, make<kit::MultipleScenesLayout>},
                      Shown{"card", "Layouts_Cards_C", LayoutTypes::CARD, make<kit::CardLayout>},
                      Shown{"grid", "Layouts_Cards_C", LayoutTypes::CARD4001, make<kit::CardLayout4001>},
                      Shown{"single", "Layouts_Cards_C", LayoutTypes::CARD4002, make<kit::CardLayout4002>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
