/*
 * These tests drive a stack of pages through push, pop, splice and clean, and compare three things
 * that can differ: the stack's list, the children of the root container, and each page's place and
 * visibility. Slides advance only when a test runs frames, so checks made straight after a call
 * see the start of a slide, and finishSlides has to run before the end state is checked. A page
 * may be off the list and still be a hidden child of the root.
 */
#include "src/game/uistack/UIStackBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SlideFixture.h"

namespace {

using kit::PushUIBase;
using kit::PushUIBySliding;

class UIStackTest : public SlideFixture {
protected:
    std::shared_ptr<PushUIBySliding> a = page(0xFF0000), b = page(0x00FF00), c = page(0x0000FF);

    // The pushes all start before any frame runs, so their slides overlap, and one run of 30
    // frames outlasts the 24 that a slide takes.
    void pushAll(std::initializer_list<std::shared_ptr<PushUIBySliding>> pages) {
        for (const auto& p : pages) stack->push(p);
        finishSlides();
    }
};

TEST_F(UIStackTest, TheFirstPushShowsThePageWhereItStandsWithoutCallingBack) {
    // A start other than 0 shows that the first push leaves the position alone; at 0 the test
    // could not tell.
    a->setX(7);
    int calls = 0;
    stack->push(a, [&] { ++calls; });
    EXPECT_FALSE(a->sliding());
    finishSlides();
    EXPECT_EQ(a->x(), 7);
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(showsLive(*a));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stack->length(), 1);
    EXPECT_EQ(a->uiStack(), std::shared_ptr<kit::IUIStack>(stack));
}

TEST_F(UIStackTest, PushingSlidesTheNewPageInFromTheRightAndTheOldOneOutToTheLeft) {
    pushAll({a});
    std::vector<std::string> log;
    stack->push(b, [&] {
        log.push_back(std::string("callback: b at ") + std::to_string(int(b->x())) +
                      (a->visible() ? ", a still visible" : ", a hidden"));
    });
    // No frame has run yet: the new page waits one full width to the right, at 512, and the old
    // one has not moved.
    EXPECT_EQ(b->x(), W);
    EXPECT_EQ(a->x(), 0);
    midSlide();
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(b->x(), W);
    // The distance stays one page width throughout: when b is at 200, a has to be at -312.
    EXPECT_DOUBLE_EQ(b->x() - a->x(), W) << "the two pages move side by side";
    EXPECT_TRUE(log.empty());
    finishSlides();

    // The log records the state inside the callback: b has arrived, but a is hidden only after the
    // callback returns. Code in the callback can therefore still see the old page.
    EXPECT_EQ(log, (std::vector<std::string>{"callback: b at 0, a still visible"}));
    EXPECT_EQ(a->x(), -W);
    EXPECT_FALSE(a->visible());
    // The covered page stays a child of the root, hidden and one width to the left, which is where
    // a later pop starts its slide.
    EXPECT_TRUE(inRoot(a, root));
    EXPECT_TRUE(b->visible());
    EXPECT_TRUE(showsLive(*b));
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), b);
    EXPECT_EQ(stack->length(), 2);
}

TEST_F(UIStackTest, PoppingSeveralPagesSlidesOnlyTheTopOutAndBringsTheNewTopBack) {
    pushAll({a, b, c});
    // A module's music follows its stage notices: coming back must not look like leaving.
    int stageNotices = 0;
    // The listeners go on after pushAll, so only the pop is counted. Bringing a to the front must
    // reorder it within the root; removing and adding it again would raise both notices.
    for (const char* type : {rt::Event::ADDED_TO_STAGE, rt::Event::REMOVED_FROM_STAGE})
        a->addEventListener(type, [&](rt::Event&) { ++stageNotices; });
    bool cRemovedAtCallback = false;
    int calls = 0;
    auto popped = stack->pop(2, [&] {
        ++calls;
        cRemovedAtCallback = c->parent() == nullptr;
    });
    // The result is the old top, c, although two pages leave the list. These checks run before any
    // frame, so they see a at -512 and c still at 0.
    EXPECT_EQ(popped, c);
    EXPECT_EQ(stack->length(), 1);
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), a) << "the new top is brought to the front";
    EXPECT_EQ(a->x(), -W);
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(c->x(), 0);
    EXPECT_FALSE(b->sliding());
    finishSlides();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stageNotices, 0);
    // The popped top leaves the root before the callback runs, so the callback can already put it
    // elsewhere.
    EXPECT_TRUE(cRemovedAtCallback);
    EXPECT_EQ(c->x(), W);
    // The page between is dropped from the list without a slide and stays in the root, hidden.
    EXPECT_TRUE(inRoot(b, root));
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(a->x(), 0);
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(showsLive(*a));
    EXPECT_EQ(stack->pop(), nullptr) << "the last page stays";
}

TEST_F(UIStackTest, PopsThatWouldEmptyTheStackOrCountBelowOneChangeNothing) {
    struct Case {
        const char* name;
        int pages;
        int count;
    };
    // A count is accepted from 1 up to one less than the number of pages: three pages allow 1 or
    // 2, and 3 would leave none.
    for (const Case& t : {Case{"count 0", 3, 0}, Case{"negative count", 3, -1}, Case{"stack of one", 1, 1},
                          Case{"count 2 on two pages", 2, 2}, Case{"count 3 on three pages", 3, 3}}) {
        SCOPED_TRACE(t.name);
        auto r = rt::Sprite::create();
        stage->addChild(r);
        auto s = std::make_shared<kit::UIStackBase>(r);
        std::vector<std::shared_ptr<PushUIBySliding>> pages;
        for (int i = 0; i < t.pages; ++i) {
            pages.push_back(page(0x808080));
            s->push(pages.back());
        }
        // The slides of the pushes must be over first, or the sliding check below would see them
        // instead of an effect of the pop.
        finishSlides();
        int calls = 0;
        EXPECT_EQ(s->pop(t.count, [&] { ++calls; }), nullptr);
        EXPECT_EQ(s->length(), t.pages);
        EXPECT_EQ(r->getChildAt(r->numChildren() - 1), pages.back());
        for (const auto& p : pages) EXPECT_FALSE(p->sliding());
        // More frames run so that a callback delayed until the end of a slide would still be
        // counted.
        finishSlides();
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(UIStackTest, SpliceChangesOnlyTheList) {
    pushAll({a, b, c});
    std::vector<bool> shown;
    for (const auto& child : root->children()) shown.push_back(child->visible());
    auto order = root->children();

    stack->splice(1, 1);
    finishSlides();
    EXPECT_EQ(stack->length(), 2);
    EXPECT_EQ(root->children(), order);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->visible(), shown[i]);

    EXPECT_EQ(stack->pop(), c) << "b left the list, so a comes back";
    finishSlides();
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
}

TEST_F(UIStackTest, PagesAreFoundByTheirPlaceInTheList) {
    pushAll({a, b, c});
    const std::pair<int, std::shared_ptr<PushUIBase>> places[] = {{-1, nullptr}, {0, a}, {1, b}, {2, c}, {3, nullptr}};
    for (const auto& [position, expected] : places) EXPECT_EQ(stack->pageAt(position), expected) << position;
    stack->splice(1, 1);
    EXPECT_EQ(stack->pageAt(1), c) << "b is off the list, though still in the root";
    EXPECT_EQ(stack->pageAt(2), nullptr);
}

TEST_F(UIStackTest, SpliceCountsAreClampedAndBadPositionsRejected) {
    pushAll({a, b, c});
    // Only one page remains from position 2, so a count of 10 takes just that one and leaves two.
    stack->splice(2, 10);
    EXPECT_EQ(stack->length(), 2);
    // A start equal to the length is accepted and removes nothing; with two pages listed, 3 is the
    // first start too far, even with a count of 0.
    stack->splice(2, 1);
    EXPECT_EQ(stack->length(), 2);
    for (auto [start, count] : {std::pair{-1, 1}, std::pair{3, 0}, std::pair{0, -1}}) {
        SCOPED_TRACE(std::to_string(start) + ", " + std::to_string(count));
        EXPECT_THROW(stack->splice(start, count), std::out_of_range);
        EXPECT_EQ(stack->length(), 2);
    }
}

TEST_F(UIStackTest, CleanTakesPagesOffTheListAndTheRootWithoutSliding) {
    for (bool keepTop : {true, false}) {
        SCOPED_TRACE(keepTop ? "keeping the top" : "everything");
        auto r = rt::Sprite::create();
        auto s = std::make_shared<kit::UIStackBase>(r);
        auto p1 = page(1), p2 = page(2), p3 = page(3);
        for (const auto& p : {p1, p2, p3}) s->push(p);
        finishSlides();

        s->clean(keepTop);
        EXPECT_EQ(s->length(), keepTop ? 1 : 0);
        EXPECT_EQ(r->numChildren(), keepTop ? 1 : 0);
        EXPECT_EQ(p3->parent() == r, keepTop);
        EXPECT_EQ(p1->parent(), nullptr);
        EXPECT_FALSE(p3->sliding());
    }
}

TEST_F(UIStackTest, BadPushesAreRejectedAndListNothing) {
    EXPECT_THROW(stack->push(nullptr), std::invalid_argument);
    auto holder = PushUIBase::create(root);  // a page that holds the root cannot go into it
    EXPECT_THROW(stack->push(holder), std::invalid_argument);
    EXPECT_EQ(stack->length(), 0);
    EXPECT_THROW(kit::UIStackBase(nullptr), std::invalid_argument);
}

TEST_F(UIStackTest, AStackWhoseRootHasGoneSaysSo) {
    auto r = rt::Sprite::create();
    auto s = std::make_shared<kit::UIStackBase>(r);
    // The stack does not keep its root alive: once the last outside owner lets go, root() gives
    // null and push must report it.
    r.reset();
    EXPECT_EQ(s->root(), nullptr);
    try {
        s->push(a);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // The type alone would not do, because the invalid_argument thrown for a null page is a
        // logic_error too.
        EXPECT_NE(std::string(e.what()).find("root container has gone"), std::string::npos);
    }
}

TEST_F(UIStackTest, BasePagesAreStackedButNeverMoveNorCallBack) {
    auto p1 = PushUIBase::create(block(1)), p2 = PushUIBase::create(block(2));
    int calls = 0;
    stack->push(p1);
    stack->push(p2, [&] { ++calls; });
    // The pop succeeds and shortens the list, yet p2 stays in the root, and neither the push nor
    // the pop calls back.
    EXPECT_EQ(stack->pop(1, [&] { ++calls; }), p2);
    finishSlides();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(inRoot(p2, root)) << "only a sliding page leaves the root by itself";
    EXPECT_EQ(p1->x(), 0);
}

}  // namespace
