/*
 * Runs a table of API operations against a recording host and checks the message each one sends
 * and the result it gives. Every table entry goes through two tests: one with the host installed
 * first, one with the host arriving after the call. Queued operations must reach the late host,
 * while synchronous ones give their default and are not sent again. A second, smaller table feeds
 * the same host answers to several Boolean questions to pin down which of them accept any truthy
 * answer and which insist on the Boolean true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "src/api/API_internal.h"
#include "src/api/AdAPI.h"
#include "src/api/AppWallAPI.h"
#include "src/api/UtilsAPI.h"
#include "tests/src/api/RecordingHost.h"

namespace {

using kit::AdAPI;
using kit::API_internal;
using kit::AppWallAPI;
using kit::UtilsAPI;
using rt::record;
using rt::Value;

enum class Kind { Queued, Synchronous };

// One operation of the vocabulary: what it sends, and what it gives before and after readiness.
struct MessageCase {
    const char* label;
    // Run inside the test and not while the table is built, so that one entry serves both with and
    // without a host.
    std::function<Value()> call;  // the operation's result as a value (none for no result)
    const char* name;
    Kind kind;
    Value argument;        // none: no argument at all
    // Queued entries leave this empty, since their operations give no result in either state.
    Value defaultResult;   // when the host is not known
    Value hostAnswer;      // what the test host answers
    // Differs from the host's answer where the operation converts it: isTV turns 1 into true, and
    // showVideoAd turns "yes" into true.
    Value readyResult;     // the operation's result for that answer
};

// Without this, gtest would describe a failing case by its raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.label; }

// Gives an operation without a result the signature the table needs; the none it returns equals
// the empty results listed there.
Value noResult(const std::function<void()>& op) {
    op();
    return {};
}

// Serves both as the argument passed in and as the expected field; it is never called here, as
// only its being a function is compared.
const Value aFunction = Value::function([](const rt::ValueList&) { return Value(); });

// Function fields cannot keep their identity across the bridge (they are bound to their code
// domain), so a function stands for "some function" when comparing.
bool sameArgument(const Value& expected, const Value& actual) {
    // Has to come before the plain comparison below, which would look at the function itself and
    // not just at its kind.
    if (expected.isFunction()) return actual.isFunction();
    // Lists end up here as well, so a function inside a list gets no special treatment; only
    // record fields are compared one by one.
    if (!expected.isRecord()) return expected == actual;
    // Equal sizes also keep the index into the actual fields within range in the loop below.
    if (!actual.isRecord() || actual.asRecord().size() != expected.asRecord().size()) return false;
    const auto& want = expected.asRecord().fields();
    const auto& got = actual.asRecord().fields();
    // Fields are compared by position, in the order fields() gives them: a matching name and value
    // at another index still counts as a difference. Nested records, such as the data of track, go
    // through the same comparison.
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i].first != got[i].first || !sameArgument(want[i].second, got[i].second)) return false;
    return true;
}

// This value is both the data passed to setLocalNotification and the answer to
// getLocalNotificationData. It must stay above messageTable(), so that it is initialised before
// the table copies it.
const Value notificationData = record({{"id", 7}});
const Value appWallData = Value(rt::ValueList{record({{"icon", "http://x/icon.png"}})});

// Each entry reads: label, call, message name, kind, argument, default result, host answer, ready
// result. The "defaults" entries leave out optional parameters and so pin what is sent in their
// place, for example "YES" and two none fields for an alert with only title and message.
// Operations may share a message name and differ by argument alone: cancelling one notification
// sends its id, cancelling all sends no argument.
std::vector<MessageCase> messageTable() {
    return {
        {"platformID", [] { auto id = UtilsAPI::platformID(); return id ? Value(*id) : Value(); },
         "LUMIVO_PLATFORM_ID", Kind::Synchronous, {}, {}, "android", "android"},
        {"isAmazon", [] { return Value(UtilsAPI::isAmazon()); }, "LUMIVO_IS_AMAZON", Kind::Synchronous, {}, false,
         true, true},
        {"isTV", [] { return Value(UtilsAPI::isTV()); }, "LUMIVO_IS_TV", Kind::Synchronous, {}, false, 1, true},
        {"navigateToIndex", [] { return noResult(UtilsAPI::navigateToIndex); }, "LUMIVO_MORE_GAME",
         Kind::Synchronous, {}, {}, true, {}},
        {"rateMe", [] { return noResult(UtilsAPI::rateMe); }, "LUMIVO_RATE_ME", Kind::Synchronous, {}, {}, true, {}},
        {"showInfo", [] { return noResult([] { UtilsAPI::showInfo("saved"); }); }, "LUMIVO_SHOW_INFO", Kind::Queued,
         record({{"info", "saved"}, {"delay", 3000}}), {}, {}, {}},
        {"track", [] { return noResult([] { UtilsAPI::track("umg_click", record({{"url", "u"}}), true); }); },
         "LUMIVO_GOOGLE_ANALYTICS", Kind::Queued,
         record({{"key", "umg_click"}, {"data", record({{"url", "u"}})}, {"toHXKit", true}}), {}, {}, {}},
        {"track defaults", [] { return noResult([] { UtilsAPI::track("__Mardo"); }); }, "LUMIVO_GOOGLE_ANALYTICS",
         Kind::Queued, record({{"key", "__Mardo"}, {"data", {}}, {"toHXKit", false}}), {}, {}, {}},
        {"showAppDetail", [] { return noResult([] { UtilsAPI::showAppDetail("app1"); }); },
         "LUMIVO_SHOW_APP_DETAIL", Kind::Synchronous, record({{"id", "app1"}}), {}, {}, {}},
        {"vibrate", [] { return noResult(UtilsAPI::vibrate); }, "LUMIVO_BASE_VIBRATE", Kind::Synchronous, {}, {}, {},
         {}},
        {"alert", [] { return noResult([] { UtilsAPI::alert("T", "M", "OK", "No", aFunction); }); },
         "LUMIVO_BASE_ALERT", Kind::Queued,
         record({{"title", "T"}, {"message", "M"}, {"yesLabel", "OK"}, {"noLabel", "No"}, {"handler", aFunction}}),
         {}, {}, {}},
        {"alert defaults", [] { return noResult([] { UtilsAPI::alert("T", "M"); }); }, "LUMIVO_BASE_ALERT",
         Kind::Queued,
         record({{"title", "T"}, {"message", "M"}, {"yesLabel", "YES"}, {"noLabel", {}}, {"handler", {}}}), {}, {},
         {}},
        {"setLocalNotification",
         [] { return noResult([] { UtilsAPI::setLocalNotification(3, 86400, "T", "M", "Open", notificationData); }); },
         "LUMIVO_BASE_ADD_LN", Kind::Queued,
         record({{"id", 3},
                 {"seconds", 86400.0},
                 {"title", "T"},
                 {"message", "M"},
                 {"alertLabel", "Open"},
                 {"extraData", notificationData}}),
         {}, {}, {}},
        {"getLocalNotificationData", [] { return UtilsAPI::getLocalNotificationData(); }, "LUMIVO_BASE_GET_LN_DATA",
         Kind::Synchronous, {}, {}, notificationData, notificationData},
        {"cancelLocalNotification", [] { return noResult([] { UtilsAPI::cancelLocalNotification(3); }); },
         "LUMIVO_BASE_CANCEL_LN", Kind::Queued, record({{"id", 3}}), {}, {}, {}},
        {"cancelAllLocalNotification", [] { return noResult(UtilsAPI::cancelAllLocalNotification); },
         "LUMIVO_BASE_CANCEL_LN", Kind::Queued, {}, {}, {}, {}},
        {"registerDeviceMessageCallback",
         [] { return noResult([] { UtilsAPI::registerDeviceMessageCallback(aFunction); }); }, "LUMIVO_TV_MESSAGE_CB",
         Kind::Queued, record({{"handler", aFunction}}), {}, {}, {}},
        {"registerRemoteConfigCallback",
         [] { return noResult([] { UtilsAPI::registerRemoteConfigCallback(aFunction); }); },
         "LUMIVO_REMOTE_CONFIG_COMPLETE_CB", Kind::Queued, record({{"handler", aFunction}}), {}, {}, {}},
        {"createShortcut", [] { return noResult([] { UtilsAPI::createShortcut("N", "U", rt::Bytes{1, 2}); }); },
         "LUMIVO_UTIL_CREATE_SHORTCUT", Kind::Queued, record({{"name", "N"}, {"url", "U"}, {"icon", rt::Bytes{1, 2}}}),
         {}, {}, {}},
        {"noMoreAds", [] { return noResult(AdAPI::noMoreAds); }, "LUMIVO_NO_MORE_ADS", Kind::Queued, {}, {}, {}, {}},
        {"showSceneChangeAd", [] { return noResult(AdAPI::showSceneChangeAd); }, "LUMIVO_SHOW_SCENE_CHANGE_AD",
         Kind::Queued, {}, {}, {}, {}},
        {"showBannerAd", [] { return noResult(AdAPI::showBannerAd); }, "LUMIVO_SET_BANNER_AD_VISIBLE", Kind::Queued,
         record({{"visible", true}}), {}, {}, {}},
        {"hideBannerAd", [] { return noResult(AdAPI::hideBannerAd); }, "LUMIVO_SET_BANNER_AD_VISIBLE", Kind::Queued,
         record({{"visible", false}}), {}, {}, {}},
        {"videoAdIsSet", [] { return Value(API_internal::videoAdIsSet()); }, "LUMIVO_VIDEO_AD_IS_SET",
         Kind::Synchronous, {}, false, true, true},
        {"videoAdAvailable", [] { return Value(API_internal::videoAdAvailable()); }, "LUMIVO_VIDEO_AD_IS_READY",
         Kind::Synchronous, {}, false, true, true},
        {"showVideoAd", [] { return Value(API_internal::showVideoAd()); }, "LUMIVO_SHOW_VIDEO_AD", Kind::Synchronous,
         {}, false, "yes", true},
        {"showLogo", [] { return noResult(AppWallAPI::showLogo); }, "LUMIVO_SHOW_APP_STORE_LOGO", Kind::Synchronous,
         {}, {}, {}, {}},
        {"hideLogo", [] { return noResult(AppWallAPI::hideLogo); }, "LUMIVO_HIDE_APP_STORE_LOGO", Kind::Queued, {},
         {}, {}, {}},
        {"open", [] { return noResult(AppWallAPI::open); }, "LUMIVO_OPEN_APP_STORE", Kind::Synchronous, {}, {}, {},
         {}},
        {"getData", [] { return AppWallAPI::getData(); }, "LUMIVO_GET_APP_STORE_DATA", Kind::Synchronous, {}, {},
         appWallData, appWallData},
    };
}

class MessageTableTest : public ::testing::TestWithParam<MessageCase> {
protected:
    void SetUp() override { testing_host::freshRun(); }
    // Takes the bridge out of the slot while the host it points to still exists, since members are
    // destroyed only after TearDown.
    void TearDown() override { testing_host::freshRun(); }
    testing_host::RecordingHost host;
};

TEST_P(MessageTableTest, SentWithItsFieldsWhenTheHostIsKnown) {
    const auto& c = GetParam();
    host.install();
    // Has to be in place before the call, because the host looks its answer up while handling the
    // message.
    host.answers[c.name] = c.hostAnswer;
    EXPECT_EQ(c.call(), c.readyResult);
    // The init message plus the operation's own, and no clock step in between: with a known host
    // even a queued message leaves at once. A wrong count stops the test before index 1 is read.
    ASSERT_EQ(host.received.size(), 2u);
    EXPECT_EQ(host.received[1].name, c.name);
    EXPECT_TRUE(sameArgument(c.argument, host.received[1].argument)) << host.received[1].argument;
}

TEST_P(MessageTableTest, BeforeTheHostQueuedWaitsAndSynchronousGivesItsDefault) {
    const auto& c = GetParam();
    host.answers[c.name] = c.hostAnswer;
    EXPECT_EQ(c.call(), c.defaultResult);
    host.install();
    // Gives the scheduler time to notice the host and send what waits. Both kinds get the same
    // wait, so a synchronous message missing afterwards was dropped and is not merely late.
    rt::Scheduler::instance().advance(100);
    if (c.kind == Kind::Queued) {
        ASSERT_EQ(host.received.size(), 2u);
        EXPECT_EQ(host.received[1].name, c.name);
        EXPECT_TRUE(sameArgument(c.argument, host.received[1].argument)) << host.received[1].argument;
    } else {
        // Only the init message arrives: a vibrate asked for before the host was there does not go
        // off later.
        EXPECT_EQ(host.names(), std::vector<std::string>{"LUMIVO_API_INIT"});
    }
}

INSTANTIATE_TEST_SUITE_P(Vocabulary, MessageTableTest, ::testing::ValuesIn(messageTable()),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             // Test names may not contain spaces; "track defaults" becomes
                             // trackdefaults, still distinct from track. New labels must stay
                             // unique after this step.
                             std::erase(name, ' ');
                             return name;
                         });

// Host answers to Boolean questions: the truth value where any answer counts, only the Boolean
// true for the video-ad state questions.
struct AnswerCase {
    Value answer;
    bool truth;
    // Parts from the plain truth value for 1, "true" and the empty record, which count as yes for
    // isTV but not for videoAdIsSet.
    bool strictlyTrue;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "answer " << c.answer; }

class BooleanAnswerTest : public ::testing::TestWithParam<AnswerCase> {
protected:
    void SetUp() override {
        testing_host::freshRun();
        host.install();
    }
    void TearDown() override { testing_host::freshRun(); }
    testing_host::RecordingHost host;
};

TEST_P(BooleanAnswerTest, ReadAsTheQuestionMeansIt) {
    // All five questions get the same answer, so a single case shows both readings side by side.
    for (const char* name : {"LUMIVO_IS_AMAZON", "LUMIVO_IS_TV", "LUMIVO_SHOW_VIDEO_AD", "LUMIVO_VIDEO_AD_IS_SET",
                             "LUMIVO_VIDEO_AD_IS_READY"})
        host.answers[name] = GetParam().answer;
    EXPECT_EQ(UtilsAPI::isAmazon(), GetParam().truth);
    EXPECT_EQ(UtilsAPI::isTV(), GetParam().truth);
    // Starting a video accepts any truthy answer, unlike the two state questions below, so the
    // three cannot share one way of reading.
    EXPECT_EQ(API_internal::showVideoAd(), GetParam().truth);
    EXPECT_EQ(API_internal::videoAdIsSet(), GetParam().strictlyTrue);
    EXPECT_EQ(API_internal::videoAdAvailable(), GetParam().strictlyTrue);
}

INSTANTIATE_TEST_SUITE_P(Answers, BooleanAnswerTest,
                         ::testing::Values(AnswerCase{Value(), false, false}, AnswerCase{true, true, true},
                                           AnswerCase{false, false, false}, AnswerCase{1, true, false},
                                           AnswerCase{0, false, false}, AnswerCase{"", false, false},
                                           AnswerCase{"true", true, false},
                                           AnswerCase{record({}), true, false}));

// There is no fixture here, so the test resets the state itself on both sides.
TEST(PlatformIDTest, AnswerThatIsNoTextIsNone) {
    testing_host::freshRun();
    testing_host::RecordingHost host;
    host.install();
    host.answers["LUMIVO_PLATFORM_ID"] = 42;
    // The number is not turned into the text "42". The check does not end the test when it fails,
    // so the reset below still runs and the bridge does not outlive the local host.
    EXPECT_EQ(UtilsAPI::platformID(), std::nullopt);
    testing_host::freshRun();
}

}  // namespace
