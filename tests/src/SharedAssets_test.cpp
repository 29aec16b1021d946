/*
 * Checks the pictures and sounds that the main program shares, first in the library by symbol name
 * and then through the accessors of UIAssets and SoundAssets. The library tests go over tables of
 * names and look at kind, size, centring and painted area; the accessor tests look at whether a
 * request makes a new object or gives back a cached one. Default sound indexes are static state,
 * so the sound tests share a fixture that puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/SymbolDefinition.h"
#include "runtime/content/SymbolPreview.h"
#include "runtime/display/MovieClip.h"
#include "runtime/render/PngFile.h"
#include "src/MainLibrary.h"
#include "src/SoundAssets.h"
#include "src/UIAssets.h"

namespace {

using kit::SoundAssets;
using kit::UIAssets;

// The names the framework asks the main program's library for, with the kind it needs.
TEST(MainLibraryTest, HoldsEverySharedSymbolWithItsKind) {
    struct Needed {
        const char* name;
        rt::SymbolKind kind;
    };
    const Needed table[] = {
        {"UIAssets_LockImage_C", rt::SymbolKind::Sprite},     {"UIAssets_Loading_C", rt::SymbolKind::Clip},
        {"UIAssets_CircleTip_C", rt::SymbolKind::Sprite},     {"UIAssets_FingerTapTip_C", rt::SymbolKind::Clip},
        {"UIAssets_FlashEffect_C", rt::SymbolKind::Clip},     {"SoundAssets_SnapshotSound_C", rt::SymbolKind::Sound},
        {"SoundAssets_ClickSound1_C", rt::SymbolKind::Sound}, {"SoundAssets_ClickSound2_C", rt::SymbolKind::Sound},
        {"SoundAssets_ClickSound3_C", rt::SymbolKind::Sound}, {"SoundAssets_ClickSound4_C", rt::SymbolKind::Sound},
        {"SoundAssets_EffectSound1_C", rt::SymbolKind::Sound}, {"SoundAssets_EffectSound2_C", rt::SymbolKind::Sound},
        {"SoundAssets_EffectSound3_C", rt::SymbolKind::Sound}, {"SoundAssets_EffectSound4_C", rt::SymbolKind::Sound},
        {"ModuleLoadingBG_C", rt::SymbolKind::Sprite},         {"ModuleLoading_C", rt::SymbolKind::Clip},
    };
    const auto& library = kit::MainLibrary::library();
    for (const auto& n : table) {
        // A missing name ends the test here, before definition() is asked for a symbol that the
        // library does not hold.
        ASSERT_TRUE(library.has(n.name)) << n.name;
        EXPECT_EQ(library.definition(n.name).kind, n.kind) << n.name;
    }
}

// The loading screen is sized to the design stage and its spinner placed at the stage's centre.
TEST(MainLibraryTest, LoadingScreenFillsTheDesignStageAndItsSpinnerTurnsAboutItsCentre) {
    const auto& library = kit::MainLibrary::library();
    auto background = library.createSprite("ModuleLoadingBG_C");
    // Measured in the sprite's own coordinates, so x and y near 0 mean that the drawing starts at
    // its registration point and covers 512 by 375 from there.
    auto b = background->getBounds(background.get());
    EXPECT_NEAR(b.x, 0, 0.5);
    EXPECT_NEAR(b.y, 0, 0.5);
    EXPECT_NEAR(b.width, 512, 0.5);
    EXPECT_NEAR(b.height, 375, 0.5);

    auto spinner = library.createMovieClip("ModuleLoading_C");
    EXPECT_GT(spinner->totalFrames(), 1);
    // Frames count from 1. Each one is checked, because a single frame off centre would make the
    // spinner wobble: a frame from x = -20 with width 40 has its centre at -20 + 40 / 2 = 0, and
    // up to 2 units either way is accepted.
    for (int frame = 1; frame <= spinner->totalFrames(); ++frame) {
        spinner->gotoAndStop(frame);
        auto s = spinner->getBounds(spinner.get());
        EXPECT_NEAR(s.x + s.width / 2, 0, 2) << "frame " << frame;
        EXPECT_NEAR(s.y + s.height / 2, 0, 2) << "frame " << frame;
    }
}

// Every shared picture draws something a child can see on most of its area, at each of its
// frames but a clip's clear ones; the pictures are left in the build's output to look at.
TEST(MainLibraryTest, EveryPictureIsVisible) {
    struct Picture {
        const char* name;
        // Each frame listed here has to reach minCover by itself, so a clip's clear frames must
        // stay out of the list.
        std::vector<std::string> frames;
        double minCover;  // share of the bounds painted
    };
    const Picture table[] = {
        {"UIAssets_LockImage_C", {""}, 0.5},          {"UIAssets_Loading_C", {"1", "10", "20"}, 0.3},
        {"UIAssets_CircleTip_C", {""}, 0.5},          {"UIAssets_FingerTapTip_C", {"1", "20", "30"}, 0.3},
        {"UIAssets_FlashEffect_C", {"1", "12"}, 0.2}, {"ModuleLoadingBG_C", {""}, 0.99},
        {"ModuleLoading_C", {"1", "17"}, 0.15},
    };
    const auto& library = kit::MainLibrary::library();
    for (const auto& p : table) {
        for (const auto& frame : p.frames) {
            auto picture = rt::previewSymbol(library, p.name, frame);
            // A pixel counts as painted when its alpha, the top byte of the 32-bit colour, is
            // above 0x20, that is 32 of 255. Fainter pixels, such as the outer edge of a glow, add
            // nothing to the share.
            int painted = 0;
            for (int y = 0; y < picture->height(); ++y)
                for (int x = 0; x < picture->width(); ++x) painted += (picture->getPixel32(x, y) >> 24) > 0x20;
            // The preview has a margin on each side that is not part of the symbol, so it is taken
            // off both dimensions first. If the margin were 10, a preview of 120 by 80 would leave
            // 100 * 60 = 6000 pixels, and a minCover of 0.5 would need 3000 of them painted.
            double inner = (picture->width() - 2.0 * rt::PREVIEW_MARGIN) * (picture->height() - 2.0 * rt::PREVIEW_MARGIN);
            EXPECT_GE(painted / inner, p.minCover) << p.name << " frame " << frame;
            // Written after a check that does not stop the test, so a picture that fails can be
            // looked at too. The frame goes into the file name, as in UIAssets_Loading_C_10.png,
            // to keep the frames of one clip from overwriting each other.
            rt::PngFile::write(*picture, std::string(TEST_OUT_DIR) + "/" + p.name + (frame.empty() ? "" : "_" + frame) + ".png");
        }
    }
}

TEST(UIAssetsTest, EveryRequestMakesANewObject) {
    using Maker = std::shared_ptr<rt::DisplayObject> (*)();
    // The accessors return pointers to different classes. Each lambda converts its result to the
    // common base, and since none captures anything, they all fit one plain function pointer type.
    const Maker makers[] = {
        [] { return std::shared_ptr<rt::DisplayObject>(UIAssets::lockImage()); },
        [] { return std::shared_ptr<rt::DisplayObject>(UIAssets::loadingMC()); },
        [] { return std::shared_ptr<rt::DisplayObject>(UIAssets::circleTip()); },
        [] { return std::shared_ptr<rt::DisplayObject>(UIAssets::fingerTapTip()); },
        [] { return std::shared_ptr<rt::DisplayObject>(UIAssets::flashEffect()); },
    };
    for (std::size_t i = 0; i < std::size(makers); ++i) {
        // Both objects are held at the same time. If the first were released before the second was
        // made, a new object could get the same address and look like a cached one.
        auto first = makers[i]();
        auto second = makers[i]();
        ASSERT_NE(first, nullptr) << i;
        EXPECT_NE(first, second) << i;
        EXPECT_GT(first->getBounds(first.get()).width, 0) << i;
    }
}

TEST(UIAssetsTest, CircleTipIsSeeThroughAndTheOthersOpaque) {
    EXPECT_DOUBLE_EQ(UIAssets::circleTip()->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(UIAssets::lockImage()->alpha(), 1);
    EXPECT_DOUBLE_EQ(UIAssets::fingerTapTip()->alpha(), 1);
}

TEST(UIAssetsTest, ClipsAnimateAndTheSparkleEndsEmpty) {
    auto finger = std::dynamic_pointer_cast<rt::MovieClip>(UIAssets::fingerTapTip());
    ASSERT_NE(finger, nullptr) << "the finger tip is animated";
    EXPECT_GT(finger->totalFrames(), 1);
    EXPECT_GT(UIAssets::loadingMC()->totalFrames(), 1);

    auto sparkle = UIAssets::flashEffect();
    double firstWidth = sparkle->getBounds(sparkle.get()).width;
    EXPECT_GT(firstWidth, 0) << "its size at the first frame scales it over the object";
    // The last frame has no children, so a sparkle that has played to its end leaves nothing drawn
    // over the object.
    sparkle->gotoAndStop(sparkle->totalFrames());
    EXPECT_EQ(sparkle->numChildren(), 0);
}

class SoundAssetsTest : public ::testing::Test {
protected:
    // The defaults are static and one test sets them to 3. Putting both back to 1 here happens
    // even when an assertion ended the test early, so the next test finds index 0 meaning sound 1
    // again.
    void TearDown() override {
        SoundAssets::DEFAULT_CLICK_SOUND = 1;
        SoundAssets::DEFAULT_EFFECT_SOUND = 1;
    }
};

struct SetCase {
    const char* label;
    std::shared_ptr<rt::Sound> (*get)(unsigned);
    // Points at the static itself, so the loop can change what index 0 gives for the set it is
    // checking.
    unsigned* defaultIndex;
    std::string prefix;
};

TEST_F(SoundAssetsTest, NumberedSoundsWithDefaultsAndAFallbackForOtherIndexes) {
    const SetCase sets[] = {
        {"click", SoundAssets::getClickSound, &SoundAssets::DEFAULT_CLICK_SOUND, "SoundAssets_ClickSound"},
        {"effect", SoundAssets::getEffectSound, &SoundAssets::DEFAULT_EFFECT_SOUND, "SoundAssets_EffectSound"},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.label);
        for (unsigned i = 1; i <= 4; ++i) {
            ASSERT_NE(set.get(i), nullptr);
            EXPECT_EQ(set.get(i)->name(), set.prefix + std::to_string(i) + "_C");
            EXPECT_EQ(set.get(i), set.get(i)) << "cached";
        }
        // Index 0 asks for the default, which is 1 at this point, and gives the very object that
        // index 1 gives, not a second instance of the same sound.
        EXPECT_EQ(set.get(0), set.get(1));
        // There is no seventh sound, so the request falls back to the symbol of sound 1. The
        // result is cached under index 7: it has the first sound's name, differs from the object
        // at index 1, and comes back unchanged on the next request.
        auto seventh = set.get(7);
        ASSERT_NE(seventh, nullptr);
        EXPECT_EQ(seventh->name(), set.prefix + "1_C");
        EXPECT_NE(seventh, set.get(1)) << "an instance of its own";
        EXPECT_EQ(seventh, set.get(7));
        *set.defaultIndex = 3;
        // The default is read at each request: index 0 gave sound 1 above and gives sound 3 from
        // here on, although sound 1 is already cached.
        EXPECT_EQ(set.get(0), set.get(3));
    }
}

TEST_F(SoundAssetsTest, ShutterIsOneSoundForTheRun) {
    auto shutter = SoundAssets::snapshotSound();
    ASSERT_NE(shutter, nullptr);
    EXPECT_EQ(shutter->name(), "SoundAssets_SnapshotSound_C");
    EXPECT_EQ(SoundAssets::snapshotSound(), shutter);
}

// Short enough that a quick series of taps or effects does not blur into noise.
TEST_F(SoundAssetsTest, SharedSoundsAreShort) {
    // Indexes 1 to 4 have symbols of their own, so every numbered sound is measured here and none
    // of them through the fallback.
    for (unsigned i = 1; i <= 4; ++i) {
        EXPECT_LT(SoundAssets::getClickSound(i)->length(), 200) << "click " << i;
        EXPECT_LT(SoundAssets::getEffectSound(i)->length(), 1000) << "effect " << i;
    }
    EXPECT_LT(SoundAssets::snapshotSound()->length(), 400);
}

}  // namespace
