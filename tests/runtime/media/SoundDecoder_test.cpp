/*
 * Feeds WAV files built in memory and an OGG fixture to the decoder and checks the length, sample
 * count and sample values of what comes out. Building the WAV by hand lets each case pick its
 * rate, channels and bit depth. Broken input must raise a SoundError that carries the name given
 * to the decoder.
 */
#include "runtime/media/SoundDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundError.h"

namespace {

using rt::SoundData;
using rt::SoundDecoder;
using rt::SoundError;
using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 44100 in
// four bytes becomes 44 AC 00 00 in hex.
void put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no terminating zero, so the tag must have at least four.
void put(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A PCM WAV file of `frames` frames, every sample `value` (in its own sample size).
Bytes wav(std::uint32_t rate, int channels, int bits, std::uint32_t frames, int value = 0) {
    // For 441 stereo frames of 16 bits, a block is 4 bytes and the data 1764 bytes.
    std::uint32_t blockAlign = channels * bits / 8, dataSize = frames * blockAlign;
    Bytes b;
    // The RIFF size leaves out its own first 8 bytes. The 36 covers what else precedes the
    // samples: 4 for WAVE, 24 for the fmt chunk and 8 for the data header.
    put(b, "RIFF"), put(b, 36 + dataSize, 4), put(b, "WAVE");
    put(b, "fmt "), put(b, 16, 4), put(b, 1, 2), put(b, channels, 2), put(b, rate, 4), put(b, rate * blockAlign, 4);
    put(b, blockAlign, 2), put(b, bits, 2);
    put(b, "data"), put(b, dataSize, 4);
    // Counts samples, not frames, so a stereo frame gets the value twice.
    for (std::uint32_t i = 0; i < frames * channels; ++i) put(b, static_cast<std::uint32_t>(value), bits / 8);
    return b;
}

Bytes fixture(const std::string& name) {
    // A file that can't be opened gives an empty vector here, not an error; the test using it then
    // fails at decoding.
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/media/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct WavCase {
    std::uint32_t rate;
    int channels;
    int bits;
    std::uint32_t frames;
};
void PrintTo(const WavCase& c, std::ostream* out) {
    *out << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits";
}

class SoundDecoderWavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(SoundDecoderWavTest, ConvertsToTheMixerFormatKeepingTheLength) {
    auto [rate, channels, bits, frames] = GetParam();
    auto data = SoundDecoder::decode("w", wav(rate, channels, bits, frames));
    // The frame count may change with the rate, so time is compared instead: 5513 frames at 11025
    // Hz are about 500.05 ms, and 1 ms is left for rounding.
    EXPECT_NEAR(data->length(), frames * 1000.0 / rate, 1.0);
    EXPECT_EQ(data->samples.size() % SoundData::CHANNELS, 0u);
    EXPECT_EQ(data->name, "w");
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundDecoderWavTest,
                         ::testing::Values(WavCase{22050, 1, 8, 2205}, WavCase{44100, 2, 16, 4410},
                                           WavCase{48000, 1, 16, 4800}, WavCase{11025, 2, 8, 5513}));

TEST(SoundDecoderTest, WavInTheMixerFormatKeepsItsSamples) {
    auto data = SoundDecoder::decode("w", wav(44100, 2, 16, 441, 1234));
    // 441 frames of two channels give 882 samples, so nothing was resampled, added or dropped.
    ASSERT_EQ(data->samples.size(), 882u);
    EXPECT_EQ(data->samples.front(), 1234);
    EXPECT_EQ(data->samples.back(), 1234);
}

TEST(SoundDecoderTest, OggDecodes) {
    auto sound = rt::Sound::fromBytes("tone", fixture("tone.ogg"));  // 250 ms of 440 Hz
    EXPECT_EQ(sound->name(), "tone");
    EXPECT_NEAR(sound->length(), 250, 2);
    int peak = 0;
    for (auto s : sound->data()->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A decoder that returned silence of the right length would pass the length check but not this
    // one.
    EXPECT_GT(peak, 10000);
}

TEST(SoundDecoderTest, DamagedOrForeignBytesNameTheSound) {
    Bytes truncatedWav = wav(44100, 2, 16, 441);
    // Cuts inside the fmt chunk, which ends at byte 36. The RIFF and WAVE tags survive, so the
    // data is still taken for WAV and fails as bad WAV, not as unknown data.
    truncatedWav.resize(30);
    Bytes truncatedOgg = fixture("tone.ogg");
    truncatedOgg.resize(60);
    struct Case {
        Bytes bytes;
        const char* message;
    } cases[] = {{{}, "sound 'bad': not WAV or OGG data (0 bytes)"},
                 {{'I', 'D', '3', 4, 0, 0}, "sound 'bad': not WAV or OGG data (6 bytes)"},
                 {truncatedWav, "sound 'bad': bad WAV data"},
                 {truncatedOgg, "sound 'bad': bad OGG data"}};
    for (const auto& [bytes, message] : cases) {
        try {
            SoundDecoder::decode("bad", bytes);
            ADD_FAILURE() << "accepted " << message;
        } catch (const SoundError& e) {
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with this text but may go on with details.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
