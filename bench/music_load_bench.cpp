// What reading a level's music costs when its content file loads: kept encoded to be streamed
// while it plays (what the game does), beside decoding it whole (the naive path), for the real
// rendered music of every level the build makes. held_kB is the memory the sound keeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/media/SoundDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double heldKb(const rt::SoundData& data) {
    return static_cast<double>(data.encoded.size() + data.samples.size() * sizeof(std::int16_t)) / 1024;
}

template <typename Read>
void readMusic(benchmark::State& state, const Bytes& file, Read read) {
    std::shared_ptr<const rt::SoundData> data;
    for (auto _ : state) benchmark::DoNotOptimize(data = read("music", file));
    state.counters["held_kB"] = heldKb(*data);
    state.counters["music_s"] = data->length() / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, Bytes>> musics;
    for (const auto& folder : std::filesystem::directory_iterator(RENDERED_DIR))
        for (const auto& file : std::filesystem::directory_iterator(folder.path() / "sounds"))
            if (file.path().filename().string().find("_bg.ogg") != std::string::npos)
                musics.emplace_back(folder.path().filename().string(), readFile(file.path()));
    std::sort(musics.begin(), musics.end());
    for (const auto& [name, bytes] : musics) {
        const Bytes& file = bytes;
        benchmark::RegisterBenchmark(("Streamed/" + name).c_str(),
                                     [&file](benchmark::State& s) { readMusic(s, file, rt::SoundDecoder::decode); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DecodedWhole/" + name).c_str(),
                                     [&file](benchmark::State& s) { readMusic(s, file, rt::SoundDecoder::decodeWhole); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
