// The whole shell played through with a recording host: start, the level select, a level content
// file placed under the game's first level name, its completion and the well-done popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "runtime/display/MovieClip.h"
#include "src/data/IO.h"
#include "src/game/GameEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/WellDoneBase.h"
#include "src/property/PropertyManager.h"
#include "tests/app/GameRun.h"
#include "tests/app/ShellFlow.h"
#include "tests/support/ContainedErrors.h"

namespace {

using kit::LevelItem;
using Errors = std::vector<testsupport::ContainedError>;

// The built fixture levels, under the names of the game's first two levels.
constexpr const char* LEVEL_1 = "LevelA";
// These names key the fixture's records and commands, not positions in the game: LastLevelsTest
// places the same two builds as levels 8 and 9 and still addresses them as LEVEL_1 and LEVEL_2.
constexpr const char* LEVEL_2 = "LevelB";

// Runs the game on fixture levels that finish, quit or fail on command. Tests read the outcome
// from three places: the fixture's records, the host's message log and the stored completion
// flags.
class MainFlowTest : public gametest::GameRun {
protected:
    // The order matters. GameRun::SetUp makes the folder that placeContent copies into, and the
    // host must be in the slot before start-up for the game to be ready at once. The start comes
    // last and is virtual, so a derived fixture can place more files or hold the start back.
    void SetUp() override {
        GameRun::SetUp();
        levelfixture::clearRecords();
        placeContent("HostLevel_A", "QK_001");
        placeContent("HostLevel_B", "QK_002");
        host.install();
        startGame();
    }
    // The game as it ships; a fixture may start another way.
    virtual void startGame() { start(); }

    // The banner and scene-change requests the host has had, as "banner on", "banner off", "ad".
    std::vector<std::string> flowRequests() const {
        // Order of arrival is kept and other messages are skipped, so a test can compare the whole
        // list without caring about tracking or toasts in between.
        std::vector<std::string> out;
        for (const auto& m : host.received) {
            if (m.name == "LUMIVO_SHOW_SCENE_CHANGE_AD") out.push_back("ad");
            if (m.name == "LUMIVO_SET_BANNER_AD_VISIBLE")
                out.push_back(m.argument.asRecord().find("visible")->asBool() ? "banner on" : "banner off");
        }
        return out;
    }
    // The mark is a count of flowRequests(), not of raw host messages; take it as
    // flowRequests().size() just before the step under test.
    std::vector<std::string> requestsSince(std::size_t from) const {
        // One local copy serves both iterators, since two calls of flowRequests() would give
        // iterators into different vectors. With five requests, a mark of 3 gives the last two; a
        // mark past the end gives an empty list.
        auto all = flowRequests();
        return {all.begin() + std::min(from, all.size()), all.end()};
    }

    // From the level select into level n: its loading screen, the load and the slide.
    void enterLevel(int n) { tap("level_" + std::to_string(n), 2000); }

    // Takes the fixture's name of the level now being played. It needs a flow with a well-done
    // popup and leaves that popup open, ready for doubleTap. A failed ASSERT here returns from
    // this helper only; the calling test runs on.
    void finish(const char* level) {
        levelfixture::command(level, levelfixture::COMPLETE);
        harness.advance(1000);
        ASSERT_NE(kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID), nullptr) << "the popup is up";
    }

    // Two quick taps on a button of the popup: the second lands while it closes. (The screens
    // under the popup have buttons of the same names.)
    void doubleTap(const std::string& button) {
        auto property = kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID);
        ASSERT_NE(property, nullptr) << "the popup is up";
        // The buttons are looked up in the popup's own art, its first child, because a search by
        // name over the stage could find a button of a screen below.
        auto popup = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(property->ui());
        auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(popup->getChildAt(0));
        // Bounds are taken in stage coordinates, as the pointer expects, and the centre is worked
        // out once before the first tap: x 100 with width 40 gives 120. The second tap then hits
        // the same spot whatever the closing popup has done.
        auto r = art->getChildByName(button)->getBounds(stage.get());
        rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
        harness.pointer().click(at.x, at.y);
        harness.advance(100);
        harness.pointer().click(at.x, at.y);
        // Long enough for the popup to close and for the level change it started, with its load
        // and slide, to finish.
        harness.advance(2000);
    }

    // Only works while the level select is on the stage, as find throws for a name it cannot find.
    // The result is 0 when the object is no movie clip, which shows up as a mismatch with the
    // expected frame.
    int frameOf(int level) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(harness.pointer().find("level_" + std::to_string(level)));
        return clip ? clip->currentFrame() : 0;
    }

    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& m : host.received)
            if (m.name == "LUMIVO_SHOW_INFO") out.push_back(m.argument.asRecord().find("info")->asText());
        return out;
    }

    static bool stored(int level) {
        // A level never finished has no boolean under its key, so the type is checked before the
        // value is read.
        rt::Value v = kit::IO::readData("level" + std::to_string(level) + "_completed");
        return v.isBool() && v.asBool();
    }
};

TEST_F(MainFlowTest, FinishingTheFirstLevelAndGoingHomeShowsItCompletedAndTheSecondOpen) {
    tap("start_mc");
    enterLevel(1);
    ASSERT_EQ(levelfixture::record(LEVEL_1).arrivals, 1);
    EXPECT_FALSE(stored(1));

    finish(LEVEL_1);
    EXPECT_TRUE(stored(1)) << "stored before the player leaves";
    EXPECT_NE(game->currentLevel(), nullptr) << "the level stays under the popup";

    // The level select has a home_mc too. Had the second tap reached it, the player would be on
    // the title screen and the stack length 1 instead of 2.
    doubleTap("home_mc");
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(game->uiStack()->length(), 2) << "back on the level select, not further";
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    // Level 2 is open because level 1 is stored as completed; nothing is stored for level 2
    // itself, as the check below confirms.
    EXPECT_EQ(frameOf(2), LevelItem::OPEN_FRAME);
    EXPECT_EQ(frameOf(3), LevelItem::LOCKED_FRAME);
    EXPECT_FALSE(stored(2));

    tap("home_mc");
    EXPECT_EQ(game->uiStack()->length(), 1);
    // Start-up, the level select, the level entered, the popup open and closed (it hides the
    // banner while it is up), the level left, back to the title screen.
    EXPECT_EQ(flowRequests(), (std::vector<std::string>{"banner off", "banner on", "ad", "banner off", "banner on",
                                                        "ad", "ad", "banner off"}));
    ASSERT_FALSE(host.received.empty());
    EXPECT_EQ(host.received.front().name, "LUMIVO_API_INIT");
}

TEST_F(MainFlowTest, ReplayReloadsTheLevelWithoutAnAdAndNextGoesOnWithExactlyOne) {
    tap("start_mc");
    enterLevel(1);
    finish(LEVEL_1);

    // Counted after the popup has opened, so its own "banner off" lies before the mark.
    auto before = flowRequests().size();
    doubleTap("replay_mc");
    // One for the first entry and one for the replay; a second tap that counted would make it 3.
    EXPECT_EQ(levelfixture::record(LEVEL_1).made, 2) << "reloaded once";
    EXPECT_EQ(levelfixture::record(LEVEL_1).arrivals, 2);
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"banner on"}) << "the popup's banner back, no ad";

    finish(LEVEL_1);
    before = flowRequests().size();
    doubleTap("next_mc");
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1) << "entered once";
    EXPECT_EQ(game->currentLevelIndex(), 2);
    // One dispose for the copy replaced by the replay, one for the copy left by the step to level
    // 2.
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 2) << "the finished level goes once the next has started";
    EXPECT_EQ(requestsSince(before), (std::vector<std::string>{"banner on", "ad"}));

    finish(LEVEL_2);
    EXPECT_TRUE(stored(2));
    doubleTap("home_mc");
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(2), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(3), LevelItem::OPEN_FRAME);
    EXPECT_EQ(levelfixture::record(LEVEL_2).disposes, 1);
}

// A level that asks for the next one twice, the second time while that one is still loading.
TEST_F(MainFlowTest, ALevelAskingForTheNextTwiceGoesOnOnce) {
    tap("start_mc");
    enterLevel(1);
    auto before = flowRequests().size();
    levelfixture::command(LEVEL_1, levelfixture::NEXT);
    // Short enough that level 2 is still loading at the second request. Had both counted, the game
    // would have gone on to level 3.
    harness.advance(100);
    levelfixture::command(LEVEL_1, levelfixture::NEXT);
    harness.advance(2000);
    EXPECT_EQ(game->currentLevelIndex(), 2);
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1);
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"ad"});
    // Finishing now must be stored under level 2, which shows that the double request did not
    // shift the numbering.
    finish(LEVEL_2);
    EXPECT_TRUE(stored(2));
    EXPECT_FALSE(stored(3));
}


// A level whose code fails, while it is played or under the well-done popup, is left for the
// level select with a toast; the game goes on.
TEST_F(MainFlowTest, ALevelWhoseCodeFailsIsLeftForTheLevelSelectWithAToast) {
    for (bool underThePopup : {false, true}) {
        SCOPED_TRACE(underThePopup ? "under the popup" : "while played");
        // Both passes share one running game, so records and messages are emptied to make the
        // counts below hold for a single pass.
        levelfixture::clearRecords();
        host.received.clear();
        tap("start_mc");
        enterLevel(1);
        if (underThePopup) finish(LEVEL_1);
        levelfixture::command(LEVEL_1, levelfixture::FAIL);
        harness.advance(1000);
        // The errors are taken out as they are compared, so the second pass again expects exactly
        // one.
        EXPECT_EQ(testsupport::takeContainedErrors(), (Errors{{"swfs/QK_001.so", levelfixture::HANDLER_FAILURE}}));
        EXPECT_EQ(toasts(), std::vector<std::string>{"模块运行出错：QK_001.so"});
        EXPECT_EQ(kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID), nullptr) << "no popup left";
        EXPECT_EQ(game->currentLevel(), nullptr);
        EXPECT_EQ(game->uiStack()->length(), 2) << "on the level select";
        EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
        auto requests = flowRequests();
        // Only the ads are counted, because the banner requests differ between the passes: the
        // popup hides and restores the banner.
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "ad"), 2) << "entering and leaving";
        // Back to the title screen, where the next pass and the last entry below find start_mc.
        tap("home_mc");
    }
    // The last pass has left its own arrival in the record, so the new entry is checked as a
    // difference.
    int arrivals = levelfixture::record(LEVEL_1).arrivals;
    tap("start_mc");
    enterLevel(1);
    EXPECT_EQ(levelfixture::record(LEVEL_1).arrivals, arrivals + 1) << "the game goes on";
}

TEST_F(MainFlowTest, TheLevelHearsItsPreCompleteWithItsCompletionStoredBeforeThePopupOpens) {
    tap("start_mc");
    enterLevel(1);
    std::vector<std::string> seen;
    // The listener can be added only once the level is entered, since it sits on the content of
    // the current level. It notes the state at the moment of the event, and the single entry
    // expected below also proves that the event came once.
    game->currentLevel()->content()->addEventListener(kit::GameEvent::LEVEL_PRE_COMPLETE, [&](rt::Event&) {
        bool popup = kit::PropertyManager::getProperty(kit::WellDoneBase::PROPERTY_ID) != nullptr;
        seen.push_back(std::string(stored(1) ? "stored" : "not stored") + ", popup " + (popup ? "open" : "closed"));
    });
    finish(LEVEL_1);
    EXPECT_EQ(seen, std::vector<std::string>{"stored, popup closed"});
}

// A damage done to a level's content file after it was placed and listed in the manifest.
struct BadFile {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    void (*damage)(const std::filesystem::path& file);
};
// GoogleTest finds this through the argument's type and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const BadFile& f, std::ostream* out) { *out << f.what; }

namespace damage {
void remove(const std::filesystem::path& file) { std::filesystem::remove(file); }
void replace(const std::filesystem::path& file) {
    // The literal is split because a hex escape takes in as many hex digits as follow: unsplit,
    // the E of ELF would become part of it. The file thus opens with the four ELF magic bytes and
    // holds nothing usable after them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x7f" "ELF, or so it says";
}
// Cut short, the file's segments reach past its end: mapped unchecked, that is a SIGBUS.
void cutTo4KB(const std::filesystem::path& file) { std::filesystem::resize_file(file, 4096); }
// Unlike the cut to 4 KB, what remains grows with the file: 20000 bytes become 10000.
void cutToHalf(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}
// The size stays: only the hash tells.
void flipBits(const std::filesystem::path& file) {
    auto middle = static_cast<std::streamoff>(std::filesystem::file_size(file) / 2);
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    // For a file of 20000 bytes these are offsets 10000, 10061 and 14093. The file must have at
    // least 8187 bytes, or the last offset falls past its end.
    for (std::streamoff at : {middle, middle + 61, middle + 4093}) {
        bytes.seekg(at);
        char c = static_cast<char>(bytes.get());
        // A file stream has one position for reading and writing, and get() has moved it on by
        // one; seeking back puts the changed byte over the one read. The seek is also required
        // between a read and a write.
        bytes.seekp(at);
        // XOR with a non-zero value changes any byte: 0x41 becomes 0x65.
        bytes.put(static_cast<char>(c ^ 0x24));
    }
}
}  // namespace damage

// The level's content file is missing or damaged: after the toast the player is back on the
// level select, which answers as before, and the log says why the file was not loaded. Mended,
// the file loads again.
class BrokenLevelFileTest : public MainFlowTest, public testing::WithParamInterface<BadFile> {
protected:
    // The file must already be placed. The good copy is taken before the damage and kept outside
    // the content folder, while the manifest keeps the entry of the undamaged file. The capture
    // starts last, and GoogleTest allows just one at a time.
    void breakFile(const std::string& file) {
        broken = dir / "content" / "swfs" / (file + ".so");
        std::filesystem::copy_file(broken, dir / "good.so");
        GetParam().damage(broken);
        testing::internal::CaptureStderr();
        capturing = true;
    }
    void TearDown() override {
        // Reached with the flag still set when a test ended before expectBackOnTheLevelSelect; the
        // capture is ended here so that the next test can start its own.
        if (capturing) testing::internal::GetCapturedStderr();
        MainFlowTest::TearDown();
    }
    void repairFile() const {
        // Overwriting is needed because all the damages but the removal leave a file in place. The
        // manifest needs no change, as the bytes are again those it lists.
        std::filesystem::copy_file(dir / "good.so", broken, std::filesystem::copy_options::overwrite_existing);
    }
    void expectBackOnTheLevelSelect(const std::string& file) {
        // Reading the log ends the capture, so this may run once after breakFile; the flag is
        // cleared at once to keep TearDown from ending it a second time.
        std::string log = testing::internal::GetCapturedStderr();
        capturing = false;
        EXPECT_EQ(toasts(), std::vector<std::string>{"模块加载失败：" + file + ".so"});
        // Only the start of the line is checked, since the reason after it depends on the kind of
        // damage.
        EXPECT_NE(log.find("game: cannot load swfs/" + file + ".so: "), std::string::npos) << log;
        EXPECT_EQ(game->currentLevel(), nullptr);
        EXPECT_EQ(game->uiStack()->length(), 2);
        EXPECT_EQ(game->numChildren(), 2) << "the title screen and the level select, nothing covered";
    }
    void expectEnteredOnceRepaired(int n, const char* level) {
        repairFile();
        enterLevel(n);
        // The count runs from SetUp, so 1 also says that the attempt on the broken file never
        // arrived.
        EXPECT_EQ(levelfixture::record(level).arrivals, 1);
        EXPECT_NE(game->currentLevel(), nullptr);
    }
    std::filesystem::path broken;
    bool capturing = false;
};

TEST_P(BrokenLevelFileTest, EnteringItShowsTheToastAndBringsThePlayerBackToTheLevelSelect) {
    breakFile("QK_001");
    tap("start_mc");
    enterLevel(1);
    harness.advance(1000);
    expectBackOnTheLevelSelect("QK_001");
    EXPECT_EQ(frameOf(1), LevelItem::OPEN_FRAME);
    expectEnteredOnceRepaired(1, LEVEL_1);
}

TEST_P(BrokenLevelFileTest, AfterAStepToItTheFinishedLevelGoesToo) {
    breakFile("QK_002");
    tap("start_mc");
    enterLevel(1);
    finish(LEVEL_1);
    doubleTap("next_mc");
    harness.advance(1000);
    expectBackOnTheLevelSelect("QK_002");
    // Level 1 is disposed although its successor never arrived; it does not stay behind as the
    // current level.
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(2), LevelItem::OPEN_FRAME);
    tap("home_mc");
    EXPECT_EQ(game->uiStack()->length(), 1) << "the level select answers";
    tap("start_mc");
    expectEnteredOnceRepaired(2, LEVEL_2);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenLevelFileTest,
                         testing::Values(BadFile{"missing", damage::remove}, BadFile{"garbage", damage::replace},
                                         BadFile{"cut_to_4KB", damage::cutTo4KB},
                                         BadFile{"cut_to_half", damage::cutToHalf},
                                         BadFile{"flipped_bits", damage::flipBits}),
                         [](const auto& info) { return std::string(info.param.what); });

// The last two levels of the game, items 8 and 9, with the seven before them finished.
class LastLevelsTest : public MainFlowTest {
protected:
    void startGame() override {
        placeContent("HostLevel_A", "QK_011");
        placeContent("HostLevel_B", "QK_012");
        // The storage folder is part of the settings, so they must be in force before the records
        // are written. The later start() applies the same settings again.
        rt::SystemServices::instance().configure(settings);
        // Level 8 is left as the first unfinished one, with level 9 waiting for it.
        for (int n = 1; n <= 7; ++n) kit::IO::writeData("level" + std::to_string(n) + "_completed", true);
        start();
    }
};

TEST_F(LastLevelsTest, NextFromTheEighthEntersTheNinthModuleWithOneAd) {
    tap("start_mc");
    enterLevel(8);
    ASSERT_NE(game->currentLevel(), nullptr);
    EXPECT_EQ(game->currentLevel()->levelID(), "level8");
    // The build addressed as LEVEL_1 is playing as level 8 here.
    finish(LEVEL_1);
    auto before = flowRequests().size();
    doubleTap("next_mc");
    ASSERT_NE(game->currentLevel(), nullptr);
    EXPECT_EQ(game->currentLevel()->levelID(), "level9");
    EXPECT_EQ(game->currentLevelIndex(), 9);
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1);
    EXPECT_EQ(requestsSince(before), (std::vector<std::string>{"banner on", "ad"}));
    finish(LEVEL_2);
    EXPECT_TRUE(stored(9));
}

// The shell's flow over the game's screens with a configuration of the test's own.
class ShellFlowTest : public MainFlowTest {
protected:
    // Each test starts its own flow through startFlow, so game stays null and tests ask flow for
    // the current level and the screens. The inherited helpers work on the stage, the host and the
    // storage, and serve both.
    void startGame() override {}
    void TearDown() override {
        // The flow leaves the stage before the base class resets the shared state; it is null if a
        // test never started one.
        if (flow) stage->removeChild(flow);
        flow.reset();
        MainFlowTest::TearDown();
    }
    void startFlow(gametest::FlowChanges changes) {
        rt::SystemServices::instance().configure(settings);
        flow = gametest::ShellFlow::create(stage, std::move(changes));
        stage->addChild(flow);
    }
    // No level waits for the one before it.
    static void openEveryLevel() {
        // The new record is built from the old one before it replaces it, and keeps the file name
        // alone, so whatever made a level wait is dropped.
        for (auto& entry : kit::GameConfigBase::LEVELS) entry = rt::Record().set("swf", entry["swf"]);
    }

    std::shared_ptr<gametest::ShellFlow> flow;
};

TEST_F(ShellFlowTest, WithoutAPopupAFinishedLevelIsLeftAtOnceAndShownCompleted) {
    startFlow({.wellDone = false});
    tap("start_mc");
    enterLevel(1);
    auto before = flowRequests().size();
    // Commanded directly because finish() would demand a popup. The check that follows comes
    // before the clock moves: the completion is stored within the command itself.
    levelfixture::command(LEVEL_1, levelfixture::COMPLETE);
    EXPECT_TRUE(stored(1));
    harness.advance(1000);
    EXPECT_EQ(flow->currentLevel(), nullptr);
    EXPECT_EQ(flow->uiStack()->length(), 2) << "on the level select";
    EXPECT_EQ(levelfixture::record(LEVEL_1).disposes, 1);
    EXPECT_EQ(frameOf(1), LevelItem::COMPLETED_FRAME);
    EXPECT_EQ(frameOf(2), LevelItem::OPEN_FRAME);
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{"ad"});
}

// Level 2's button carries a get-free badge; its first tap is the badge's.
TEST_F(ShellFlowTest, ABadgedLevelIsEnteredWithoutAnAdAndReachedByNextWithExactlyOne) {
    startFlow({.configure = openEveryLevel, .badged = {2}});
    tap("start_mc");
    // The mark covers both taps, the badge's and the one that enters.
    auto before = flowRequests().size();
    tap("level_2");
    EXPECT_EQ(flow->currentLevel(), nullptr) << "the badge took the tap";
    enterLevel(2);
    ASSERT_NE(flow->currentLevel(), nullptr);
    EXPECT_EQ(flow->currentLevel()->levelID(), "level2");
    EXPECT_EQ(requestsSince(before), std::vector<std::string>{}) << "no scene-change ad on entry";

    levelfixture::command(LEVEL_2, levelfixture::QUIT);
    harness.advance(1000);
    enterLevel(1);
    finish(LEVEL_1);
    // Marked anew so that the ads of leaving level 2 and entering level 1 do not count towards the
    // step.
    before = flowRequests().size();
    doubleTap("next_mc");
    ASSERT_NE(flow->currentLevel(), nullptr);
    EXPECT_EQ(flow->currentLevel()->levelID(), "level2");
    EXPECT_EQ(requestsSince(before), (std::vector<std::string>{"banner on", "ad"}));
}

TEST_F(ShellFlowTest, ATableEntryWithoutAFileKeepsTheNumberingOfTheOthers) {
    placeContent("HostLevel_B", "QK_003");
    startFlow({.configure = [] {
        // The order matters: run after the blanking, openEveryLevel would put a "swf" field back
        // into the empty entry. The table counts from 0, so index 1 is level 2.
        openEveryLevel();
        kit::GameConfigBase::LEVELS[1] = rt::Record();
    }});
    EXPECT_EQ(flow->getLevel("level2"), nullptr);
    ASSERT_NE(flow->getLevel("level3"), nullptr);
    // Level 3 keeps its own file and number instead of moving up into the gap, and the same holds
    // up to level 9.
    EXPECT_EQ(flow->getLevel("level3")->swfName(), "QK_003.so");
    EXPECT_EQ(flow->getLevel("level9")->swfName(), "QK_012.so");
    tap("start_mc");
    enterLevel(3);
    EXPECT_EQ(flow->currentLevel(), flow->getLevel("level3"));
    EXPECT_EQ(flow->currentLevelIndex(), 3);
    EXPECT_EQ(levelfixture::record(LEVEL_2).arrivals, 1);
}

class LevelTipTest : public ShellFlowTest, public testing::WithParamInterface<bool> {};

TEST_P(LevelTipTest, TheFingerTipIsShownOnlyWhenTheConfigurationAsksForIt) {
    startFlow({.configure = [tip = GetParam()] { kit::GameConfigBase::SHOW_LEVEL_TIP = tip; }});
    tap("start_mc");
    bool shown = true;
    // find reports a missing object by throwing, so the absence of the tip arrives as an
    // exception. Another kind of exception would still fail the test.
    try {
        harness.pointer().find("hand");  // the finger of the tip
    } catch (const std::invalid_argument&) {
        shown = false;
    }
    EXPECT_EQ(shown, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tip, LevelTipTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "shown" : "none"; });

}  // namespace
