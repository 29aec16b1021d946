#include "app/GameConfig.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using kit::GameConfig;

TEST(GameConfig, NineLevelsOfWhichOnlyTheFirstIsAlwaysOpen) {
    const char* files[] = {"QK_001", "QK_002", "QK_003", "QK_004", "QK_005",
                           "QK_006", "QK_010", "QK_011", "QK_012"};
    ASSERT_EQ(GameConfig::LEVELS.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& entry = GameConfig::LEVELS[i];
        EXPECT_EQ(entry["swf"], rt::Value(std::string(files[i]) + ".so")) << i;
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
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path dir;
    const std::string ios = GameConfig::BOX_LINK_IOS;
    const std::string other = GameConfig::BOX_LINK_OTHER;
};

TEST_F(StoreLinks, TheFileReplacesTheLinksItNames) {
    GameConfig::loadLinks(write(R"({"boxLinkOther": "https://store.example/app"})"));
    EXPECT_EQ(GameConfig::BOX_LINK_OTHER, "https://store.example/app");
    EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios);
}

TEST_F(StoreLinks, AMissingFileKeepsTheDefaults) {
    GameConfig::loadLinks(dir / "absent.json");
    EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios);
    EXPECT_FALSE(ios.empty());
    EXPECT_FALSE(other.empty());
}

TEST_F(StoreLinks, ABadFileIsRefusedByNameAndChangesNothing) {
    for (const char* text : {"{", R"({"boxLinkIOS": "x", "boxLinkOther": 3})", "[]"}) {
        auto file = write(text);
        try {
            GameConfig::loadLinks(file);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
        EXPECT_EQ(GameConfig::BOX_LINK_IOS, ios) << text;
    }
}

}  // namespace
