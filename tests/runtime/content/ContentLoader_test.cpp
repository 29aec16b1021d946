#include "runtime/content/ContentLoader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "FixtureHost.h"
#include "runtime/content/ContentManifest.h"
#include "runtime/content/IOErrorEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/Drag.h"
#include "runtime/input/PointerInput.h"
#include "runtime/display/Stage.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/tween/Tween.h"

namespace {

using rt::ContentLoader;

bool mapped(const std::string& path) {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

void nextTurn() { rt::Scheduler::instance().advance(0); }
// The turn that releases an unloaded file's objects and the frame whose end unmaps its code.
void closeTurns() {
    nextTurn();
    rt::Scheduler::instance().advanceFrames(1);
}

// A loader with its outcome recorded, and a stage to show the content on.
class ContentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::probe().reset();
        loader.addEventListener(rt::Event::INIT, [this](rt::Event&) { ++inits; });
        loader.addEventListener(rt::Event::IO_ERROR, [this](rt::Event& e) {
            errors.push_back(static_cast<rt::IOErrorEvent&>(e).text());
        });
    }

    // Whatever a test left loaded is gone before the next one loads the file again.
    void TearDown() override {
        stage->removeChildren();
        loader.unload();
        closeTurns();
    }

    std::shared_ptr<rt::DisplayObject> loadFixture(ContentLoader::ClassDomain domain = ContentLoader::ClassDomain::Child) {
        loader.load("swfs/Fixture_001", domain);
        nextTurn();
        return loader.content();
    }

    // Unloads, lets the deferred close run and says whether the file is still mapped.
    bool unloadAndClose() {
        if (auto c = loader.content(); c && c->parent()) c->parent()->removeChild(c);
        loader.unload();
        closeTurns();
        return mapped(path);
    }

    const std::string path = ContentLoader::pathOf("swfs/Fixture_001");
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(512, 375);
    ContentLoader loader;
    int inits = 0;
    std::vector<std::string> errors;
};

TEST_F(ContentLoaderTest, ReportsTheRootObjectAtALaterTurnAndItRunsOnTheStage) {
    loader.load("swfs/Fixture_001");
    EXPECT_EQ(inits, 0);
    EXPECT_EQ(loader.content(), nullptr);
    nextTurn();
    ASSERT_EQ(inits, 1);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(loader.content(), nullptr);
    EXPECT_EQ(fixture::probe().symbols, 3);

    stage->addChild(loader.content());
    // Past the tenth tick by half a tick, so that the count does not hang on where in a frame the
    // clock stood when the test began (it does not stand at 0 after other tests).
    rt::Scheduler::instance().advance(1050);
    stage->dispatchEvent(rt::Event(fixture::PING));
    fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::PING));

    const auto& p = fixture::probe();
    EXPECT_EQ(p.ticks, 10);
    EXPECT_EQ(p.delays, 1);
    EXPECT_GE(p.frames, 59);
    EXPECT_EQ(p.stagePings, 1);
    EXPECT_EQ(p.globalPings, 1);
    EXPECT_GE(p.tweenSteps, 59);
    EXPECT_GE(p.frameActions, 29);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 1u);
}

TEST_F(ContentLoaderTest, NothingOfTheFileRunsAfterUnloadAndItsCodeIsUnmapped) {
    stage->addChild(loadFixture());
    rt::Scheduler::instance().advance(150);  // one tick done; the delay still waits
    ASSERT_TRUE(mapped(path));
    fixture::Probe before = fixture::probe();

    EXPECT_FALSE(unloadAndClose());
    rt::Scheduler::instance().advance(2000);
    stage->dispatchEvent(rt::Event(fixture::PING));
    fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::PING));

    const auto& p = fixture::probe();
    EXPECT_EQ(p.ticks, before.ticks);
    EXPECT_EQ(p.delays, 0);
    EXPECT_EQ(p.frames, before.frames);
    EXPECT_EQ(p.stagePings, 0);
    EXPECT_EQ(p.globalPings, 0);
    EXPECT_EQ(p.tweenSteps, before.tweenSteps);
    EXPECT_EQ(p.frameActions, before.frameActions);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
    EXPECT_EQ(stage->listenerCount(fixture::PING), 0u);
    EXPECT_EQ(fixture::globalDispatcher().listenerCount(fixture::PING), 0u);
    EXPECT_EQ(loader.content(), nullptr);
}

TEST_F(ContentLoaderTest, ClassWideStateIsFreshOnEveryLoad) {
    for (auto domain : {ContentLoader::ClassDomain::Child, ContentLoader::ClassDomain::Program,
                        ContentLoader::ClassDomain::Child}) {
        ASSERT_NE(loadFixture(domain), nullptr);
        EXPECT_EQ(fixture::probe().instances, 1);
        EXPECT_EQ(fixture::probe().kitCount, 1);
        EXPECT_FALSE(unloadAndClose());
    }
}

TEST_F(ContentLoaderTest, ManyLoadsAndUnloadsWhileEverythingRunsLeaveNothingBehind) {
    auto& clock = rt::Scheduler::instance();
    std::size_t tasksBefore = clock.pendingTasks();
    for (int i = 0; i < 30; ++i) {
        stage->addChild(loadFixture(i % 2 ? ContentLoader::ClassDomain::Program : ContentLoader::ClassDomain::Child));
        ASSERT_EQ(fixture::probe().instances, 1) << "cycle " << i;
        clock.advance(250);
        fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::PING));
        ASSERT_FALSE(unloadAndClose()) << "cycle " << i;
    }
    EXPECT_EQ(fixture::probe().globalPings, 30);
    EXPECT_EQ(fixture::probe().delays, 0);
    EXPECT_EQ(clock.pendingTasks(), tasksBefore);
    EXPECT_EQ(stage->listenerCount(fixture::PING), 0u);
    EXPECT_EQ(fixture::globalDispatcher().listenerCount(fixture::ASK_TO_QUIT), 0u);
}

TEST_F(ContentLoaderTest, UnloadAskedForByTheContentsOwnCodeClosesOnlyAfterItReturns) {
    stage->addChild(loadFixture());
    bool mappedWhileAsked = false;
    loader.content()->addEventListener(fixture::QUIT, [&](rt::Event&) {
        stage->removeChild(loader.content());
        loader.unload();
        mappedWhileAsked = mapped(path);
    });
    fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::ASK_TO_QUIT));

    EXPECT_TRUE(mappedWhileAsked);
    EXPECT_EQ(fixture::probe().afterQuit, 1);
    closeTurns();
    EXPECT_FALSE(mapped(path));
}

TEST_F(ContentLoaderTest, ARootStillHeldKeepsTheCodeMappedUntilItIsLetGo) {
    auto root = loadFixture();
    loader.unload();
    rt::Scheduler::instance().advance(100);
    EXPECT_TRUE(mapped(path));
    root.reset();
    rt::Scheduler::instance().advanceFrames(1);
    EXPECT_FALSE(mapped(path));
}

// The program's tween keeps a weak reference to the content's root, whose bookkeeping lives in
// the file's code, until the tween next steps: the code must still be there then.
TEST_F(ContentLoaderTest, TheProgramsWeakReferencesToTheContentAreGoneBeforeItsCodeIs) {
    auto root = loadFixture();
    rt::Tween::to(root, 5, {{"alpha", 0}});
    root.reset();
    EXPECT_FALSE(unloadAndClose());
    rt::Scheduler::instance().advance(1000);
}

// The stage's renderer remembers where it drew each object, with a weak reference whose
// bookkeeping lives in the file's code for the file's own classes. The root's children die with it
// after it has left the screen, in a frame in which nothing shown changes; the renderer must let
// them go before the code goes, and not at the next change.
TEST_F(ContentLoaderTest, TheRenderersRecordsOfTheContentAreGoneBeforeItsCodeIs) {
    rt::StageRenderer renderer(stage, 64, 48);
    renderer.renderEachFrame();
    auto holder = rt::Sprite::create();
    stage->addChild(holder);
    holder->addChild(loadFixture());
    auto& clock = rt::Scheduler::instance();
    clock.advanceFrames(2);
    holder->removeChildren();
    clock.advanceFrames(1);
    loader.unload();
    closeTurns();
    EXPECT_FALSE(mapped(path));
    holder->setX(10);
    clock.advanceFrames(2);
}

// The same for the changes the renderer heard of but has not drawn yet: the content's tweened clip
// changed in frames that nobody rendered, then the file went; the next render must not touch
// the file's bookkeeping.
TEST_F(ContentLoaderTest, ChangesTheRendererHasNotDrawnYetOutliveTheContentsCode) {
    rt::StageRenderer renderer(stage, 64, 48);
    auto holder = rt::Sprite::create();
    stage->addChild(holder);
    holder->addChild(loadFixture());
    renderer.render();
    rt::Scheduler::instance().advanceFrames(3);
    holder->removeChildren();
    loader.unload();
    closeTurns();
    ASSERT_FALSE(mapped(path));
    renderer.render();
    holder->setX(10);
    renderer.render();
}

TEST_F(ContentLoaderTest, AnObjectOfTheFileLeftOnTheStageIsTakenOffBeforeTheCodeGoes) {
    stage->addChild(loadFixture());
    fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::LEAVE_ON_STAGE));
    ASSERT_EQ(stage->numChildren(), 2);
    EXPECT_FALSE(unloadAndClose());
    EXPECT_EQ(stage->numChildren(), 0);
    rt::Scheduler::instance().advanceFrames(2);  // the stage goes on drawing and ticking without it
}

TEST_F(ContentLoaderTest, AnObjectOfTheFileThatTheProgramKeepsKeepsTheCodeMappedUntilItIsLetGo) {
    stage->addChild(loadFixture());
    fixture::globalDispatcher().dispatchEvent(rt::Event(fixture::HAND_OVER));
    EXPECT_TRUE(unloadAndClose());
    rt::Scheduler::instance().advanceFrames(5);
    EXPECT_TRUE(mapped(path));
    fixture::probe().handedOver.reset();
    rt::Scheduler::instance().advanceFrames(1);
    EXPECT_FALSE(mapped(path));
}

// The content's root is an object of its own class: its shared bookkeeping is the file's code.
// What the program still remembers of it (the press, the drag, a child's way back to it) must be
// let go of without that code.
TEST_F(ContentLoaderTest, WhatTheProgramRemembersOfTheContentsObjectsIsLetGoOfAfterTheUnmap) {
    auto root = std::static_pointer_cast<rt::Sprite>(loadFixture());
    root->graphics().beginFill(0xff0000);
    root->graphics().drawRect(0, 0, 100, 100);
    stage->addChild(root);
    auto kept = rt::Sprite::create();
    root->addChild(kept);
    rt::PointerInput input(stage);
    input.down(0, {10, 10});
    root->startDrag();
    root.reset();
    EXPECT_FALSE(unloadAndClose());
    EXPECT_EQ(rt::Drag::instance().target(), nullptr);
    rt::Drag::instance().stop();
    input.up(0, {10, 10});
    EXPECT_EQ(kept->parent(), nullptr);
    kept.reset();
}

TEST_F(ContentLoaderTest, ALoadRightAfterAnUnloadWaitsForTheCloseAndStartsFresh) {
    ASSERT_NE(loadFixture(), nullptr);
    loader.unload();
    loader.load("swfs/Fixture_001");
    nextTurn();
    EXPECT_EQ(inits, 1);
    rt::Scheduler::instance().advanceFrames(3);
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(fixture::probe().instances, 1);
    EXPECT_FALSE(unloadAndClose());
}

TEST_F(ContentLoaderTest, ALoadOfAFileWhoseOldRootIsStillHeldFailsAfterWaiting) {
    auto held = loadFixture();
    loader.unload();
    loader.load("swfs/Fixture_001");
    rt::Scheduler::instance().advance(900);
    EXPECT_TRUE(errors.empty());
    rt::Scheduler::instance().advance(200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "swfs/Fixture_001: still in use: something holds an object of its own classes");
    EXPECT_EQ(inits, 1);
    held.reset();
    rt::Scheduler::instance().advanceFrames(1);
    EXPECT_FALSE(mapped(path));
}

TEST_F(ContentLoaderTest, AFileIsLoadedOnceAtATime) {
    ASSERT_NE(loadFixture(), nullptr);
    ContentLoader second;
    std::string error;
    second.addEventListener(rt::Event::IO_ERROR, [&](rt::Event& e) { error = static_cast<rt::IOErrorEvent&>(e).text(); });
    second.load("swfs/Fixture_001");
    nextTurn();
    EXPECT_EQ(error, "swfs/Fixture_001: loaded already; a content file is loaded once at a time");
    EXPECT_EQ(second.content(), nullptr);
    EXPECT_NE(loader.content(), nullptr);
    EXPECT_EQ(fixture::probe().instances, 1);
}

TEST_F(ContentLoaderTest, UnloadBeforeTheLoadCompletesAbandonsIt) {
    loader.load("swfs/Fixture_001");
    loader.unload();
    closeTurns();
    EXPECT_EQ(inits, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(mapped(path));
}

// Files that are not content, in a content folder of their own.
class BadContentTest : public ContentLoaderTest {
protected:
    void SetUp() override {
        ContentLoaderTest::SetUp();
        saved = ContentLoader::contentFolder();
        folder = std::filesystem::temp_directory_path() / ("content_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "swfs");
        std::ofstream(folder / "swfs/Corrupt.so") << "this is not a shared library";
        std::ofstream(folder / "swfs/Empty.so");
        for (const char* file : {"swfs/NoEntry.so", "swfs/BrokenArt.so", "swfs/Fixture_001.so"})
            std::filesystem::copy_file(std::filesystem::path(saved) / file, folder / file);
        // Listed as they are, so that what is wrong with them beyond the manifest is found.
        for (const char* file : {"Corrupt.so", "Empty.so", "NoEntry.so", "BrokenArt.so", "Fixture_001.so"})
            list(file, file);
        std::filesystem::create_directories(folder / "swfs/Folder.so");
        ContentLoader::setContentFolder(folder.string());
    }
    // Lists the file `as` in the manifest of the test's folder with the size and hash of `file`.
    void list(const std::string& as, const std::string& file) const {
        rt::ContentManifest::record(folder / "swfs", as, rt::ContentManifest::entryOf(folder / "swfs" / file));
    }
    void TearDown() override {
        ContentLoaderTest::TearDown();
        ContentLoader::setContentFolder(saved);
        std::filesystem::remove_all(folder);
    }
    std::string saved;
    std::filesystem::path folder;
};

TEST_F(BadContentTest, EveryUnreadableFileGivesTheInputOutputError) {
    struct Case {
        const char* address;
        const char* says;
    };
    for (Case c : {Case{"swfs/Missing", "no content file"}, Case{"swfs/Corrupt", "Corrupt.so"},
                   Case{"swfs/Empty", "Empty.so"}, Case{"swfs/NoEntry", "no entry"},
                   Case{"swfs/BrokenArt", "symbol 'Cat' at /symbols/0/frames/0/children/0/symbol: unknown symbol 'Tial'"},
                   Case{"swfs/Folder", "no content file"}, Case{"../swfs/Fixture_001", "inside the content folder"},
                   Case{"/etc/passwd", "inside the content folder"}}) {
        SCOPED_TRACE(c.address);
        errors.clear();
        loader.load(c.address);
        nextTurn();
        EXPECT_EQ(inits, 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.address), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        EXPECT_EQ(loader.content(), nullptr);
    }
    closeTurns();
    EXPECT_FALSE(mapped((folder / "swfs/NoEntry.so").string()));
}

// A damaged content file crashed the program inside dlopen (a bus error for one cut short, a
// segmentation fault for flipped bits): it is refused before any of it is mapped.
TEST_F(BadContentTest, AFileThatDoesNotMatchTheManifestIsRefusedBeforeItIsMapped) {
    namespace fs = std::filesystem;
    const fs::path swfs = folder / "swfs";
    const auto built = fs::file_size(swfs / "Fixture_001.so");
    auto flip = [](const fs::path& file, std::uintmax_t at) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(static_cast<std::streamoff>(at));
        char byte = static_cast<char>(f.get() ^ 0x5a);
        f.seekp(static_cast<std::streamoff>(at));
        f.put(byte);
    };
    struct Case {
        const char* title;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"cut to 4 kB", [](const fs::path& f) { fs::resize_file(f, 4096); }, "has 4096 bytes where"},
        {"cut to half", [&](const fs::path& f) { fs::resize_file(f, built / 2); }, "bytes where"},
        {"bits flipped in its header", [&](const fs::path& f) { flip(f, 20); }, "do not match its hash"},
        {"bits flipped in its code", [&](const fs::path& f) { flip(f, built / 3), flip(f, built / 2); },
         "do not match its hash"},
        {"not listed", [&](const fs::path& f) { fs::remove(swfs / rt::ContentManifest::FILE_NAME); list("Other.so", f.filename()); },
         "Damaged.so is not listed in"},
        {"no manifest", [&](const fs::path&) { fs::remove(swfs / rt::ContentManifest::FILE_NAME); }, "there is no"},
        {"a manifest of garbage",
         [&](const fs::path&) { std::ofstream(swfs / rt::ContentManifest::FILE_NAME) << "Damaged.so many\n"; },
         "line 1 of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fs::copy_file(swfs / "Fixture_001.so", swfs / "Damaged.so", fs::copy_options::overwrite_existing);
        list("Damaged.so", "Damaged.so");
        c.damage(swfs / "Damaged.so");
        errors.clear();
        loader.load("swfs/Damaged");
        nextTurn();
        EXPECT_EQ(inits, 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("swfs/Damaged: refused: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        EXPECT_FALSE(mapped((swfs / "Damaged.so").string()));
    }
}

// The manifest is kept by parallel builds: every file recorded keeps its line, a file built
// again has its line replaced, and a file that matches its line loads.
TEST_F(BadContentTest, TheManifestKeepsALineAFileAndLoadsWhatMatches) {
    namespace fs = std::filesystem;
    const fs::path swfs = folder / "swfs";
    std::vector<std::thread> writers;
    for (int i = 0; i < 8; ++i)
        writers.emplace_back([&, i] { list("Copy" + std::to_string(i) + ".so", "Fixture_001.so"); });
    for (auto& w : writers) w.join();
    list("Fixture_001.so", "Empty.so");
    list("Fixture_001.so", "Fixture_001.so");
    std::ifstream manifest(swfs / rt::ContentManifest::FILE_NAME);
    std::vector<std::string> lines;
    for (std::string line; std::getline(manifest, line);) lines.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(lines, (std::vector<std::string>{"BrokenArt.so", "Copy0.so", "Copy1.so", "Copy2.so", "Copy3.so", "Copy4.so",
                                               "Copy5.so", "Copy6.so", "Copy7.so", "Corrupt.so", "Empty.so",
                                               "Fixture_001.so", "NoEntry.so"}));
    loader.load("swfs/Fixture_001");
    nextTurn();
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
