// Every sound the build rendered for the game, read as the game reads it: through the symbol
// library of its art, with the sounds the build rendered beside it. Each decodes, lies within
// its kind's loudness, and each music lasts long enough and goes round without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/content/ArtFolder.h"
#include "runtime/content/SymbolLibrary.h"
#include "runtime/media/Sound.h"
#include "runtime/media/VorbisFile.h"
#include "tools/soundrender/Loudness.h"
#include "tools/soundrender/SoundRender.h"

namespace {

using soundrender::SoundKind;

struct Art {
    std::string folder;  // from the repository's root
    std::string target;  // the build target that embeds it
};

const Art ART[] = {{"assets", "game_framework"},   {"levels/qk001/art", "QK_001"}, {"levels/qk002/art", "QK_002"},
                   {"levels/qk003/art", "QK_003"}, {"levels/qk004/art", "QK_004"}, {"levels/qk005/art", "QK_005"},
                   {"levels/qk006/art", "QK_006"}, {"levels/qk010/art", "QK_010"}, {"levels/qk011/art", "QK_011"},
                   {"levels/qk012/art", "QK_012"}};

void PrintTo(const Art& art, std::ostream* out) { *out << art.folder; }

constexpr double MIN_MUSIC_SECONDS = 45;
// Lossy coding moves a peak (most of all a woodblock's knock), but never up to clipping.
constexpr double CODEC_MARGIN_DB = 2.5;
constexpr double SETTLE_DB = 3;

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Heard {
    std::string name;
    SoundKind kind;
    std::vector<std::int16_t> samples;  // stereo, interleaved
};

// Every sound symbol of one art folder, decoded.
std::vector<Heard> soundsOf(const Art& art) {
    std::string library = std::string(SOURCE_DIR) + "/" + art.folder + "/library.json";
    rt::ArtFolder folder(library, std::string(RENDERED_DIR) + "/" + art.target);
    rt::SymbolLibrary symbols(art.folder, folder.art());
    std::vector<Heard> heard;
    for (const std::string& name : symbols.names()) {
        if (symbols.definition(name).kind != rt::SymbolKind::Sound) continue;
        std::string source = std::string(SOURCE_DIR) + "/" + art.folder + "/sounds/" + name + ".json";
        auto data = symbols.createSound(name)->data();
        std::vector<std::int16_t> samples = data->streamed() ? rt::VorbisFile(name, data->encoded).decode() : data->samples;
        heard.push_back({name, soundrender::sourceKind(name, readText(source)), std::move(samples)});
    }
    return heard;
}

class RenderedSounds : public ::testing::TestWithParam<Art> {};

TEST_P(RenderedSounds, EachDecodesWithinItsKindsLoudness) {
    auto sounds = soundsOf(GetParam());
    ASSERT_FALSE(sounds.empty());
    for (const Heard& s : sounds) {
        SCOPED_TRACE(s.name);
        ASSERT_GT(s.samples.size(), 0u);
        auto target = soundrender::loudnessTarget(s.kind);
        auto level = soundrender::measureLevel(s.samples);
        EXPECT_NEAR(level.loudness, target.loudness, target.range);
        EXPECT_LE(level.peak, target.ceiling + CODEC_MARGIN_DB);
    }
}

// Played round, the last frame leads into the first with no bigger step than the music makes
// anywhere else, and with sound on both sides: no click and no gap.
TEST_P(RenderedSounds, EachMusicIsLongAndGoesRoundWithoutASeam) {
    int musics = 0;
    for (const Heard& s : soundsOf(GetParam())) {
        if (s.kind != SoundKind::MUSIC) continue;
        SCOPED_TRACE(s.name);
        ++musics;
        std::size_t frames = s.samples.size() / 2;
        EXPECT_GE(static_cast<double>(frames) / soundrender::Samples::RATE, MIN_MUSIC_SECONDS);
        for (std::size_t c = 0; c < 2; ++c) {
            int largest = 0;
            for (std::size_t i = 1; i < frames; ++i)
                largest = std::max(largest, std::abs(s.samples[2 * i + c] - s.samples[2 * (i - 1) + c]));
            EXPECT_LE(std::abs(s.samples[c] - s.samples[2 * (frames - 1) + c]), largest) << "channel " << c;
        }
        // The 50 ms on either side of the seam are no quieter than the music is elsewhere between
        // two of its beats (within the little a cadence may let it settle).
        std::size_t edge = soundrender::Samples::RATE / 20 * 2;
        std::span<const std::int16_t> all(s.samples);
        double quietest = 0;
        for (std::size_t at = edge; at + 2 * edge <= all.size(); at += edge)
            quietest = std::min(quietest, soundrender::measureLevel(all.subspan(at, edge)).loudness);
        EXPECT_GE(soundrender::measureLevel(all.first(edge)).loudness, quietest - SETTLE_DB) << "a gap at the start";
        EXPECT_GE(soundrender::measureLevel(all.last(edge)).loudness, quietest - SETTLE_DB) << "a gap at the end";
    }
    EXPECT_EQ(musics, 1) << "each art folder has one music: its level's, or the title's";
}

INSTANTIATE_TEST_SUITE_P(EveryArtFolder, RenderedSounds, ::testing::ValuesIn(ART),
                         [](const auto& info) { return info.param.target; });

// The same source renders to the same samples and the same bytes, those the build embedded.
TEST(Rendering, TheSameSourceGivesTheSameSamplesAndBytes) {
    struct Case {
        std::string folder, target, name;
    } cases[] = {{"assets", "game_framework", "SoundAssets_ClickSound3_C"},
                 {"levels/qk004/art", "QK_004", "QK004_sound_gameintro_bg"},
                 {"levels/qk012/art", "QK_012", "WJ004_panel3sound_juiced_fx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string source = readText(std::string(SOURCE_DIR) + "/" + c.folder + "/sounds/" + c.name + ".json");
        auto first = soundrender::renderSound(c.name, source, GM_SOUNDFONT);
        auto second = soundrender::renderSound(c.name, source, GM_SOUNDFONT);
        EXPECT_EQ(first.samples.interleaved, second.samples.interleaved);
        EXPECT_EQ(first.file, second.file);
        std::string built = readText(std::string(RENDERED_DIR) + "/" + c.target + "/sounds/" + c.name +
                                     soundrender::fileExtension(first.kind));
        EXPECT_EQ(first.file, std::vector<std::uint8_t>(built.begin(), built.end()))
            << "the build embedded other bytes: a renderer change needs a new RENDERER_VERSION";
    }
}

}  // namespace
