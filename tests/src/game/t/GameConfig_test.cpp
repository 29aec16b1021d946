/*
 * Checks the built-in tables of levels and smart games, then how a JSON file replaces two store
 * links. The link tests write the file into a temporary folder and load it with an address opener,
 * whose schemes decide which links are accepted. A file is taken as a whole or refused with an
 * error that names it. The links are static, so the fixture puts the old values back after each
 * test.
 */
#include "app/GameConfig.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/system/SystemSettings.h"

namespace {

using kit::GameConfig;

TEST(GameConfig, NineLevelsOfWhichOnlyTheFirstIsAlwaysOpen) {
    // The order of the table counts, not the number in the file name: the seventh entry is QK_010.
    const char* files[] = {"QK_001", "QK_002", "QK_003", "QK_004", "QK_005",
                           "QK_006", "QK_010", "QK_011", "QK_012"};
    // Stops the test on a wrong size, since the loop below indexes nine entries.
    ASSERT_EQ(GameConfig::LEVELS.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& entry = GameConfig::LEVELS[i];
        EXPECT_EQ(entry["swf"], rt::Value(std::string(files[i]) + ".so")) << i;
        // A missing field is not the same as false: an entry without it is open, while false makes
        // a level wait for the one before.
        if (i == 0)
            EXPECT_FALSE(entry.asRecord().has("enabled"));
        else
            EXPECT_EQ(entry["enabled"], rt::Value(false)) << i;
    }
    ASSERT_EQ(GameConfig::SMART_GAMES.size(), 1u);
    EXPECT_EQ(GameConfig::SMART_GAMES[0]["name"], rt::Value("MQ001"));
    EXPECT_EQ(GameConfig::SMART_GAMES[0]["swf"], rt::Value("MQ001.so"));
}

class StoreLinks : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kit-config-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so the path is taken from the
        // string only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        GameConfig::BOX_LINK_IOS = ios;
        GameConfig::BOX_LINK_OTHER = other;
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path write(const std::string& text) {
        auto file = dir / GameConfig::LINKS_FILE;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before its path is returned.
        std::ofstream(file) << text;
        return file;
    }

    void load(const std::filesystem::path& file) { GameConfig::loadLinks(file, opener); }

    rt::AddressOpener opener{"xdg-open", rt::SystemSettings().openableSchemes};
    std::filesystem::path dir;
    // Copies made when the fixture is built, before a test can load anything. References would
    // follow the changes and restore nothing.
    const std::string ios = GameConfig::BOX_LINK_IOS;
    const std::string other = GameConfig::BOX_LINK_OTHER;
};

TEST_F(StoreLinks, TheFileReplacesTheLinksItNames) {
    load(write(R"({"boxLinkOther": "https://store.example/app"})"));
    EXPECT_EQ(GameConfig::BOX_LINK_OTHER, "https://store.example/app");
    EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios);
}

// A missing file is no error, unlike a malformed one.
TEST_F(StoreLinks, AMissingFileKeepsTheDefaults) {
    load(dir / "absent.json");
    EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios);
    EXPECT_FALSE(ios.empty());
    EXPECT_FALSE(other.empty());
}

TEST_F(StoreLinks, ABadFileIsRefusedByNameAndChangesNothing) {
    // Broken JSON, a good link next to a number, and an array instead of an object. In the second
    // text the good iOS link must not be applied before the other field fails.
    for (const char* text : {"{", R"({"boxLinkIOS": "https://store.example/x", "boxLinkOther": 3})", "[]"}) {
        auto file = write(text);
        try {
            load(file);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
        EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios) << text;
    }
}

// A link is judged by the opener that will be handed it at the tap.
TEST_F(StoreLinks, OnlyLinksTheOpenerOpensAreTaken) {
    struct Case {
        const char* field;
        const char* link;
        bool taken;
    };
    // The scheme matches in either case, and an accepted link is stored as written. Refused are a
    // link without a scheme, schemes outside the list, an address without a host, one with a
    // space, and an empty one.
    const Case cases[] = {
        {"boxLinkIOS", "itms-apps://apps.apple.com/app/id6450000000", true},
        {"boxLinkIOS", "ITMS-APPS://apps.apple.com/app/id6450000000", true},
        {"boxLinkOther", "market://details?id=com.lumivo.bakery", true},
        {"boxLinkOther", "https://play.google.com/store/apps/details?id=com.lumivo.bakery", true},
        {"boxLinkOther", "play.google.com/store/apps/details?id=com.lumivo.bakery", false},
        {"boxLinkOther", "javascript:alert(1)", false},
        {"boxLinkOther", "file:///etc/passwd", false},
        {"boxLinkOther", "https://", false},
        {"boxLinkIOS", "itms-apps://apps.apple.com/app/my app", false},
        {"boxLinkIOS", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.link);
        // The other field is good, so a refusal is the bad link's alone and takes nothing.
        nlohmann::json json = {{"boxLinkIOS", "itms-apps://apps.apple.com/app/id1"},
                               {"boxLinkOther", "https://store.example/other"}};
        json[c.field] = c.link;
        auto file = write(json.dump());
        if (c.taken) {
            load(file);
            const auto& now = std::string(c.field) == "boxLinkIOS" ? GameConfig::BOX_LINK_IOS : GameConfig::BOX_LINK_OTHER;
            EXPECT_EQ(now, c.link);
        } else {
            try {
                load(file);
                ADD_FAILURE() << "taken";
            } catch (const std::invalid_argument& e) {
                std::string message = e.what();
                EXPECT_NE(message.find(file.string()), std::string::npos) << message;
                EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos) << message;
                // None of the refused links contains this word, so it has to come from the list of
                // accepted schemes.
                EXPECT_NE(message.find("market"), std::string::npos) << "names the schemes it takes: " << message;
            }
            EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios);
            EXPECT_EQ(GameConfig::BOX_LINK_OTHER, other);
        }
        // Each case starts from the defaults. Without this, the first refused case would find the
        // links taken by the cases before it.
        GameConfig::BOX_LINK_IOS = ios;
        GameConfig::BOX_LINK_OTHER = other;
    }
}

// Where the opener is set to fewer schemes, the links must keep to those.
TEST_F(StoreLinks, TheOpenersOwnSchemesDecide) {
    rt::AddressOpener webOnly{"xdg-open", {"https"}};
    auto file = write(R"({"boxLinkOther": "market://details?id=com.lumivo.bakery"})");
    // The same file passes with the default opener, so the refusal below can only come from the
    // shorter list of schemes.
    EXPECT_NO_THROW(load(file));
    EXPECT_THROW(GameConfig::loadLinks(file, webOnly), std::invalid_argument);
}

}  // namespace
