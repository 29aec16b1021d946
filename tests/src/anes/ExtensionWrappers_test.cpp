/*
 * Drives the three wrappers of native extensions against fakes and checks both directions: an
 * operation traces a status event and then calls the extension by name, and a status report from
 * the extension comes back as events. The wrappers are singletons, so a fake must be registered
 * under the wrapper's id before the first instance() call, and it stays in use for the whole
 * program. The parameterised tests take their rows from case structs. The last tests change the
 * global system settings and put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/system/Capabilities.h"
#include "runtime/system/StatusEvent.h"
#include "runtime/system/SystemServices.h"
#include "src/anes/Ad360Event.h"
#include "src/anes/Ad360Main.h"
#include "src/anes/BaiduPushEvent.h"
#include "src/anes/BaiduPushMain.h"
#include "src/anes/XiaomiAdEvent.h"
#include "src/anes/XiaomiAdMain.h"
#include "src/layout/DeviceMetrics.h"
#include "tests/src/anes/FakeExtension.h"

namespace {

using kit::Ad360Main;
using kit::BaiduPushMain;
using kit::XiaomiAdMain;
using rt::Value;
using rt::ValueList;
using Strings = std::vector<std::string>;
using testing_extension::FakeExtension;

// The wrappers are singletons for the whole test program, so their extensions are too.
FakeExtension& fakeOf(const std::string& id) {
    // The map is never freed, so the fakes outlive every wrapper, even at exit. A std::map also
    // keeps its entries in place when others are added, which matters because registerAs() hands
    // out functions that hold the fake's address. try_emplace makes an entry at the first request
    // for an id, so an id is registered once.
    static auto* fakes = new std::map<std::string, FakeExtension>();
    auto [it, made] = fakes->try_emplace(id);
    if (made) it->second.registerAs(id);
    return it->second;
}

// Everything a wrapper dispatches, as "type" for its own events and "status code/level" for status events.
struct Heard : rt::Trackable {
    Strings log;
    // Passing this as the owner ties the listeners to the Heard object. The wrappers live longer
    // than a test, and their next event would otherwise write into a log that is gone.
    void listenTo(rt::EventDispatcher& wrapper, const Strings& types) {
        for (const auto& type : types)
            wrapper.addEventListener(type, this, [this](rt::Event& e) {
                // The class of the event decides the form of the line: a status event is logged as
                // "status Call init/trace", while an own event leaves just its type, such as
                // "onInterstitialAdShow".
                if (auto* status = dynamic_cast<rt::StatusEvent*>(&e))
                    log.push_back("status " + status->code() + "/" + status->level());
                else
                    log.push_back(e.type());
            });
    }
};

class WrapperTest : public ::testing::Test {
protected:
    // The fakes keep their calls from test to test, and the tests expect exactly one, so the lists
    // are emptied first. Asking for each fake here also registers it before a test body can make
    // its wrapper. Answers are not cleared; a test that depends on one sets it itself.
    void SetUp() override {
        for (const char* id : {BaiduPushMain::EXTENSION_ID, Ad360Main::EXTENSION_ID, XiaomiAdMain::EXTENSION_ID})
            fakeOf(id).calls.clear();
    }
};

struct OperationCase {
    const char* label;
    const char* extensionId;
    // A function and not a reference, because the cases are built before any test runs. A
    // reference would make the wrapper at that time, when SetUp() has not yet registered its
    // extension.
    std::function<rt::EventDispatcher&()> wrapper;
    std::function<void()> run;
    Strings statusCodes;  // the trace lines before the call
    const char* callName;
    // The full list the extension gets, including what the wrapper fills in: init("a") on
    // Ad360Main arrives as "a", an empty Value and false.
    ValueList args;
};

// GoogleTest finds this by argument lookup and prints the label in failure messages in place of
// the struct's raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.label; }

class OperationTest : public WrapperTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationTest, TracesThenCallsByName) {
    const auto& c = GetParam();
    auto& fake = fakeOf(c.extensionId);
    Heard heard;
    // c.wrapper() may make the singleton right here. The listener is added after that, so the log
    // holds what the operation itself traces and nothing from the construction.
    heard.listenTo(c.wrapper(), {rt::StatusEvent::STATUS});
    c.run();

    Strings expectedStatus;
    for (const auto& code : c.statusCodes) expectedStatus.push_back("status " + code + "/trace");
    EXPECT_EQ(heard.log, expectedStatus);
    // Has to be an assertion that stops the test, since the next lines index the first call.
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].name, c.callName);
    EXPECT_EQ(fake.calls[0].args, c.args);
}

// These helpers look the wrapper up at each call, so naming one in a case does not make the
// wrapper yet.
BaiduPushMain& baidu() { return BaiduPushMain::instance(); }
Ad360Main& ad360() { return Ad360Main::instance(); }
XiaomiAdMain& xiaomi() { return XiaomiAdMain::instance(); }

std::vector<OperationCase> operations() {
    const char* baiduId = BaiduPushMain::EXTENSION_ID;
    const char* ad360Id = Ad360Main::EXTENSION_ID;
    const char* xiaomiId = XiaomiAdMain::EXTENSION_ID;
    // In test mode the Xiaomi wrapper traces a second line with the test id and sends that id in
    // place of the caller's: init("app", "ad", true) reaches the extension as "app", TEST_AD_ID,
    // true.
    const std::string testNotice = std::string("开启调试模式，广告ID改为：") + XiaomiAdMain::TEST_AD_ID;
    return {
        {"BaiduInit", baiduId, baidu, [] { baidu().init("key"); }, {"Call init"}, "__init", {"key", false}},
        {"BaiduInitDebug", baiduId, baidu, [] { baidu().init("key", true); }, {"Call init"}, "__init", {"key", true}},
        {"BaiduShortcut",
         baiduId,
         baidu,
         [] { baidu().createShortcut("n", "i", "l"); },
         {"Call createShortcut"},
         "__createshortcut",
         {"n", "i", "l"}},
        {"Ad360Init", ad360Id, ad360, [] { ad360().init("a"); }, {}, "__init", {"a", Value(), false}},
        {"Ad360InitAll", ad360Id, ad360, [] { ad360().init("a", "b", true); }, {}, "__init", {"a", "b", true}},
        {"Ad360Interstitial",
         ad360Id,
         ad360,
         [] { ad360().showInterstitialAd(); },
         {"__showinterstitialad"},
         "__showinterstitialad",
         {}},
        {"Ad360ShowBanner",
         ad360Id,
         ad360,
         [] { ad360().showBannerAd(); },
         {"__showbannerad"},
         "__showbannerad",
         {true}},
        {"Ad360ShowBannerOff",
         ad360Id,
         ad360,
         [] { ad360().showBannerAd(false); },
         {"__showbannerad"},
         "__showbannerad",
         {false}},
        {"Ad360HideBanner", ad360Id, ad360, [] { ad360().hideBannerAd(); }, {"__hidebannerad"}, "__hidebannerad", {}},
        {"XiaomiInit",
         xiaomiId,
         xiaomi,
         [] { xiaomi().init("app", "ad"); },
         {"Call init"},
         "__init",
         {"app", "ad", false}},
        {"XiaomiInitTest",
         xiaomiId,
         xiaomi,
         [] { xiaomi().init("app", "ad", true); },
         {"Call init", testNotice},
         "__init",
         {"app", "test_only___________interstitial", true}},
        {"XiaomiCache",
         xiaomiId,
         xiaomi,
         [] { xiaomi().cacheInterstitialAd(); },
         {"Call cacheInterstitialAd"},
         "__cacheinterstitialad",
         {}},
        {"XiaomiShow",
         xiaomiId,
         xiaomi,
         [] { xiaomi().showInterstitialAd(); },
         {"Call showInterstitialAd"},
         "__showinterstitialad",
         {}},
        {"XiaomiReady",
         xiaomiId,
         xiaomi,
         [] { xiaomi().isInterstitialAdReady(); },
         {"Call isInterstitialAdReady"},
         "__isinterstitialadready",
         {}},
        {"XiaomiDispose", xiaomiId, xiaomi, [] { xiaomi().dispose(); }, {"Call dispose"}, "__dispose", {}},
    };
}

// The label becomes part of the test's name, so it must be unique within the table and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Calls, OperationTest, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WrapperTest, TestAdIdIsThirtyTwoCharacters) { EXPECT_EQ(std::string(XiaomiAdMain::TEST_AD_ID).size(), 32u); }

TEST_F(WrapperTest, ReadinessIsTrueOnlyForABooleanTrue) {
    auto& fake = fakeOf(XiaomiAdMain::EXTENSION_ID);
    // Each row is the extension's answer and the expected result. The number 1 and an empty Value
    // both count as not ready, so the wrapper has to look at the answer's type and may not simply
    // convert it. The wrapper asks again at every call, so each new answer takes effect at once.
    for (auto [answer, ready] :
         std::vector<std::pair<Value, bool>>{{true, true}, {false, false}, {1, false}, {{}, false}}) {
        fake.answers["__isinterstitialadready"] = answer;
        EXPECT_EQ(XiaomiAdMain::instance().isInterstitialAdReady(), ready) << answer;
    }
}

struct TagsCase {
    Strings given;
    Strings after;     // the caller's list afterwards
    const char* sent;  // nullptr: nothing sent
};

void PrintTo(const TagsCase& c, std::ostream* os) { *os << (c.sent ? c.sent : "(nothing)"); }

class SetTagsTest : public WrapperTest, public ::testing::WithParamInterface<TagsCase> {};

TEST_P(SetTagsTest, DefaultGoesInFrontOfTheCallersList) {
    auto& fake = fakeOf(BaiduPushMain::EXTENSION_ID);
    Heard heard;
    heard.listenTo(BaiduPushMain::instance(), {rt::StatusEvent::STATUS});
    // A copy, because setTags() changes the list it is given and the parameter has to stay as it
    // was.
    Strings tags = GetParam().given;
    // With {"boy"} the list becomes {"default", "boy"} and goes out as the one string
    // "default,boy". A list that already holds "default", at whatever position, keeps its order
    // and gets no second one.
    BaiduPushMain::instance().setTags(tags);
    EXPECT_EQ(tags, GetParam().after);
    // For an empty list the wrapper stops before the trace, so both the calls and the log must be
    // empty. "default" is not added to it either.
    if (!GetParam().sent) {
        EXPECT_TRUE(fake.calls.empty());
        EXPECT_TRUE(heard.log.empty());
        return;
    }
    EXPECT_EQ(heard.log, Strings{"status Call setTags/trace"});
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].name, "__settags");
    EXPECT_EQ(fake.calls[0].args, ValueList{GetParam().sent});
}

INSTANTIATE_TEST_SUITE_P(Tags, SetTagsTest,
                         ::testing::Values(TagsCase{{"boy"}, {"default", "boy"}, "default,boy"},
                                           TagsCase{{"a", "default", "b"}, {"a", "default", "b"}, "a,default,b"},
                                           TagsCase{{}, {}, nullptr}));

// A status code from the extension, and what the Xiaomi wrapper's listeners hear of it.
struct StatusCase {
    const char* code;
    // In the order of arrival: the wrapper's own event comes before the status event that caused
    // it.
    Strings heard;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.code; }

class StatusReportTest : public WrapperTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusReportTest, PrefixedCodesBecomeTheWrappersOwnEventFirst) {
    auto& wrapper = XiaomiAdMain::instance();
    Heard heard;
    heard.listenTo(wrapper, {rt::StatusEvent::STATUS, kit::XiaomiAdEvent::INTERSTITIAL_AD_SHOW, "custom"});
    // Plays the native side: the code goes through the reporter that the wrapper's context handed
    // to the fake, just as a real report would.
    fakeOf(XiaomiAdMain::EXTENSION_ID).report(GetParam().code, "info");
    EXPECT_EQ(heard.log, GetParam().heard);
}

// The prefix is matched without regard to case and cut off to get the event's type, so
// "[event]custom" is heard as "custom". The status event follows with its code unchanged. A code
// without the prefix, or with the unclosed "[Event", gives the status event alone.
INSTANTIATE_TEST_SUITE_P(
    Codes, StatusReportTest,
    ::testing::Values(
        StatusCase{"[Event]onInterstitialAdShow", {"onInterstitialAdShow", "status [Event]onInterstitialAdShow/info"}},
        StatusCase{"[EVENT]onInterstitialAdShow", {"onInterstitialAdShow", "status [EVENT]onInterstitialAdShow/info"}},
        StatusCase{"[event]custom", {"custom", "status [event]custom/info"}},
        StatusCase{"onInterstitialAdShow", {"status onInterstitialAdShow/info"}},
        StatusCase{"[Event", {"status [Event/info"}}));

TEST_F(WrapperTest, OwnEventIsOfTheWrappersClassWithNoData) {
    // Starts as false, so the test also fails when the event does not arrive at all.
    bool right = false;
    rt::Trackable owner;
    Ad360Main::instance().addEventListener(kit::Ad360Event::ON_INTERSTITIAL_AD_CLICKED, &owner, [&](rt::Event& e) {
        auto* own = dynamic_cast<kit::Ad360Event*>(&e);
        right = own && own->data().isNone();
    });
    fakeOf(Ad360Main::EXTENSION_ID).report("[Event]onInterstitialAdClicked", "info");
    EXPECT_TRUE(right);
}

TEST_F(WrapperTest, EventCopyKeepsTypeDataAndFlags) {
    kit::BaiduPushEvent event("message", Value("payload"), true, true);
    auto copy = event.clone();
    // clone() returns a pointer to the base class. The cast shows that the copy is still a
    // BaiduPushEvent, without which the data would be lost when an event is passed on.
    auto* same = dynamic_cast<kit::BaiduPushEvent*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->type(), "message");
    EXPECT_EQ(same->data(), Value("payload"));
    EXPECT_TRUE(same->bubbles());
    EXPECT_TRUE(same->cancelable());
}

TEST_F(WrapperTest, SecondConstructionFails) {
    // Makes the wrapper in case this test runs alone; otherwise the construction below would be
    // the first one and would not have to fail.
    XiaomiAdMain::instance();
    try {
        XiaomiAdMain second;
        FAIL() << "a second wrapper was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please use static instance property!");
    }
}

struct OsCase {
    const char* os;
    bool supported;
};

void PrintTo(const OsCase& c, std::ostream* os) { *os << c.os; }

// Needs no fakes, since isSupported() is static and is asked here without making a wrapper.
class SupportTest : public ::testing::TestWithParam<OsCase> {};

TEST_P(SupportTest, SupportedOnlyWhereTheSystemNamesLinux) {
    auto& services = rt::SystemServices::instance();
    // The settings are shared by the whole program, so the old ones are put back at the end. The
    // checks in between use EXPECT, which carries on after a failure and so still reaches that
    // line.
    rt::SystemSettings previous = services.settings();
    rt::SystemSettings settings = previous;
    settings.device.os = GetParam().os;
    services.configure(settings);
    EXPECT_EQ(BaiduPushMain::isSupported(), GetParam().supported);
    EXPECT_EQ(XiaomiAdMain::isSupported(), GetParam().supported);
    services.configure(previous);
}

// "Linux" may stand anywhere in the string but must match in case: "Android Linux" counts, "linux"
// does not.
INSTANTIATE_TEST_SUITE_P(Systems, SupportTest,
                         ::testing::Values(OsCase{"Linux 6.1", true}, OsCase{"Android Linux", true},
                                           OsCase{"linux", false}, OsCase{"iPhone OS 17", false}));

// An Android device's own operating-system string: the wrappers count it as supported, and the
// device rules still see a phone that is neither a PC nor iOS, measured by the Android densities.
TEST(AndroidDeviceTest, IsSupportedAndStillMeasuredAsAnAndroidPhone) {
    // Takes the string from detect() and does not spell it out, so the test follows whatever the
    // runtime reports for an Android device.
    std::string os = rt::Capabilities::detect({}, {"Android", "13", "aarch64"}).os;
    auto& services = rt::SystemServices::instance();
    rt::SystemSettings previous = services.settings();
    rt::SystemSettings settings = previous;
    settings.device.os = os;
    services.configure(settings);
    EXPECT_TRUE(BaiduPushMain::isSupported()) << os;
    EXPECT_TRUE(Ad360Main::isSupported()) << os;
    EXPECT_TRUE(XiaomiAdMain::isSupported()) << os;
    services.configure(previous);

    kit::DeviceFacts facts;
    facts.osString = os;
    // 320 dpi is twice Android's baseline density of 160, which gives the scale factor of 2. The
    // screen is given upright as 1080 by 1920, so the expected width of 1920 shows that the longer
    // side was taken.
    facts.dpi = 320;
    facts.fullScreenWidth = 1080;
    facts.fullScreenHeight = 1920;
    auto metrics = kit::DeviceMetrics::measure(facts, 512, 375);
    EXPECT_FALSE(metrics.isPC);
    EXPECT_FALSE(metrics.isiOS);
    EXPECT_EQ(metrics.screenWidth, 1920) << "the full screen, turned to landscape";
    EXPECT_EQ(metrics.dpiScaleFactor, 2);
}

}  // namespace
