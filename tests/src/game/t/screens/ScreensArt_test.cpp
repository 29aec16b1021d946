/*
 * Checks the drawn symbols themselves against the names, frame counts, positions and sizes the
 * screens rely on, without building any screen. expectParts() does the shared check of names and
 * frames, and LayoutArt repeats one set of checks over the variants of the level screen. Several
 * tests also write a picture of the symbol to TEST_OUT_DIR, named after it. A part that is renamed
 * or lost is thus reported by name here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/content/SymbolPreview.h"
#include "runtime/display/MovieClip.h"
#include "runtime/render/PngFile.h"
#include "src/MainLibrary.h"

namespace {

const rt::SymbolLibrary& library() { return kit::MainLibrary::library(); }

// Null means either that the child is absent or that it is not a MovieClip. expectParts() looks
// the child up on its own first to tell the two cases apart.
std::shared_ptr<rt::MovieClip> clipChild(const rt::DisplayObjectContainer& parent, const std::string& name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
}

struct Part {
    const char* name;
    int frames;  // 0: any display object
};

// A failed ASSERT here returns from this helper, not from the test that called it. The caller
// carries on, so it has to check for null again before it uses a part.
void expectParts(const rt::DisplayObjectContainer& art, const std::vector<Part>& parts, const char* symbol) {
    for (const auto& p : parts) {
        auto child = art.getChildByName(p.name);
        ASSERT_NE(child, nullptr) << symbol << " lacks " << p.name;
        if (p.frames == 0) continue;
        auto clip = clipChild(art, p.name);
        ASSERT_NE(clip, nullptr) << symbol << ": " << p.name << " must be a timeline clip";
        EXPECT_EQ(clip->totalFrames(), p.frames) << symbol << ": " << p.name;
    }
}

TEST(ScreensArtTest, StartSceneHasEveryPartTheScreenLooksFor) {
    auto art = library().createMovieClip("Assets_startScene");
    expectParts(*art,
                {{"ren_mc", 0}, {"title_mc", 0}, {"start_mc", 1}, {"rateMe_mc", 1}, {"mute_mc", 2}, {"miniGame_mc", 0},
                 {"appStore_mc", 0}},
                "Assets_startScene");
}

// The level clips sit on the first page, numbered 1 to 9, each open / locked / completed; no badge.
TEST(ScreensArtTest, LevelsSceneHasNineThreeFrameLevelsOnItsFirstPage) {
    auto art = library().createMovieClip("Assets_levelsScene");
    expectParts(*art,
                {{"page_1", 1}, {"home_mc", 1}, {"mute_mc", 2}, {"Box_a_mc", 0}, {"miniGame_mc", 0}, {"appStore_mc", 0}},
                "Assets_levelsScene");
    // Looked up again with its own check, since a failure inside expectParts() does not stop this
    // test.
    auto page = clipChild(*art, "page_1");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->x(), 0);
    EXPECT_EQ(page->y(), 0);
    // Pages are numbered without gaps, so the absence of page_2 shows that the first page is the
    // last one.
    EXPECT_EQ(art->getChildByName("page_2"), nullptr);
    for (int n = 1; n <= 9; ++n) {
        auto level = clipChild(*page, "level_" + std::to_string(n));
        ASSERT_NE(level, nullptr) << n;
        EXPECT_EQ(level->totalFrames(), 3) << n;
        // A timeline can hold different children on different frames, so each state has to be
        // shown before the badge is searched for. Looking at frame 1 alone would miss a badge
        // drawn on the locked state.
        for (int frame = 1; frame <= 3; ++frame) {
            level->gotoAndStop(frame);
            EXPECT_EQ(level->getChildByName("getFree_mc"), nullptr) << "level " << n << " frame " << frame;
        }
    }
}

// The variants for the other layouts: the same corner parts and nine three-frame levels, on one
// page drawn from its top-left corner (a wide panel, or a tall tower), on several full-stage
// pages, or as cards with their origin at their centre.
struct Variant {
    const char* symbol;
    int pages;
    // tall asks for a page more than two stages high. centredCards swaps the check of the page's
    // top-left corner for a check of the centre of each level clip.
    bool tall, centredCards;
};

class LayoutArt : public ::testing::TestWithParam<Variant> {};

TEST_P(LayoutArt, HoldsWhatItsLayoutNeeds) {
    const Variant& v = GetParam();
    auto art = library().createMovieClip(v.symbol);
    expectParts(*art, {{"home_mc", 1}, {"mute_mc", 2}, {"Box_a_mc", 0}, {"miniGame_mc", 0}, {"appStore_mc", 0}}, v.symbol);
    // Kept across pages and not reset for each one, so the numbering must run on: if page 1 ends
    // with level_3, the first level clip on page 2 must be level_4.
    int levels = 0;
    for (int p = 1; p <= v.pages; ++p) {
        auto page = clipChild(*art, "page_" + std::to_string(p));
        ASSERT_NE(page, nullptr) << v.symbol << " page " << p;
        // Measured in the page's own space, so the page's position on the stage plays no part. A
        // minimum of 0 means the drawing starts exactly at the page's origin.
        auto b = page->getBounds(page.get());
        if (!v.centredCards) {
            EXPECT_NEAR(b.x, 0, 1e-9) << v.symbol << ": pages are placed by their top-left corner";
            EXPECT_NEAR(b.y, 0, 1e-9) << v.symbol;
        }
        if (v.tall) {
            // The limit is twice the stage height, 750 units, so a tower has to be well over one
            // screen high.
            EXPECT_GT(b.height, 2 * 375) << v.symbol;
        }
        if (v.pages > 1) {
            EXPECT_GE(b.width, 512) << v.symbol << ": a page covers the one it slides over";
        }
        for (int i = 0; i < page->numChildren(); ++i) {
            auto level = std::dynamic_pointer_cast<rt::MovieClip>(page->getChildAt(i));
            // rfind with start position 0 can match only at the beginning, which makes it a test
            // for the prefix. Backgrounds and other decoration on the page are skipped and not
            // counted.
            if (!level || level->name().rfind("level_", 0) != 0) continue;
            ++levels;
            EXPECT_EQ(level->name(), "level_" + std::to_string(levels)) << v.symbol << ": levels in order across the pages";
            EXPECT_EQ(level->totalFrames(), 3) << v.symbol << " " << level->name();
            auto c = level->getBounds(level.get());
            if (v.centredCards) {
                // The middle of the bounds may miss the origin by 1 unit across and 3 down. A card
                // from x = -50 with width 101 has its middle at 0.5 and passes.
                EXPECT_NEAR(c.x + c.width / 2, 0, 1) << v.symbol << " " << level->name();
                EXPECT_NEAR(c.y + c.height / 2, 0, 3) << v.symbol << " " << level->name();
            }
        }
    }
    // The loop above asserts nothing about a page without level clips, so this total is what
    // catches an empty page.
    EXPECT_EQ(levels, 9) << v.symbol;
    // The page after the last must not exist: for the variant with 3 pages that is page_4. Without
    // this an extra page would go unnoticed.
    EXPECT_EQ(art->getChildByName("page_" + std::to_string(v.pages + 1)), nullptr) << v.symbol;
    rt::PngFile::write(*rt::previewSymbol(library(), v.symbol), std::string(TEST_OUT_DIR) + "/" + v.symbol + ".png");
}

// The last argument names the tests. Adding 19 skips the prefix "Assets_levelsScene_" (7 + 11 + 1
// characters) and leaves, for example, "tower". A variant whose symbol lacks that prefix would get
// a wrong name, or a read past its end if it is shorter.
INSTANTIATE_TEST_SUITE_P(Variants, LayoutArt,
                         ::testing::Values(Variant{"Assets_levelsScene_centred", 1, false, false},
                                           Variant{"Assets_levelsScene_tower", 1, true, false},
                                           Variant{"Assets_levelsScene_pages", 3, false, false},
                                           Variant{"Assets_levelsScene_cards", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.symbol + 19); });

// No close button: a finished level takes no more input, so closing would leave the player stuck.
TEST(ScreensArtTest, WellDoneOffersHomeReplayAndNextOnly) {
    auto art = library().createSprite("Assets_wellDone");
    expectParts(*art, {{"home_mc", 1}, {"replay_mc", 1}, {"next_mc", 1}}, "Assets_wellDone");
    EXPECT_EQ(art->getChildByName("close_mc"), nullptr);
    auto b = art->getBounds(art.get());
    // The middle may be off by 2 units across and 6 down, so the drawing need not be exactly
    // symmetrical.
    EXPECT_NEAR(b.x + b.width / 2, 0, 2) << "the popup is centred on its origin";
    EXPECT_NEAR(b.y + b.height / 2, 0, 6);
}

// The screens cover the design stage; the level buttons differ by state. The pictures are left
// in the build's output to look at.
TEST(ScreensArtTest, ScreensFillTheStageAndLevelStatesLookDifferent) {
    for (const char* screen : {"Assets_startScene", "Assets_levelsScene"}) {
        auto art = library().createMovieClip(screen);
        auto b = art->getBounds(art.get());
        // The art may reach past the stage on any side but must not fall short: its left and top
        // edges lie at or before 0, its right and bottom edges at or beyond 512 and 375.
        EXPECT_LE(b.x, 0) << screen;
        EXPECT_LE(b.y, 0) << screen;
        EXPECT_GE(b.x + b.width, 512) << screen;
        EXPECT_GE(b.y + b.height, 375) << screen;
        rt::PngFile::write(*rt::previewSymbol(library(), screen), std::string(TEST_OUT_DIR) + "/" + screen + ".png");
    }
    auto open = rt::previewSymbol(library(), "Assets_Level1", "1");
    auto locked = rt::previewSymbol(library(), "Assets_Level1", "2");
    auto done = rt::previewSymbol(library(), "Assets_Level1", "3");
    // Pictures of unequal size count as different at once, which also keeps the pixel loop inside
    // both bitmaps. Otherwise more than a tenth of the pixels must differ: for 60 x 60 that is
    // more than 360 of 3600, so a few changed edge pixels are not enough.
    auto differs = [](const rt::BitmapData& a, const rt::BitmapData& b) {
        if (a.width() != b.width() || a.height() != b.height()) return true;
        int different = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) different += a.getPixel32(x, y) != b.getPixel32(x, y);
        return different > a.width() * a.height() / 10;
    };
    EXPECT_TRUE(differs(*open, *locked));
    EXPECT_TRUE(differs(*open, *done) || done->width() != open->width());
}

}  // namespace
