#include <dlfcn.h>
#include <gtest/gtest.h>

#include "runtime/content/ContentLoader.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace {

bool mapped(const std::string& path) {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// A content's objects drawn into a picture (as a page slide's snapshot does) leave nothing in the
// renderer that calls into the content's code once the file is unmapped.
TEST(ContentDrawingTest, NothingOfADrawnContentIsReleasedAfterItsFileIsGone) {
    rt::ContentLoader loader;
    loader.load("swfs/Fixture_001");
    rt::Scheduler::instance().advance(0);
    ASSERT_NE(loader.content(), nullptr);
    auto picture = rt::BitmapData::create(64, 64, true, 0);
    picture->draw(*loader.content());
    loader.unload();
    rt::Scheduler::instance().advance(0);
    rt::Scheduler::instance().advanceFrames(1);
    ASSERT_FALSE(mapped(rt::ContentLoader::pathOf("swfs/Fixture_001")));

    // Enough drawings of short-lived objects that the renderer forgets its dead ones.
    for (int i = 0; i < 600; ++i) {
        auto dot = rt::Sprite::create();
        dot->graphics().beginFill(0xff8800);
        dot->graphics().drawRect(0, 0, 4, 4);
        picture->draw(*dot);
    }
}

}  // namespace
