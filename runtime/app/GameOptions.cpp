/*
 * Parses the command line through a table that maps a flag to a setter for its value. The loop in
 * parse looks up the flag, hands the next argument to the setter, and checks combinations once the
 * arguments are read. Bad input leaves as std::invalid_argument, with a message that names the
 * flag.
 */
#include "runtime/app/GameOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace rt {

namespace {

// Returns the exception for the caller to throw; "--headless 0" gives "--headless expects a whole
// number above 0, got '0'".
std::invalid_argument badValue(const std::string& flag, const std::string& expected, const std::string& got) {
    return std::invalid_argument(flag + " expects " + expected + ", got '" + got + "'");
}

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be used up: "12px" yields 12 but stops at the p, so it fails. Empty
    // text, a leading space or plus sign, and numbers too large for T fail as well.
    return ec == std::errc() && ptr == end;
}

int positiveInt(const std::string& flag, const std::string& text) {
    int v = 0;
    if (!parseNumber(text, v) || v < 1) throw badValue(flag, "a whole number above 0", text);
    return v;
}

void parseScreen(GameOptions& o, const std::string& text) {
    const auto x = text.find('x');
    int w = 0, h = 0;
    // For "1024x750" the split is at index 4, giving 1024 and 750. "10x20x30" fails because
    // "20x30" is not a number. The npos test must come first, as the substr calls rely on a found
    // x.
    if (x == std::string::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h) ||
        w < 1 || h < 1)
        throw badValue("--screen", "WIDTHxHEIGHT in pixels (e.g. 1024x750)", text);
    // Stored only after both halves passed, so a refused text leaves the options as they were.
    o.screenWidth = w;
    o.screenHeight = h;
}

void parseDpi(GameOptions& o, const std::string& text) {
    double v = 0;
    // Written as !(v > 0) rather than v <= 0 so that "nan", which from_chars accepts, is refused
    // too.
    if (!parseNumber(text, v) || !(v > 0)) throw badValue("--dpi", "a density above 0 (e.g. 240)", text);
    o.dpi = v;
}

using Setter = std::function<void(GameOptions&, const std::string&)>;

const std::map<std::string, Setter>& valueFlags() {
    // Built on first use and then shared by later lookups. Flags in this table take exactly one
    // value; --help takes none and is handled in parse.
    static const std::map<std::string, Setter> flags{
        {"--screen", parseScreen},
        {"--dpi", parseDpi},
        {"--os", [](GameOptions& o, const std::string& v) { o.os = v; }},
        {"--lang", [](GameOptions& o, const std::string& v) { o.language = v; }},
        {"--data-dir", [](GameOptions& o, const std::string& v) { o.dataDir = v; }},
        {"--host", [](GameOptions& o, const std::string& v) { o.hostLibrary = v; }},
        {"--settings", [](GameOptions& o, const std::string& v) { o.settingsFile = v; }},
        {"--headless", [](GameOptions& o, const std::string& v) { o.headlessFrames = positiveInt("--headless", v); }},
        {"--png", [](GameOptions& o, const std::string& v) { o.pngPath = v; }},
    };
    return flags;
}

}  // namespace

GameOptions GameOptions::parse(const std::vector<std::string>& args) {
    GameOptions o;
    // pngPath has a default, so its content can't show whether the flag was given.
    bool pngGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after --help, so a bad option behind it still throws.
            o.help = true;
            continue;
        }
        auto it = valueFlags().find(flag);
        if (it == valueFlags().end()) throw std::invalid_argument("unknown option '" + flag + "' (see --help)");
        if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value (see --help)");
        // The increment consumes the value, so the loop doesn't read it as a flag. When a flag is
        // repeated, the last value stays.
        it->second(o, args[++i]);
        pngGiven = pngGiven || flag == "--png";
    }
    // Checked after the loop so that --png may stand before --headless.
    if (pngGiven && !o.headlessFrames) throw std::invalid_argument("--png is only used with --headless N");
    return o;
}

GameOptions GameOptions::parse(int argc, char** argv) {
    // Skips the program name; with argc 0 the range is empty and the defaults result.
    return parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

const char* GameOptions::usage() {
    return "usage: game [options]\n"
           "  --screen WxH      emulated screen size in pixels (default 1024x750)\n"
           "  --dpi N           emulated screen density\n"
           "  --os TEXT         emulated operating-system string (e.g. \"iPad OS 16\", \"Linux Android 13\")\n"
           "  --lang CODE       language code (e.g. en, zh)\n"
           "  --data-dir PATH   folder for the game's stored data\n"
           "  --host PATH       host library that installs its bridge at start-up\n"
           "  --settings FILE   JSON settings (app id, folders, device stand-ins); flags win\n"
           "  --headless N      run N frames on the virtual clock without a window\n"
           "  --png FILE        with --headless: where the last frame goes (default frame.png)\n";
}

}  // namespace rt
