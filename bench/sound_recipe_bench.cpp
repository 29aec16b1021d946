// Recipe sounds are rendered when their content loads, so rendering is part of a content file's
// load time. A typical effect (half a second, one track) should cost well under a millisecond in
// an optimised build; a 30-second three-track music a few tens of milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/media/SoundRecipe.h"

namespace {

std::string music(int seconds) {
    std::string notes;
    for (int i = 0; i < seconds * 4; ++i)
        notes += std::string(i ? "," : "") + R"({"pitch": ")" + "CDEFGAB"[i % 7] + R"(5", "duration": 250})";
    std::string bass;
    for (int i = 0; i < seconds; ++i) bass += std::string(i ? "," : "") + R"({"pitch": "C3", "duration": 1000})";
    return R"({"tracks": [{"waveform": "triangle", "volume": 0.4, "notes": [)" + notes +
           R"(]}, {"waveform": "sine", "volume": 0.3, "notes": [)" + bass +
           R"(]}, {"waveform": "noise", "volume": 0.05, "envelope": {"release": 200}, "notes": [)" + bass + "]}]}";
}

void RenderEffect(benchmark::State& state) {
    auto recipe = rt::SoundRecipe::parseText(
        R"({"waveform": "square", "volume": 0.5, "envelope": {"attack": 5, "decay": 60, "sustain": 0.4, "release": 80},
            "notes": [{"pitch": "C6", "to": "G6", "duration": 150}, {"rest": 50}, {"pitch": "E6", "duration": 300}]})");
    for (auto _ : state) benchmark::DoNotOptimize(recipe.render("effect"));
}
BENCHMARK(RenderEffect)->Unit(benchmark::kMicrosecond);

void RenderMusic(benchmark::State& state) {
    auto recipe = rt::SoundRecipe::parseText(music(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(recipe.render("music"));
}
BENCHMARK(RenderMusic)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
