// A program of its own: here no extension is registered before the first use of a wrapper.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/anes/Ad360Main.h"
#include "tests/src/anes/FakeExtension.h"

namespace {

TEST(WrapperWithoutExtensionTest, FailsAndReachesAnExtensionRegisteredLater) {
    try {
        kit::Ad360Main::instance();
        FAIL() << "made without its extension";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(kit::Ad360Main::EXTENSION_ID), std::string::npos) << e.what();
    }
    static testing_extension::FakeExtension fake;
    fake.registerAs(kit::Ad360Main::EXTENSION_ID);
    kit::Ad360Main::instance().hideBannerAd();
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].name, "__hidebannerad");
}

}  // namespace
