/*
 * Checks which notices display objects receive when they are added, removed, moved or reordered,
 * and in what order. NoticeLog turns the notices of watched objects into text lines, which the
 * StageNotices fixture compares for two sprites and a child nested in the first. Several tests
 * change the tree from inside a handler, while notices are still being sent. The remaining tests
 * cover refused arguments, child order, and objects that outlive their parent or stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using namespace rt;

// Records every tree notice of the objects it watches as "name:type".
struct NoticeLog {
    std::vector<std::string> lines;
    // Listeners keep a pointer to this log, so it must outlive the events. They hold the watched
    // object by raw pointer, because a shared one in the object's own listener would keep that
    // object alive for good.
    void watch(const std::shared_ptr<DisplayObject>& o) {
        for (const char* type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, [this, o = o.get()](Event& e) {
                // Events bubble, so a parent's listener also hears its children's notices; the
                // target check keeps each notice to one line.
                if (e.target() == o) lines.push_back(o->name() + ":" + e.type());
            });
    }
};

std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = Sprite::create();
    s->setName(n);
    return s;
}

class StageNotices : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(512, 375);
    std::shared_ptr<Sprite> a = named("a"), b = named("b"), child = named("child");
    NoticeLog log;
    void SetUp() override {
        a->addChild(child);
        // Watching starts after the child has joined a, so that first "added" is in no log.
        for (auto& o : {a, b, child}) log.watch(o);
    }
};

TEST_F(StageNotices, AddingToStageReachesEveryDescendant) {
    stage->addChild(a);
    // The child gets no "added" line, because its own parent did not change; only its stage did.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:added", "a:addedToStage", "child:addedToStage"}));
    EXPECT_EQ(child->stage(), stage);
}

TEST_F(StageNotices, RemovingFromStageReachesDescendantsWhileStillInPlace) {
    stage->addChild(a);
    log.lines.clear();
    bool childStillOnStage = false;
    // Reads the stage from inside the handler, since it is already null by the time removeChild()
    // returns.
    child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { childStillOnStage = child->stage() != nullptr; });
    stage->removeChild(a);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:removed", "a:removedFromStage", "child:removedFromStage"}));
    EXPECT_TRUE(childStillOnStage);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(StageNotices, ReparentingOnStageLeavesAndArrivesAgain) {
    stage->addChild(a);
    stage->addChild(b);
    log.lines.clear();
    // Adding a child that already has a parent takes it out of there first, so the full set of
    // leaving notices comes before the arriving ones.
    b->addChild(child);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"child:removed", "child:removedFromStage", "child:added",
                                                   "child:addedToStage"}));
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b);
}

TEST_F(StageNotices, BringToFrontSendsNothing) {
    stage->addChild(a);
    stage->addChild(b);
    log.lines.clear();
    // Adding an existing child again only moves it to the top, here from index 0 to 1, and it
    // never leaves the stage.
    stage->addChild(a);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(stage->getChildIndex(*a), 1);
    stage->setChildIndex(a, 0);
    stage->swapChildren(a, b);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StageNotices, OffStageTreeHearsOnlyAddedAndRemoved) {
    b->addChild(a);
    b->removeChild(a);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:added", "a:removed"}));
}

TEST_F(StageNotices, AddedEventBubblesToTheNewParent) {
    int heard = 0;
    // The listener sits on the stage, so it hears the event only by bubbling; the target check
    // counts b's own notice alone.
    stage->addEventListener(Event::ADDED, [&](Event& e) { heard += e.target() == b.get(); });
    stage->addChild(b);
    EXPECT_EQ(heard, 1);
}

TEST_F(StageNotices, ChildrenBuiltInsideAddedToStageGetTheirNoticeOnce) {
    auto late = named("late");
    log.watch(late);
    // The new child joins a parent already on the stage and gets its notice from that addChild().
    // The walk over a's children that is still under way must not send it a second one.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { a->addChild(late); });
    stage->addChild(a);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "late:addedToStage"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "child:addedToStage"), 1);
}

TEST_F(StageNotices, ObjectRemovedByAnEarlierHandlerGetsNoAddedToStage) {
    // The parent is told before its children, so the child is gone before its turn comes.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { a->removeChild(child); });
    stage->addChild(a);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "child:addedToStage"), 0);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(StageNotices, HandlerRemovingTheChildDuringItsRemovalIsHarmless) {
    stage->addChild(a);
    // This call arrives in the middle of the outer removal of the same child; it must neither
    // throw nor send the notice again.
    a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { stage->removeChild(a); });
    stage->removeChild(a);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a:removedFromStage"), 1);
}

TEST(ContainerErrors, BadChildrenAndIndicesAreRefused) {
    auto stage = Stage::create(100, 100);
    auto a = Sprite::create(), b = Sprite::create();
    a->addChild(b);
    EXPECT_THROW(a->addChild(nullptr), std::invalid_argument);
    // Here b is already inside a, so this would close a loop in the tree.
    EXPECT_THROW(b->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(stage), std::invalid_argument);
    // With one child the valid insert positions are 0 and 1, while only index 0 can be read.
    EXPECT_THROW(a->addChildAt(Sprite::create(), 2), std::out_of_range);
    EXPECT_THROW(a->getChildAt(1), std::out_of_range);
    EXPECT_THROW(a->removeChild(Sprite::create()), std::invalid_argument);
    // The refused calls must leave the existing child in place.
    EXPECT_EQ(a->numChildren(), 1);
}

TEST(ContainerOrder, IndexOperationsAndLookupByName) {
    auto c = Sprite::create();
    auto x = named("x"), y = named("y"), z = named("z");
    c->addChild(x);
    c->addChild(z);
    c->addChildAt(y, 1);
    EXPECT_EQ(c->getChildAt(1), y);
    EXPECT_EQ(c->getChildByName("z"), z);
    EXPECT_EQ(c->getChildByName("none"), nullptr);
    c->swapChildrenAt(0, 2);
    EXPECT_EQ(c->getChildIndex(*x), 2);
    // The order is now z, y, x and both ends of the range are included, so z and y go and x
    // remains.
    c->removeChildren(0, 1);
    ASSERT_EQ(c->numChildren(), 1);
    EXPECT_EQ(c->getChildAt(0), x);
    EXPECT_TRUE(c->contains(x.get()));
    // An object counts as contained in itself.
    EXPECT_TRUE(c->contains(c.get()));
    EXPECT_FALSE(c->contains(y.get()));
}

TEST(ContainerLifetime, ChildOutlivesParentWithoutDanglingParent) {
    auto child = Sprite::create();
    {
        auto parent = Sprite::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    child->setX(3);  // must not touch the dead parent
}

}  // namespace

namespace {

TEST(StageLifetime, SurvivorsOfADeadStageArriveOnTheNextOne) {
    auto kept = rt::Sprite::create();
    {
        auto first = rt::Stage::create(100, 100);
        // The stage dies at the end of this block with the sprite still on it. Had the sprite kept
        // its on-stage state, the next stage would look like no arrival and send no notice.
        first->addChild(kept);
    }
    int arrivals = 0;
    kept->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { ++arrivals; });
    auto second = rt::Stage::create(100, 100);
    second->addChild(kept);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
