/*
 * Drives a page through its four slides and checks where it starts and ends, what it shows on the
 * way and when its callback runs. While it slides, a page normally shows a bitmap snapshot and
 * hides its real content; at the end the snapshot is disposed and the content returns. midSlide()
 * and finishSlides() move time on, so the states between can be inspected. A new transition
 * replaces the running one, along with its snapshot and callback.
 */
#include "src/game/uistack/PushUIBySliding.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "SlideFixture.h"
#include "runtime/core/Domain.h"

namespace {

using kit::PushUIBySliding;

class SlidingPageTest : public SlideFixture {
protected:
    // The page needs a parent, because leaving the root is one of the results checked. Passing
    // false makes a live page, which can enter without a snapshot.
    std::shared_ptr<PushUIBySliding> slid(bool uiToBitmap = true) {
        auto p = page(0xFF8800, uiToBitmap);
        root->addChild(p);
        return p;
    }
};

TEST_F(SlidingPageTest, EachTransitionSlidesAcrossTheDesignWidthAndEndsAsItsTableSays) {
    struct Case {
        const char* name;
        // Default arguments are lost when a method is called through a pointer, so the callback
        // has to be passed explicitly, even if it is null.
        void (PushUIBySliding::*transition)(PushUIBySliding::Callback);
        double startX, endX;
        bool visibleAtEnd, inRootAtEnd;
    };
    // The two pops end differently. popToRight takes the page off the root but leaves it visible,
    // as it is finished with; popToLeft hides it at -W and keeps it in the root, from where a push
    // from the left can bring it back.
    for (const Case& t : {Case{"pushFromRight", &PushUIBySliding::pushFromRight, W, 0, true, true},
                          Case{"pushFromLeft", &PushUIBySliding::pushFromLeft, -W, 0, true, true},
                          Case{"popToRight", &PushUIBySliding::popToRight, 0, W, true, false},
                          Case{"popToLeft", &PushUIBySliding::popToLeft, 0, -W, false, true}}) {
        SCOPED_TRACE(t.name);
        auto p = slid();
        int calls = 0;
        ((*p).*t.transition)([&] { ++calls; });
        // The jump to the start happens inside the call, before any time has passed.
        EXPECT_EQ(p->x(), t.startX);
        EXPECT_TRUE(p->sliding());
        midSlide();
        EXPECT_GT(std::abs(p->x() - t.startX), 0);
        EXPECT_LT(std::abs(p->x() - t.startX), W);
        EXPECT_EQ(calls, 0);
        finishSlides();
        EXPECT_EQ(p->x(), t.endX);
        EXPECT_EQ(p->visible(), t.visibleAtEnd);
        EXPECT_EQ(p->parent() == root, t.inRootAtEnd);
        EXPECT_TRUE(showsLive(*p));
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SlidingPageTest, ALeavingPageStaysHiddenWhenItWasCoveredBefore) {
    auto p = slid();
    // Leaves the page hidden in the root. popToRight() then removes it but does not make it
    // visible again.
    p->popToLeft();
    finishSlides();
    p->popToRight();
    finishSlides();
    EXPECT_FALSE(p->visible());
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(SlidingPageTest, ASlidingPageShowsADesignSizedSnapshotFreedAtTheEnd) {
    auto p = slid();
    p->pushFromLeft();
    auto bm = snapshotOf(*p);
    ASSERT_NE(bm, nullptr);
    EXPECT_FALSE(p->ui()->visible());
    EXPECT_TRUE(bm->smoothing());
    // Held by its own pointer, so it can still be asked whether it was disposed after the bitmap
    // has left the page.
    auto data = bm->bitmapData();
    EXPECT_EQ(data->width(), int(W));
    EXPECT_EQ(data->height(), int(H));
    // The colour 0xFF8800 comes back with an alpha of FF in front, so the snapshot is opaque where
    // the content was painted.
    EXPECT_EQ(data->getPixel32(10, 10), 0xFFFF8800u);
    finishSlides();
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(bm->parent(), nullptr);
    EXPECT_TRUE(p->ui()->visible());
}

TEST_F(SlidingPageTest, SnapshotsLeaveUnpaintedPixelsTransparent) {
    auto corner = rt::Sprite::create();
    corner->graphics().beginFill(0x0000FF);
    corner->graphics().drawRect(0, 0, 20, 20);
    auto p = PushUIBySliding::create(corner);
    root->addChild(p);
    p->popToLeft();
    auto data = snapshotOf(*p)->bitmapData();
    EXPECT_EQ(data->getPixel32(5, 5), 0xFF0000FFu);
    // The shift by 24 leaves just the alpha byte. Zero means that whatever lies behind the page
    // shows through here while it slides.
    EXPECT_EQ(data->getPixel32(300, 200) >> 24, 0u);
}

TEST_F(SlidingPageTest, ALivePageEntersLiveFromTheRightOnlyAndShowsSnapshotsOtherwise) {
    struct Case {
        const char* name;
        void (PushUIBySliding::*transition)(PushUIBySliding::Callback);
        bool snapshot;
    };
    for (const Case& t : {Case{"pushFromRight", &PushUIBySliding::pushFromRight, false},
                          Case{"popToRight", &PushUIBySliding::popToRight, true},
                          Case{"popToLeft", &PushUIBySliding::popToLeft, true},
                          Case{"pushFromLeft", &PushUIBySliding::pushFromLeft, true}}) {
        SCOPED_TRACE(t.name);
        auto live = slid(false);
        ((*live).*t.transition)(nullptr);
        midSlide();
        EXPECT_EQ(snapshotOf(*live) != nullptr, t.snapshot);
        EXPECT_EQ(live->ui()->visible(), !t.snapshot);
        finishSlides();
    }
}

TEST_F(SlidingPageTest, ANewTransitionAbandonsTheRunningSlideAndItsCallback) {
    auto p = slid();
    std::string calls;
    p->pushFromLeft([&] { calls += "first;"; });
    midSlide();
    auto firstSnapshot = snapshotOf(*p)->bitmapData();
    p->popToRight([&] { calls += "second;"; });
    // The new slide starts from its own start, 0, and not from where the first one had got to.
    EXPECT_EQ(p->x(), 0) << "it jumps to the new start";
    EXPECT_TRUE(firstSnapshot->disposed());
    // One bitmap beside the content shows that the first snapshot was taken off the page as well
    // as disposed.
    EXPECT_EQ(p->numChildren(), 2) << "content and one snapshot";
    finishSlides();
    EXPECT_EQ(calls, "second;");
    EXPECT_EQ(p->x(), W);
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(SlidingPageTest, ALivePageEnteringDuringAnotherSlideDropsThatSlidesSnapshot) {
    auto live = slid(false);
    live->popToLeft();
    midSlide();
    auto left = snapshotOf(*live)->bitmapData();
    // This entry needs no snapshot of its own, yet it still has to remove the one left by
    // popToLeft(), or the picture would cover the live content.
    live->pushFromRight();
    EXPECT_TRUE(left->disposed());
    EXPECT_TRUE(showsLive(*live));
    finishSlides();
    EXPECT_TRUE(showsLive(*live));
    EXPECT_EQ(live->x(), 0);
}

TEST_F(SlidingPageTest, ACallbackMayStartTheNextTransitionOfItsPage) {
    auto p = slid();
    int ends = 0;
    p->popToLeft([&] {
        ++ends;
        // The first slide has to be fully wound up before its callback runs, otherwise its
        // clean-up would hit the slide started here. The new slide is left running, so it takes a
        // second finishSlides() to reach the second count.
        p->pushFromLeft([&] { ++ends; });
    });
    finishSlides();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(p->sliding());
    finishSlides();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(p->x(), 0);
    EXPECT_TRUE(p->visible());
}

// A level may ask for a slide of the framework's pages; when it unloads mid-slide the slide must
// still end (or the page would stay half across the screen), but its callback must not run.
TEST_F(SlidingPageTest, ASlideAskedForByALevelEndsAfterTheLevelUnloadsWithoutItsCallback) {
    auto p = slid();
    int calls = 0;
    {
        rt::Domain level("QK_fixture");
        {
            // The slide belongs to the domain whose scope is active when it is asked for. The
            // scope ends before time moves, so the unload below meets a slide already on its way.
            rt::Domain::Scope inLevel(level);
            p->pushFromRight([&] { ++calls; });
        }
        midSlide();
        level.unload();
    }
    finishSlides();
    EXPECT_EQ(p->x(), 0);
    EXPECT_TRUE(showsLive(*p));
    EXPECT_EQ(calls, 0);
}

TEST_F(SlidingPageTest, APageWithoutContentSlidesWithoutASnapshot) {
    auto empty = PushUIBySliding::create();
    root->addChild(empty);
    // With nothing to picture, the page gets no child, but the slide still runs and hides it at
    // the end.
    empty->popToLeft();
    EXPECT_EQ(empty->numChildren(), 0);
    finishSlides();
    EXPECT_FALSE(empty->visible());
}

TEST_F(SlidingPageTest, SlidingBeforeTheDesignSizeIsKnownIsAnErrorThatChangesNothing) {
    auto p = slid();
    // Leaves the page hidden at -W, a state unlike the start of pushFromRight(), which is at W.
    // The checks after the throw can therefore tell that the size was tested before anything was
    // changed.
    p->popToLeft();
    finishSlides();
    kit::GameInfo_internal::reset();
    EXPECT_THROW(p->pushFromRight(), std::logic_error);
    EXPECT_FALSE(p->visible());
    EXPECT_EQ(p->x(), -W);
}

}  // namespace
