// soundrender: renders the sound sources of an art folder into the files the build embeds beside
// its pictures.
//
//   soundrender --soundfont FILE.sf2 --cache DIR --out DIR SOURCE.json...
//
// sounds/Tune.json, a music, becomes OUT/Tune.ogg; sounds/Ding.json, an effect or a voice cue,
// OUT/Ding.wav. A source rendered before with the same text, renderer and SoundFont is taken
// from the cache (DIR/<hash>) instead of being played again, and a
// file whose bytes would not change is not written, so nothing that embeds it is rebuilt.
// Exit status: 0 when every sound is written, 1 for a bad source, 2 for a wrong command line or
// a file that cannot be read or written.
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/soundrender/SoundRender.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeIfChanged(const fs::path& path, const Bytes& bytes) {
    std::error_code ec;
    if (fs::exists(path, ec) && readFile(path) == bytes) return;
    fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

std::string cacheKey(const Bytes& source, const std::string& soundFont) {
    std::string identity = std::string(soundrender::RENDERER_VERSION) + "\n" + soundFont + "\n" +
                           std::to_string(fs::file_size(soundFont)) + "\n";
    crypto_generichash_state state;
    unsigned char hash[32];
    crypto_generichash_init(&state, nullptr, 0, sizeof hash);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(identity.data()), identity.size());
    crypto_generichash_update(&state, source.data(), source.size());
    crypto_generichash_final(&state, hash, sizeof hash);
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

// Throws std::invalid_argument naming the source file for a bad source.
void renderOne(const fs::path& source, const std::string& soundFont, const fs::path& cache, const fs::path& out) try {
    std::string name = source.stem().string();
    Bytes text = readFile(source);
    std::string_view sourceText(reinterpret_cast<const char*>(text.data()), text.size());
    const char* extension = soundrender::fileExtension(soundrender::sourceKind(name, sourceText));
    fs::path cached = cache / (cacheKey(text, soundFont) + extension);
    std::error_code ec;
    if (!fs::exists(cached, ec)) {
        auto sound = soundrender::renderSound(name, sourceText, soundFont);
        writeIfChanged(cached, sound.file);
        std::cout << name << ": " << soundrender::soundKindName(sound.kind) << ", "
                  << static_cast<double>(sound.samples.frames()) / soundrender::Samples::RATE << " s, loudness "
                  << sound.level.loudness << " dBFS, peak " << sound.level.peak << " dBFS\n";
    }
    writeIfChanged(out / (name + extension), readFile(cached));
} catch (const std::invalid_argument& e) {
    throw std::invalid_argument(source.string() + ": " + e.what());
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    std::vector<fs::path> sources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) == 0 && i + 1 < argc) options[arg] = argv[++i];
        else sources.emplace_back(arg);
    }
    if (options.size() != 3 || !options.count("--soundfont") || !options.count("--cache") || !options.count("--out") ||
        sources.empty()) {
        std::cerr << "usage: soundrender --soundfont FILE.sf2 --cache DIR --out DIR SOURCE.json...\n";
        return 2;
    }
    if (sodium_init() < 0) return 2;
    try {
        fs::create_directories(options["--cache"]);
        fs::create_directories(options["--out"]);
        for (const fs::path& source : sources) renderOne(source, options["--soundfont"], options["--cache"], options["--out"]);
    } catch (const std::invalid_argument& e) {
        std::cerr << "soundrender: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "soundrender: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
