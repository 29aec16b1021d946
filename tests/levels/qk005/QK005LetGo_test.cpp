// The baby lets go wherever the finger lifts short of the first station, also over the hint bubble
// or Home lying above it, and when the pointer is taken away: it slides back to its start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/input/Drag.h"
#include "tests/levels/support/LevelScene.h"

namespace {

class QK005LetGo : public leveltest::LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        load("QK_005", "level5");
    }
};

TEST_F(QK005LetGo, TheBabyLetsGoOverTheHintBubbleHomeOrByACancel) {
    auto baby = find("ChildMc");
    rt::Point start{baby->x(), baby->y()};
    struct Case {
        const char* over;
        bool cancel;
    };
    for (Case c : {Case{"list_mc", false}, Case{"HomeBtn", false}, Case{"list_mc", true}}) {
        SCOPED_TRACE(std::string(c.over) + (c.cancel ? ", cancelled" : ", lifted"));
        rt::Point a = centreOf(*baby);
        pointer().press(a.x, a.y);
        frames(1);
        rt::Point b = centreOf(*find(c.over));
        pointer().move(b.x, b.y);
        frames(1);
        if (c.cancel)
            pointer().cancel();
        else
            pointer().release(b.x, b.y);
        EXPECT_EQ(rt::Drag::instance().target(), nullptr);
        wait(300);
        EXPECT_DOUBLE_EQ(baby->x(), start.x);
        EXPECT_DOUBLE_EQ(baby->y(), start.y);
    }
    EXPECT_EQ(reported().size(), 0u) << "a baby let go over Home is no tap on Home";
}

}  // namespace
