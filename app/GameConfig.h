#pragma once
// This game's configuration, copied into GameConfigBase by the entry class at start-up.
//
// The two store links are settings: loadLinks() reads them from a JSON file such as
//   {"boxLinkIOS": "itms-apps://apps.apple.com/app/id6450000000",
//    "boxLinkOther": "https://play.google.com/store/apps/details?id=com.lumivo.bakery"}
// Both fields are optional; a missing file keeps the defaults. A link must be one the address
// opener opens, so that a bad one is refused at start-up rather than failing quietly at the tap.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/core/Value.h"
#include "runtime/system/AddressOpener.h"
#include "src/game/t/levelslayout/LayoutTypes.h"

namespace kit {

namespace game_config {
inline constexpr const char* CONTENT_EXTENSION = ".so";
inline rt::Value level(const std::string& file) { return rt::Record().set("swf", file + CONTENT_EXTENSION); }
inline rt::Value level(const std::string& file, bool enabled) {
    return rt::Record().set("swf", file + CONTENT_EXTENSION).set("enabled", enabled);
}
}  // namespace game_config

class GameConfig {
public:
    GameConfig() = delete;

    // Where loadLinks() looks beside the executable.
    static constexpr const char* LINKS_FILE = "game-config.json";
    static constexpr const char* CONTENT_EXTENSION = game_config::CONTENT_EXTENSION;

    static constexpr bool DEBUG = false;
    // Any type of LayoutTypes; the level-select screen brings the art that type needs. Not a
    // constant, so that tests can start the game with each type.
    inline static int LEVELS_LAYOUT_TYPE = kit::LayoutTypes::FIX_SCREEN;
    static constexpr bool SHOW_LEVEL_TIP = true;
    static constexpr const char* WELL_DONE_CLASS = "Assets_wellDone";

    inline static const rt::ValueList SMART_GAMES = {
        rt::Record().set("name", "MQ001").set("swf", std::string("MQ001") + CONTENT_EXTENSION)};

    // The first level is always open; every other one waits for the level before it.
    inline static const rt::ValueList LEVELS = {
        game_config::level("QK_001"),        game_config::level("QK_002", false),
        game_config::level("QK_003", false), game_config::level("QK_004", false),
        game_config::level("QK_005", false), game_config::level("QK_006", false),
        game_config::level("QK_010", false), game_config::level("QK_011", false),
        game_config::level("QK_012", false)};

    inline static std::string BOX_LINK_IOS = "itms-apps://apps.apple.com/developer/lumivo/id1000000000";
    inline static std::string BOX_LINK_OTHER = "https://play.google.com/store/apps/dev?id=lumivo";

    // Replaces the links the file names. Throws std::invalid_argument naming the file for
    // malformed JSON, and the file and the field for one that is not text or not an address
    // `opener` opens; then nothing changes.
    static void loadLinks(const std::filesystem::path& file, const rt::AddressOpener& opener) {
        std::ifstream in(file);
        if (!in) return;
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::invalid_argument(file.string() + ": not a JSON object");
        auto ios = linkField(json, "boxLinkIOS", BOX_LINK_IOS, file, opener);
        auto other = linkField(json, "boxLinkOther", BOX_LINK_OTHER, file, opener);
        BOX_LINK_IOS = ios;
        BOX_LINK_OTHER = other;
    }

private:
    static std::string linkField(const nlohmann::json& json, const char* name, const std::string& otherwise,
                                 const std::filesystem::path& file, const rt::AddressOpener& opener) {
        auto it = json.find(name);
        if (it == json.end()) return otherwise;
        std::string field = file.string() + ": \"" + name + "\"";
        if (!it->is_string()) throw std::invalid_argument(field + " must be text");
        auto link = it->get<std::string>();
        if (opener.schemeOf(link).empty())
            throw std::invalid_argument(field + " is not an address the game can open: '" + link +
                                        "' (the opener takes " + schemeList(opener) + " addresses without spaces)");
        return link;
    }

    static std::string schemeList(const rt::AddressOpener& opener) {
        std::string list;
        for (const auto& scheme : opener.schemes()) list += (list.empty() ? "" : ", ") + scheme;
        return list;
    }
};

}  // namespace kit
