// Making objects from library symbols.
#include "runtime/content/SymbolLibrary.h"

#include <gtest/gtest.h>

#include "TestArt.h"
#include "runtime/content/ContentError.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Sound.h"

namespace {

using rt::SymbolLibrary;

// The order matters: Ball, Cat_png, Ding, Bounce and Spin are /symbols/0 to /symbols/4, and the
// error texts at the end of the tests quote these indexes. Bounce has three keyframes but four
// frames, as "down" lasts two: "up" is frame 1, "down" is 2 and 3, and the one without a label is
// 4.
const char* const LIBRARY = R"({"symbols": [
  {"name": "Ball", "kind": "sprite", "children": [
    {"name": "body", "shape": [{"circle": [0, 0, 10], "fill": {"radial": ["#fff", "#f80"]}}]},
    {"name": "label", "text": {"text": "7", "size": 10, "align": "center"}}]},
  {"name": "Cat_png", "kind": "picture", "file": "cat.png"},
  {"name": "Ding", "kind": "sound", "recipe": {"waveform": "sine", "notes": [{"pitch": "A5", "duration": 100}]}},
  {"name": "Bounce", "kind": "clip", "frames": [
    {"label": "up", "stop": true, "children": [
      {"name": "ball", "symbol": "Ball", "x": 10, "y": 20, "scaleX": 2, "scaleY": 0.5, "rotation": 90, "alpha": 0.5},
      {"name": "shadow", "symbol": "Cat_png", "visible": false}]},
    {"label": "down", "duration": 2, "children": [{"name": "ball", "symbol": "Ball", "y": 80}]},
    {"children": [{"name": "ball", "symbol": "Cat_png"}]}]},
  {"name": "Spin", "kind": "clip", "frames": [{"children": [{"name": "a", "symbol": "Ball"}]}, {}]}
]})";

// Each call builds separate art with equal content, which lets a test open the same library twice
// from different objects.
TestArt libraryArt() {
    TestArt art(LIBRARY);
    art.png("cat.png", 8, 6, 0xFF112233);
    return art;
}

class SymbolLibraryTest : public ::testing::Test {
protected:
    // Must stay above `library`: members are initialised in the order they are declared, and the
    // library is opened from this art.
    TestArt art = libraryArt();
    SymbolLibrary library{"swfs/T.so", art.art()};
};

TEST_F(SymbolLibraryTest, AClipHasTheAuthoredFramesLabelsAndPlacements) {
    auto clip = library.createMovieClip("Bounce");
    EXPECT_EQ(clip->totalFrames(), 4);  // a keyframe of two frames
    EXPECT_EQ(clip->currentLabel(), "up");
    auto ball = clip->getChildByName("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_DOUBLE_EQ(ball->x(), 10);
    EXPECT_DOUBLE_EQ(ball->y(), 20);
    EXPECT_NEAR(ball->scaleX(), 2, 1e-9);
    EXPECT_NEAR(ball->scaleY(), 0.5, 1e-9);
    EXPECT_NEAR(ball->rotation(), 90, 1e-9);
    EXPECT_DOUBLE_EQ(ball->alpha(), 0.5);
    EXPECT_FALSE(clip->getChildByName("shadow")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(clip->getChildByName("shadow"))->bitmapData()->width(), 8);
}

// Three steps would carry a playing clip of four frames away from frame one. Spin has no stop mark
// and shows that a new clip otherwise plays at once.
TEST_F(SymbolLibraryTest, AStopMarkOnFrameOneHoldsTheNewClipThere) {
    auto clip = library.createMovieClip("Bounce");
    rt::Scheduler::instance().advanceFrames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(library.createMovieClip("Spin")->isPlaying());
}

TEST_F(SymbolLibraryTest, ANamedChildStaysTheSameObjectWhileItStandsOnConsecutiveFrames) {
    auto clip = library.createMovieClip("Bounce");
    auto ball = clip->getChildByName("ball");
    // A child added by code belongs to no keyframe, so jumping between frames must leave it in
    // place, while "shadow" goes as soon as a keyframe no longer lists it.
    auto byCode = rt::Sprite::create();
    clip->addChild(byCode);
    clip->gotoAndStop("down");
    // Both keyframes place Ball under the name "ball", so the object is kept and only takes the
    // new placement, here y = 80. Code that holds a pointer to it goes on seeing the child on
    // screen.
    EXPECT_EQ(clip->getChildByName("ball"), ball);
    EXPECT_DOUBLE_EQ(ball->y(), 80);
    EXPECT_EQ(clip->getChildByName("shadow"), nullptr);
    clip->gotoAndStop(4);  // the same name showing another symbol is another child
    EXPECT_NE(clip->getChildByName("ball"), ball);
    EXPECT_NE(std::dynamic_pointer_cast<rt::Bitmap>(clip->getChildByName("ball")), nullptr);
    EXPECT_TRUE(clip->contains(byCode.get()));
}

TEST_F(SymbolLibraryTest, EveryRequestMakesANewObject) {
    auto a = library.createMovieClip("Bounce");
    auto b = library.createMovieClip("Bounce");
    EXPECT_NE(a, b);
    EXPECT_NE(a->getChildByName("ball"), b->getChildByName("ball"));
    // Both sounds live until the end of the statement, so the second cannot merely reuse the
    // address of the first.
    EXPECT_NE(library.createSound("Ding"), library.createSound("Ding"));
}

TEST_F(SymbolLibraryTest, EachKindComesAsItsDisplayClass) {
    EXPECT_NE(std::dynamic_pointer_cast<rt::MovieClip>(library.create("Bounce")), nullptr);
    auto ball = library.create("Ball");
    EXPECT_NE(std::dynamic_pointer_cast<rt::Sprite>(ball), nullptr);
    // Needed beside the check above, because a MovieClip is a Sprite too and would pass it.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(ball), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<rt::Bitmap>(library.create("Cat_png")), nullptr);
    // A sprite symbol may be asked for as a clip and then has a single frame. The other way round,
    // createSprite on a clip symbol still gives a full MovieClip.
    EXPECT_EQ(library.createMovieClip("Ball")->totalFrames(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<rt::MovieClip>(library.createSprite("Bounce")), nullptr);
}

TEST_F(SymbolLibraryTest, InlineShapesAndTextsAreDrawn) {
    auto ball = library.createSprite("Ball");
    auto body = std::dynamic_pointer_cast<rt::Shape>(ball->getChildByName("body"));
    ASSERT_NE(body, nullptr);
    // A circle of radius 10 around the origin spans -10 to 10 both ways. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(body->getBounds(body.get()), (rt::Rectangle{-10, -10, 20, 20}));
    ASSERT_EQ(body->graphics().items().size(), 1u);
    EXPECT_EQ(body->graphics().items()[0].fill.kind, rt::FillStyle::RadialGradient);
    auto label = ball->getChildByName("label");
    auto bounds = label->getBounds(label.get());
    EXPECT_GT(bounds.width, 2);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 0.5);  // centred on its origin
    EXPECT_NEAR(bounds.height, 12, 2);
}

// Bitmaps of one picture point to the same pixels, so drawing into those would show in all of
// them. createBitmapData hands out a copy instead: after the write, neither a later copy nor the
// shared pixels have changed.
TEST_F(SymbolLibraryTest, PicturesGiveSharedPixelsToBitmapsAndOwnCopiesAsData) {
    auto a = library.createBitmap("Cat_png");
    auto b = library.createBitmap("Cat_png");
    EXPECT_EQ(a->bitmapData(), b->bitmapData());
    auto copy = library.createBitmapData("Cat_png");
    EXPECT_EQ(copy->getPixel32(3, 3), 0xFF112233u);
    copy->setPixel32(3, 3, 0xFFFFFFFF);
    EXPECT_EQ(library.createBitmapData("Cat_png")->getPixel32(3, 3), 0xFF112233u);
    EXPECT_EQ(a->bitmapData()->getPixel32(3, 3), 0xFF112233u);
}

TEST_F(SymbolLibraryTest, SoundsOfOneSymbolShareTheirSamples) {
    auto a = library.createSound("Ding");
    EXPECT_EQ(a->data(), library.createSound("Ding")->data());
    EXPECT_NEAR(a->length(), 100, 1);
}

// A level entered again opens its library from what was made of it the time before; the objects
// it makes are new all the same.
TEST_F(SymbolLibraryTest, TheSameArtOpenedAgainSharesWhatWasMadeOfItUnlessTheShortcutsAreOff) {
    TestArt same = libraryArt();
    SymbolLibrary again{"swfs/T.so", same.art()};
    EXPECT_EQ(again.createSound("Ding")->data(), library.createSound("Ding")->data());
    EXPECT_NE(again.create("Bounce"), library.create("Bounce"));

    // The switch is static and takes effect when a library is opened: `fresh` makes its own sound
    // data although the switch is on again by then. It goes back on at once so that libraries
    // opened later share as usual.
    SymbolLibrary::setShortcuts(false);
    SymbolLibrary fresh{"swfs/T.so", same.art()};
    SymbolLibrary::setShortcuts(true);
    auto sound = fresh.createSound("Ding");
    EXPECT_NE(sound->data(), library.createSound("Ding")->data());
    // Other data, equal samples: sharing saves work but must not change the result.
    EXPECT_EQ(sound->data()->samples, library.createSound("Ding")->data()->samples);

    // Only the pitch of Ding differs, the first "A5" in the text. File name and picture stay the
    // same, so sharing by file name alone would wrongly return the old sound.
    TestArt other(std::string(LIBRARY).replace(std::string(LIBRARY).find("A5"), 2, "A4"));
    other.png("cat.png", 8, 6, 0xFF112233);
    SymbolLibrary changed{"swfs/T.so", other.art()};
    EXPECT_NE(changed.createSound("Ding")->data()->samples, sound->data()->samples);
}

TEST_F(SymbolLibraryTest, ObjectsGoOnWorkingAfterTheirLibraryIsGone) {
    std::shared_ptr<rt::MovieClip> clip;
    {
        TestArt other = libraryArt();
        SymbolLibrary shortLived("swfs/U.so", other.art());
        clip = shortLived.createMovieClip("Bounce");
    }
    // Frame 4 has not been shown yet and needs a new bitmap, made after both the library and its
    // art are destroyed. The clip must therefore keep what its later frames are made from.
    clip->gotoAndStop(4);
    EXPECT_NE(clip->getChildByName("ball"), nullptr);
}

struct WrongRequest {
    const char* title;
    std::function<void(const SymbolLibrary&)> request;
    const char* says;
};

// An unknown name has no place to report, so the known names are listed, with the near miss Bounce
// first although it is fourth in the document. A wrong kind gives the symbol's place and the kinds
// that the called method accepts.
TEST_F(SymbolLibraryTest, AnUnknownNameOrAnotherKindIsAContentError) {
    for (const WrongRequest& c : {
             WrongRequest{"unknown", [](auto& l) { l.create("Bounse"); },
                          "swfs/T.so: symbol 'Bounse': not found (known: Bounce, Ball, Ding, Spin, Cat_png)"},
             WrongRequest{"sound as display", [](auto& l) { l.create("Ding"); },
                          "swfs/T.so: symbol 'Ding' at /symbols/2: is a sound, not a clip or sprite or picture"},
             WrongRequest{"picture as clip", [](auto& l) { l.createMovieClip("Cat_png"); },
                          "swfs/T.so: symbol 'Cat_png' at /symbols/1: is a picture, not a clip or sprite"},
             WrongRequest{"clip as picture", [](auto& l) { l.createBitmapData("Bounce"); },
                          "swfs/T.so: symbol 'Bounce' at /symbols/3: is a clip, not a picture"},
             WrongRequest{"clip as sound", [](auto& l) { l.createSound("Bounce"); },
                          "swfs/T.so: symbol 'Bounce' at /symbols/3: is a clip, not a sound"},
         }) {
        SCOPED_TRACE(c.title);
        try {
            c.request(library);
            // Does not end the test, unlike FAIL, so the remaining requests are still tried; the
            // trace above tells which one failed.
            ADD_FAILURE() << "no error";
        } catch (const rt::ContentError& e) {
            EXPECT_STREQ(e.what(), c.says);
        }
    }
}

}  // namespace
