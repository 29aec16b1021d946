/*
 * Measures sound level from running sums of squares and scales a sound to its kind's target. The
 * gain comes from the loudest window alone; peaks are bent afterwards, so a sharp sound can end a
 * little under its target.
 */
#include "tools/soundrender/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/soundrender/Samples.h"

namespace soundrender {

namespace {

constexpr std::size_t WINDOW = Samples::RATE / 10;  // frames
constexpr std::size_t HOP = Samples::RATE / 100;

// -200 stands for silence, where the logarithm would be minus infinity.
double decibels(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

template <typename Sample>
Level measure(std::span<const Sample> in, double scale) {
    std::size_t frames = in.size() / 2;
    // Running sums of squares make every window one subtraction.
    std::vector<double> sums(frames + 1, 0.0);
    double peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        double l = in[2 * i] * scale, r = in[2 * i + 1] * scale;
        sums[i + 1] = sums[i] + l * l + r * r;
        peak = std::max({peak, std::abs(l), std::abs(r)});
    }
    // A sound shorter than the window is measured whole; an empty one skips the loop.
    std::size_t window = std::min(WINDOW, frames);
    double loudest = 0;
    for (std::size_t from = 0; window > 0 && from + window <= frames; from += HOP)
        loudest = std::max(loudest, (sums[from + window] - sums[from]) / (2.0 * static_cast<double>(window)));
    return {decibels(std::sqrt(loudest)), decibels(peak)};
}

}  // namespace

Level measureLevel(std::span<const float> interleaved) { return measure(interleaved, 1.0); }

Level measureLevel(std::span<const std::int16_t> interleaved) { return measure(interleaved, 1.0 / 32768.0); }

void bringToLevel(std::span<float> interleaved, SoundKind kind) {
    LoudnessTarget target = loudnessTarget(kind);
    double gain = std::pow(10.0, (target.loudness - measureLevel(std::span<const float>(interleaved)).loudness) / 20.0);
    double ceiling = std::pow(10.0, target.ceiling / 20.0), knee = 0.6 * ceiling;
    for (float& s : interleaved) {
        double x = s * gain, magnitude = std::abs(x);
        // With a ceiling of -3 dBFS (0.708) the knee is at 0.425, and a sample of 1.0 comes out
        // near 0.698. The slope is 1 at the knee, so the curve joins without a corner.
        if (magnitude > knee) magnitude = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
        s = static_cast<float>(std::copysign(magnitude, x));
    }
}

}  // namespace soundrender
