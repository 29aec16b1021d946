/*
 * Checks the link between a context object and the native extension behind it. A factory
 * registered under an id receives the context type and a status reporter, and returns the function
 * that handles calls. Calls travel from the context to that function, while status reports travel
 * back through the reporter and arrive as events on the context. The registry is shared between
 * tests, so the fixture registers its fake before each test and removes it afterwards.
 */
#include "runtime/system/ExtensionContext.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/system/StatusEvent.h"

namespace {

using rt::ExtensionContext;
using rt::Value;

// A native side that echoes its calls and keeps its reporter for the test to use.
struct FakeExtension {
    std::vector<std::string> calls;
    std::string madeWithType;
    ExtensionContext::StatusReporter report;

    ExtensionContext::Factory factory() {
        return [this](const std::string& type, ExtensionContext::StatusReporter reporter) {
            madeWithType = type;
            report = std::move(reporter);
            return [this](const std::string& name, const rt::ValueList& args) {
                calls.push_back(name);
                // Returning the argument count lets a test see that the arguments arrived: two
                // give 2, none gives 0.
                return Value(static_cast<std::int64_t>(args.size()));
            };
        };
    }
};

class ExtensionContextTest : public ::testing::Test {
protected:
    void SetUp() override { ExtensionContext::registerExtension("com.test.fake", fake.factory()); }
    void TearDown() override { ExtensionContext::unregisterExtension("com.test.fake"); }
    FakeExtension fake;
};

TEST_F(ExtensionContextTest, CallsReachTheNativeSideByName) {
    auto context = ExtensionContext::create("com.test.fake", "kind");
    EXPECT_EQ(fake.madeWithType, "kind");
    EXPECT_EQ(context->call("__init", {Value("key"), Value(true)}), Value(2));
    EXPECT_EQ(context->call("__show"), Value(0));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"__init", "__show"}));
}

TEST_F(ExtensionContextTest, StatusReportsBecomeStatusEvents) {
    auto context = ExtensionContext::create("com.test.fake", "");
    std::vector<std::string> heard;
    context->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event& e) {
        // The cast to a reference throws if the event has another type, so a wrong event cannot
        // pass unnoticed.
        auto& status = dynamic_cast<rt::StatusEvent&>(e);
        heard.push_back(status.code() + "/" + status.level());
    });
    fake.report("[Event]onReady", "status");
    // The listener has already run when report returns, so no frame needs to be advanced.
    EXPECT_EQ(heard, (std::vector<std::string>{"[Event]onReady/status"}));
    // The fake still holds its copy of the reporter after this, which is what makes a late report
    // possible.
    context.reset();
    fake.report("late", "status");  // after the context has gone: nothing, no crash
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ExtensionContextTest, UnknownIdNamesTheRegisteredOnes) {
    try {
        ExtensionContext::create("com.test.missing", "");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("com.test.missing"), std::string::npos) << message;
        // The message must list the registered ids too, so that a mistyped id is easy to spot.
        EXPECT_NE(message.find("com.test.fake"), std::string::npos) << message;
    }
}

TEST_F(ExtensionContextTest, DisposedContextRefusesCalls) {
    auto context = ExtensionContext::create("com.test.fake", "");
    context->dispose();
    EXPECT_THROW(context->call("__show"), std::logic_error);
    // The refusal happens before the native side is reached, so the fake records no call.
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(ExtensionContextTest, PrintsItsId) {
    std::ostringstream out;
    out << *ExtensionContext::create("com.test.fake", "");
    EXPECT_EQ(out.str(), "[ExtensionContext com.test.fake]");
}

}  // namespace
