/*
 * Sends values and files through IO and checks where they are stored, what is read back and what
 * happens when a store fails. IO prefers an encrypted store and falls back to a shared object;
 * tests break or repair the encrypted one to choose the path, and call restart() before reading
 * when the result must come from storage and not from memory. The last group follows the warning a
 * full wipe sends to the host, with the scheduler clock moved by hand to check its timing.
 */
#include "src/data/IO.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "runtime/system/HostSlot.h"
#include "src/api/API.h"
#include "src/api/API_internal.h"
#include "tests/src/data/StoreFixture.h"

namespace {

using kit::IO;
using rt::Value;

rt::Bytes bytesOf(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

class IOTest : public StoreFixture {};

// Every value shape survives a restart, in the encrypted store and, where that store cannot be
// used, in the fallback store.
class RoundTrip : public StoreFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Comes after the base set-up, so that there is a prepared store to break.
        if (GetParam()) breakEncryptedStore();
    }
};

TEST_P(RoundTrip, ValuesSurviveARestart) {
    const std::vector<Value> values = {true, false, 42, 2.5, "text", rt::Bytes{1, 2}, rt::ValueList{1, "two"},
                                       rt::record({{"a", 1}, {"b", rt::ValueList{true}}})};
    for (std::size_t i = 0; i < values.size(); ++i) IO::writeData("key" + std::to_string(i), values[i]);
    restart();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(IO::readData("key" + std::to_string(i)), values[i]) << values[i];
    EXPECT_EQ(IO::readData("never written"), Value());
}

TEST_P(RoundTrip, DeleteRemovesOneKey) {
    IO::writeData("a", true);
    IO::writeData("b", true);
    IO::deleteData(std::string("a"));
    restart();
    EXPECT_EQ(IO::readData("a"), Value());
    EXPECT_EQ(IO::readData("b"), Value(true));
}

TEST_P(RoundTrip, AnotherProcessReadsWhatThisOneWrote) {
    IO::writeData("level3_completed", true);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code alone, because gtest failures recorded in it would
    // not reach the parent. It leaves with _exit, as returning would let the rest of the test run
    // go on in two processes.
    if (child == 0) {
        restart();  // nothing cached from the writer
        bool found = IO::readData("level3_completed") == Value(true) && IO::readData("level4_completed").isNone();
        ::_exit(found ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code below means something only after a normal exit, so a crashed child stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, RoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fallback" : "Encrypted"; });

TEST_F(IOTest, EntriesAreAmf3UnderThePrefixedKeyInTheEncryptedStore) {
    IO::writeData("TIP__hand", true);
    // AMF3 writes the value true as the single marker byte 0x03.
    EXPECT_EQ(encryptedEntry("__lumivo__TIP__hand"), rt::Bytes{0x03});
    EXPECT_EQ(encryptedEntry("TIP__hand"), std::nullopt);
    // A write the encrypted store accepts leaves no copy in the fallback.
    EXPECT_EQ(sharedObjectEntry("__lumivo__TIP__hand"), Value());
    EXPECT_EQ(IO::readData("TIP__hand"), Value(true));
}

TEST_F(IOTest, FallbackHoldsTheValueUnderThePrefixedKey) {
    breakEncryptedStore();
    IO::writeData("TIP__hand", true);
    EXPECT_EQ(sharedObjectEntry("__lumivo__TIP__hand"), Value(true));
    EXPECT_EQ(IO::readData("TIP__hand"), Value(true));
}

TEST_F(IOTest, AFellBackWriteIsNotFoundOnceTheEncryptedStoreWorks) {
    breakEncryptedStore();
    IO::writeData("level1_completed", true);
    repairEncryptedStore();
    // A working encrypted store that lacks the key answers none without asking the fallback, even
    // though the value is still there.
    EXPECT_EQ(IO::readData("level1_completed"), Value());
    EXPECT_EQ(sharedObjectEntry("__lumivo__level1_completed"), Value(true));
}

TEST_F(IOTest, UnreadableBytesReadTheFallback) {
    // Goes around IO to plant bytes it cannot decode, so the prefix has to be written out by hand.
    rt::SystemServices::instance().encryptedLocalStore().setItem("__lumivo__k", bytesOf("\x7f not amf3"));
    // The fallback is asked but holds nothing yet; the same read finds the value once it has been
    // planted there.
    EXPECT_EQ(IO::readData("k"), Value());
    rt::SystemServices::instance().sharedObject("__lumivo__").setData("__lumivo__k", "from the fallback");
    EXPECT_EQ(IO::readData("k"), Value("from the fallback"));
}

TEST_F(IOTest, AValueWithoutAStoredFormIsDroppedQuietly) {
    EXPECT_NO_THROW(IO::writeData("fn", Value::function([](const rt::ValueList&) { return Value(); })));
    // Since the write does not throw, reading none is the only sign that the value was not kept.
    EXPECT_EQ(IO::readData("fn"), Value());
}

TEST_F(IOTest, DeleteWithoutAKeyFailsAndRemovesNothing) {
    // An empty key is accepted for writing and refused only for deleting, so this entry would
    // reveal a refused delete that removed something anyway.
    IO::writeData("", true);
    IO::writeData("kept", true);
    for (const std::optional<std::string>& key : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        try {
            IO::deleteData(key);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Please set the key to delete!");
        }
    }
    EXPECT_EQ(IO::readData(""), Value(true));
    EXPECT_EQ(IO::readData("kept"), Value(true));
}

TEST_F(IOTest, WipeEmptiesTheEncryptedStoreWithForeignEntries) {
    IO::writeData("level1_completed", true);
    // Stored without the IO prefix: its loss shows that a wipe empties the whole store and does
    // not pick out prefixed keys.
    rt::SystemServices::instance().encryptedLocalStore().setItem("not ours", bytesOf("x"));
    IO::deleteAllData();
    restart();
    EXPECT_EQ(IO::readData("level1_completed"), Value());
    EXPECT_EQ(encryptedEntry("not ours"), std::nullopt);
}

TEST_F(IOTest, WipeClearsTheFallbackWhenTheEncryptedStoreCannotReset) {
    breakEncryptedStore();
    IO::writeData("level1_completed", true);
    // The fallback is cleared as a whole too, including entries IO did not write.
    rt::SystemServices::instance().sharedObject("__lumivo__").setData("not ours", 1);
    IO::deleteAllData();
    restart();
    EXPECT_EQ(IO::readData("level1_completed"), Value());
    EXPECT_EQ(sharedObjectEntry("not ours"), Value());
}

TEST_F(IOTest, WithoutAnyUsableStoreNothingFailsLoudly) {
    IO::writeData("kept", true);
    rt::SystemServices::instance().configure({});  // no storage folder at all
    EXPECT_NO_THROW(IO::writeData("k", true));
    EXPECT_EQ(IO::readData("k"), Value());
    EXPECT_NO_THROW(IO::deleteData(std::string("k")));
    EXPECT_NO_THROW(IO::deleteAllData());
    EXPECT_FALSE(IO::writeFile("f", bytesOf("x")));
    restart();
    // The value written while storage was available is readable again, so neither the failed
    // delete nor the failed wipe touched it.
    EXPECT_EQ(IO::readData("kept"), Value(true));
}

TEST_F(IOTest, FilesInTheStorageFolder) {
    EXPECT_TRUE(IO::writeFile("photo.png", bytesOf("png")));
    EXPECT_TRUE(IO::writeFile("photo.png", bytesOf("png2")));
    restart();
    EXPECT_EQ(IO::readFile("photo.png"), bytesOf("png2"));
    EXPECT_TRUE(IO::deleteFile("photo.png"));
    EXPECT_EQ(IO::readFile("photo.png"), std::nullopt);
    // The file is already gone, and deleting a missing file reports false.
    EXPECT_FALSE(IO::deleteFile("photo.png"));
}

TEST_F(IOTest, FileNamesLeavingTheFolderFail) {
    // A parent path, an absolute path, a subfolder and an empty name: all three operations refuse
    // each of them through their result, without an exception.
    for (const char* name : {"../escape", "/tmp/escape", "a/b", ""}) {
        EXPECT_FALSE(IO::writeFile(name, bytesOf("x"))) << name;
        EXPECT_EQ(IO::readFile(name), std::nullopt) << name;
        EXPECT_FALSE(IO::deleteFile(name)) << name;
    }
}

// The release warning goes to the host: a toast, then an alert, 5 s after the host is ready.
class WipeWarning : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        kit::API_internal::reset();
        rt::HostSlot::remove(rt::HostSlot::BRIDGE_NAME);
    }
    void TearDown() override {
        clock().advance(IO::RELEASE_WARNING_DELAY_MS);  // no warning of this test reaches the next
        // The bridge points at this fixture and must leave the slot before the fixture is
        // destroyed.
        rt::HostSlot::remove(rt::HostSlot::BRIDGE_NAME);
        kit::API_internal::reset();
        StoreFixture::TearDown();
    }
    void installHost() {
        rt::HostSlot::installBridge([this](const std::string& name, const Value& argument) {
            // The init message is left out, so that an empty list means no warning yet and index 0
            // is the toast.
            if (name != "LUMIVO_API_INIT") received.emplace_back(name, argument);
            return Value();
        });
    }
    std::size_t toasts() const {
        std::size_t n = 0;
        for (auto& [name, argument] : received) n += name == "LUMIVO_SHOW_INFO";
        return n;
    }
    rt::Scheduler& clock() { return rt::Scheduler::instance(); }

    std::vector<std::pair<std::string, Value>> received;
};

TEST_F(WipeWarning, TwoWipesBeforeReadinessWarnOnce) {
    IO::deleteAllData();
    IO::deleteAllData();
    double readyAt = -1;
    // Ready callbacks run in the order of registration: this one right after the wipe's.
    kit::API::registerAPIReadyCallback(
        std::make_shared<const std::function<void()>>([&] { readyAt = clock().now(); }));
    // Two seconds pass without a host, so a delay counted from the wipe instead of from readiness
    // would end too early and fail the check at 4999.
    clock().advance(2000);
    installHost();
    clock().advance(200);
    // Still -1 if the callback never ran; the times below are computed from it.
    ASSERT_GE(readyAt, 0);

    clock().advanceTo(readyAt + 4999);
    EXPECT_TRUE(received.empty());
    clock().advanceTo(readyAt + 5000);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].first, "LUMIVO_SHOW_INFO");
    EXPECT_EQ(received[0].second, rt::record({{"info", IO::RELEASE_WARNING}, {"delay", 3000}}));
    EXPECT_EQ(received[1].first, "LUMIVO_BASE_ALERT");
    EXPECT_EQ(received[1].second["title"], Value("提示"));
    EXPECT_EQ(received[1].second["message"], Value("发布时请勿调用 IO.deleteAllData 方法"));
    EXPECT_EQ(received[1].second["yesLabel"], Value("YES"));
    EXPECT_EQ(received[1].second["noLabel"], Value());
    EXPECT_EQ(received[1].second["handler"], Value());
    // Leaves ample time for a second warning, which the second wipe must not have scheduled.
    clock().advance(20000);
    EXPECT_EQ(toasts(), 1u);
}

// Each wipe starts its own 5 s delay: wipes at 0 and 1000 ms give toasts at 5000 and 6000 ms, and
// the second neither replaces nor postpones the first.
TEST_F(WipeWarning, EachWipeAfterReadinessWarns) {
    installHost();
    IO::deleteAllData();
    const double start = clock().now();
    clock().advanceTo(start + 1000);
    IO::deleteAllData();
    clock().advanceTo(start + 4999);
    EXPECT_EQ(toasts(), 0u);
    clock().advanceTo(start + 5000);
    EXPECT_EQ(toasts(), 1u);
    clock().advanceTo(start + 6000);
    EXPECT_EQ(toasts(), 2u);
}

// A store folder damaged before '.stores' was refused as a file name: both stores fail, and a
// write the game makes is reported lost rather than dropped in silence.
TEST_F(IOTest, AWriteNeitherStoreKeepsIsReported) {
    std::filesystem::create_directories(settings.dataDir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart.
    std::ofstream(settings.dataDir / ".stores") << "a plain file in the stores' place";
    restart();
    // Starts right before the write and ends right after it, so the log holds nothing from the
    // restart or the later read.
    testing::internal::CaptureStderr();
    IO::writeData("level1_completed", true);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the value under '__lumivo__level1_completed' is lost"), std::string::npos) << log;
    EXPECT_EQ(IO::readData("level1_completed"), Value());
}

}  // namespace
