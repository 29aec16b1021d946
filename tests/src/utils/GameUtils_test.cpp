/*
 * Checks a set of static helpers: formatting of times, a picture of the stage, saving pictures to
 * the photo album, taking display trees apart, two remembered numbers, and looking up art classes
 * by name. A snapshot needs a measured screen and is framed by a start and an end notice on the
 * global dispatcher, so objects can hide for it. Several helpers use state shared by the whole
 * process, such as GameInfo, the dispatcher and the system services, so tests that change it
 * mostly put it back.
 */
#include "src/utils/GameUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/content/ContentError.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/content/TestArt.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/system/SystemServices.h"
#include "src/GlobalEventDispacher.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/support/DeviceScreen.h"

namespace {

using kit::GameUtils;

// The unit is chosen from the exact time before rounding: 59999 is below a minute and rounds up to
// 60s, while 60000 gives 1m. 125000 ms are 2.08 minutes and become 3m. There is no unit above
// minutes, and a negative time is refused.
TEST(GameUtilsTrackTime, SecondsBelowAMinuteThenMinutesBothRoundedUp) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    for (const Case& c : {Case{0, "0s"}, Case{1, "1s"}, Case{1000, "1s"}, Case{1001, "2s"}, Case{45000, "45s"},
                          Case{59999, "60s"}, Case{60000, "1m"}, Case{60001, "2m"}, Case{125000, "3m"},
                          Case{3600000, "60m"}}) {
        EXPECT_EQ(GameUtils::formatTrackTime(c.ms), c.text) << c.ms << " ms";
    }
    EXPECT_THROW(GameUtils::formatTrackTime(-1), std::invalid_argument);
}

// A 512 x 375 stage shown on a 1024 x 750 screen, with a red left half.
class StageSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useScreen(stage, {.width = 1024, .height = 750});
        auto half = rt::Sprite::create();
        half->graphics().beginFill(0xFF0000);
        half->graphics().drawRect(0, 0, 256, 375);
        stage->addChild(half);
    }
    void TearDown() override { kit::GameInfo_internal::reset(); }

    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
};

TEST_F(StageSnapshotTest, ThePictureHasTheScreensResolutionAndIsTransparentWhereNothingIsDrawn) {
    auto picture = GameUtils::getStageSnapshot();
    auto data = picture->bitmapData();
    EXPECT_EQ(data->width(), 1024);
    EXPECT_EQ(data->height(), 750);
    // Two pixels stand for one design unit, so this is (250, 350), inside the red half that ends
    // at 256. Without the stretch, row 700 would lie below the 375-high stage.
    EXPECT_EQ(data->getPixel32(500, 700), 0xFFFF0000u) << "the design stage is stretched to the screen";
    // Column 530 is unit 265, just right of the red half. The top byte of the pixel is its alpha.
    EXPECT_EQ(data->getPixel32(530, 10) >> 24, 0u);
}

// What the exclude-from-snapshot property does: hide on the start notice, restore on the end one.
TEST_F(StageSnapshotTest, ObjectsHiddenAroundTheSnapshotAreMissingAndComeBackAsTheyWere) {
    auto badge = rt::Sprite::create();
    badge->graphics().beginFill(0x00FF00);
    badge->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(badge);
    struct Case {
        bool visibleBefore;
    };
    // The hidden case shows that the end notice restores the earlier state rather than simply
    // making the badge visible.
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.visibleBefore ? "visible" : "hidden");
        badge->setVisible(c.visibleBefore);
        bool earlier = false;
        std::vector<std::string> order;
        auto& events = kit::GlobalEventDispacher::instance();
        auto start = events.addEventListener("startStageSnapshot", [&](rt::Event&) {
            order.push_back("start");
            earlier = badge->visible();
            badge->setVisible(false);
        });
        auto end = events.addEventListener("endStageSnapshot", [&](rt::Event&) {
            order.push_back("end");
            badge->setVisible(earlier);
        });
        auto picture = GameUtils::getStageSnapshot();
        // The dispatcher is shared and outlives this test, while the listeners refer to its local
        // variables, so they have to be taken off before those go away.
        events.removeEventListener("startStageSnapshot", start);
        events.removeEventListener("endStageSnapshot", end);

        EXPECT_EQ(order, (std::vector<std::string>{"start", "end"}));
        // The badge covers pixels up to (100, 100), so (20, 20) would be green if it had been
        // drawn; the red behind it shows instead.
        EXPECT_EQ(picture->bitmapData()->getPixel32(20, 20), 0xFFFF0000u) << "the badge is missing";
        EXPECT_EQ(badge->visible(), c.visibleBefore);
    }
}

// An object whose measuring fails, as content code of a class of its own may.
class Unmeasurable : public rt::DisplayObject {
protected:
    rt::Rectangle contentBounds(bool) const override { throw std::runtime_error("cannot measure"); }
};

// The drawing fails half-way: what was hidden for the picture comes back all the same.
TEST_F(StageSnapshotTest, ADrawingThatFailsStillEndsTheSnapshot) {
    stage->addChild(std::make_shared<Unmeasurable>());
    std::vector<std::string> order;
    auto& events = kit::GlobalEventDispacher::instance();
    auto start = events.addEventListener("startStageSnapshot", [&](rt::Event&) { order.push_back("start"); });
    auto end = events.addEventListener("endStageSnapshot", [&](rt::Event&) { order.push_back("end"); });
    // The error still reaches the caller, and the end notice is sent all the same. The macro
    // catches it here, so the listeners below are removed in any case.
    EXPECT_THROW(GameUtils::getStageSnapshot(), std::runtime_error);
    events.removeEventListener("startStageSnapshot", start);
    events.removeEventListener("endStageSnapshot", end);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end"}));
}

TEST(GameUtilsSnapshot, WithoutMeasuredDeviceItSaysWhatIsMissing) {
    kit::GameInfo_internal::reset();
    EXPECT_THROW(GameUtils::getStageSnapshot(), std::logic_error);
}

class PhotoAlbumTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gameutils-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in the string itself, so the directory's real
        // name is known only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The services let go of the directory before it is deleted.
        rt::SystemServices::instance().configure({});
        std::filesystem::remove_all(dir);
    }
    void useAlbum(bool present) {
        rt::SystemSettings settings;
        // Set in both cases, so a test can look here for files even when it expects no album.
        settings.picturesDir = dir;
        settings.appName = present ? "CareKit" : "";
        rt::SystemServices::instance().configure(settings);
    }
    std::filesystem::path dir;
    rt::Bitmap picture{rt::BitmapData::create(4, 4, true, 0xFF00FF00)};
};

TEST_F(PhotoAlbumTest, APictureIsHandedToTheAlbumAndSavedLater) {
    useAlbum(true);
    // True means the save was accepted, not that it is finished: the file exists only after the
    // scheduler has advanced.
    EXPECT_TRUE(GameUtils::saveImage(picture));
    auto& album = rt::SystemServices::instance().photoAlbum();
    EXPECT_EQ(album.pendingSaves(), 1u);
    rt::Scheduler::instance().advance(100);
    EXPECT_TRUE(std::filesystem::exists(album.lastSaved()));
    // The album puts its files in a folder of its own, one level below the pictures directory.
    EXPECT_EQ(album.lastSaved().parent_path().parent_path(), dir);
}

TEST_F(PhotoAlbumTest, WithoutAnAlbumNothingHappens) {
    useAlbum(false);
    EXPECT_FALSE(GameUtils::saveImage(picture));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// Covers both ways of having no pixels: a bitmap that never had data, and one whose data was
// disposed of. Each is refused before a save is queued.
TEST_F(PhotoAlbumTest, ABitmapWithoutPixelsIsRejected) {
    useAlbum(true);
    rt::Bitmap empty;
    EXPECT_THROW(GameUtils::saveImage(empty), std::invalid_argument);
    picture.bitmapData()->dispose();
    EXPECT_THROW(GameUtils::saveImage(picture), std::invalid_argument);
    EXPECT_EQ(rt::SystemServices::instance().photoAlbum().pendingSaves(), 0u);
}

// A tree with one child of every kind the helpers treat differently.
struct Tree {
    std::shared_ptr<rt::MovieClip> top = rt::MovieClip::create();
    std::shared_ptr<rt::Bitmap> bitmap = rt::Bitmap::create(rt::BitmapData::create(2, 2));
    std::shared_ptr<rt::Shape> shape = rt::Shape::create();
    std::shared_ptr<rt::Sprite> sprite = rt::Sprite::create();
    std::shared_ptr<rt::Bitmap> spriteBitmap = rt::Bitmap::create(rt::BitmapData::create(2, 2));
    std::shared_ptr<rt::MovieClip> clip = rt::MovieClip::create();
    std::shared_ptr<rt::Shape> clipShape = rt::Shape::create();
    // Names of the direct children in the order they were removed.
    std::vector<std::string> removed;

    Tree() {
        shape->graphics().beginFill(0x123456);
        shape->graphics().drawRect(0, 0, 5, 5);
        clipShape->graphics().beginFill(0x123456);
        clipShape->graphics().drawRect(0, 0, 5, 5);
        sprite->addChild(spriteBitmap);
        clip->addChild(clipShape);
        clip->play();
        top->play();
        for (auto [child, name] : {std::pair<std::shared_ptr<rt::DisplayObject>, const char*>{bitmap, "bitmap"},
                                   {shape, "shape"}, {sprite, "sprite"}, {clip, "clip"}}) {
            child->setName(name);
            top->addChild(child);
            // The listener holds a plain pointer to its child; a shared one would make the child
            // own itself and never be freed.
            child->addEventListener(rt::Event::REMOVED, [this, child = child.get()](rt::Event& e) {
                // Removal events bubble, so the sprite and the clip also hear when their own
                // children leave. Comparing the target keeps those out of the list.
                if (e.target() == child) removed.push_back(child->name());
            });
        }
    }
};

TEST(GameUtilsTeardown, DistorySpriteEmptiesEveryContainerAndFreesPicturesAndDrawings) {
    Tree t;
    GameUtils::distorySprite(*t.top);
    EXPECT_EQ(t.top->numChildren(), 0);
    // Children are taken off from last to first, the reverse of the order in which they were
    // added.
    EXPECT_EQ(t.removed, (std::vector<std::string>{"clip", "sprite", "shape", "bitmap"}));
    EXPECT_TRUE(t.bitmap->bitmapData()->disposed());
    EXPECT_TRUE(t.shape->graphics().empty());
    EXPECT_EQ(t.sprite->numChildren(), 0);
    EXPECT_TRUE(t.spriteBitmap->bitmapData()->disposed());
    EXPECT_EQ(t.clip->numChildren(), 0);
    EXPECT_TRUE(t.clipShape->graphics().empty());
    EXPECT_TRUE(t.top->isPlaying()) << "only distoryMc stops clips";
}

// Nested clips are emptied and stopped as well, but a plain sprite is just removed from its
// parent: its inner bitmap stays in place with its pixels. The clip passed in is returned, and
// null gives null.
TEST(GameUtilsTeardown, DistoryMcStopsClipsAndLeavesPlainContainersAlone) {
    Tree t;
    EXPECT_EQ(GameUtils::clearMc(t.top), t.top);
    EXPECT_FALSE(t.top->isPlaying());
    EXPECT_FALSE(t.clip->isPlaying());
    EXPECT_EQ(t.top->numChildren(), 0);
    EXPECT_EQ(t.removed, (std::vector<std::string>{"clip", "sprite", "shape", "bitmap"}));
    EXPECT_TRUE(t.bitmap->bitmapData()->disposed());
    EXPECT_TRUE(t.shape->graphics().empty());
    EXPECT_EQ(t.clip->numChildren(), 0);
    EXPECT_TRUE(t.clipShape->graphics().empty());
    EXPECT_EQ(t.sprite->numChildren(), 1);
    EXPECT_FALSE(t.spriteBitmap->bitmapData()->disposed());
    EXPECT_EQ(GameUtils::clearMc(nullptr), nullptr);
}

// The two numbers belong to GameUtils and not to an object, so they outlast this test. The zero
// checks hold only while nothing earlier in the same process has set them.
TEST(GameUtilsState, RoleAndIceAreKeptUntilChanged) {
    EXPECT_EQ(GameUtils::getCurRole(), 0);
    EXPECT_EQ(GameUtils::getCurIce(), 0);
    GameUtils::setCurRole(3);
    GameUtils::setCurIce(2);
    EXPECT_EQ(GameUtils::getCurRole(), 3);
    EXPECT_EQ(GameUtils::getCurIce(), 2);
}

TEST(GameUtilsClasses, ArtClassesAreFoundByNameAndPicturesCentred) {
    // Asking before a library is open gives an empty result, just like an unknown name, and not an
    // error.
    EXPECT_FALSE(GameUtils::getResClass("Star_png").has_value()) << "no library open yet";

    TestArt art(R"({"symbols": [
      {"name": "Star_png", "kind": "picture", "file": "star.png"},
      {"name": "Star_mc", "kind": "sprite", "children": []}]})");
    art.png("star.png", 40, 30);
    rt::SymbolLibrary::openProgram(art.art());

    EXPECT_FALSE(GameUtils::getResClass("Moon_png").has_value());
    auto star = GameUtils::getResClass("Star_png");
    ASSERT_TRUE(star.has_value());
    EXPECT_EQ(star->kind(), rt::SymbolKind::Picture);

    auto bitmap = GameUtils::creatbitmap(*star);
    // The picture is 40 x 30, so its origin is moved by half of each side to put the middle at (0,
    // 0).
    EXPECT_EQ(bitmap->x(), -20);
    EXPECT_EQ(bitmap->y(), -15);
    // This variant wraps the centred bitmap in a container, so the offset shows in the container's
    // bounds.
    auto holder = GameUtils::creatBitmap(*star);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getBounds(holder.get()).x, -20);
    EXPECT_NE(GameUtils::creatbitmap(*star)->bitmapData(), nullptr);

    auto sprite = GameUtils::getResClass("Star_mc");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_NE(sprite->create(), nullptr);
    // The name is known and the class can be created, but it is a sprite and has no picture to
    // make a bitmap from.
    EXPECT_THROW(GameUtils::creatbitmap(*sprite), rt::ContentError);
}

}  // namespace
