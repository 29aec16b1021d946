// AMF3 decoding of stores and of hostile documents: decoding time must grow with the input,
// not with its square, so that a large or crafted file cannot stall the main loop.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/Amf3.h"

namespace {

rt::Bytes recordOf(int fields) {
    rt::Record r;
    for (int i = 0; i < fields; ++i) r.set("__lumivo__level" + std::to_string(i) + "_completed", rt::Bytes{0x03});
    return rt::Amf3::encode(rt::Value(std::move(r)));
}

void BM_DecodeStoreRecord(benchmark::State& state) {
    rt::Bytes bytes = recordOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rt::Amf3::decode(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeStoreRecord)->RangeMultiplier(4)->Range(16, 16384)->Complexity();

void BM_DecodeLongList(benchmark::State& state) {
    rt::ValueList items(static_cast<std::size_t>(state.range(0)), rt::Value("same text"));
    rt::Bytes bytes = rt::Amf3::encode(rt::Value(std::move(items)));
    for (auto _ : state) benchmark::DoNotOptimize(rt::Amf3::decode(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeLongList)->RangeMultiplier(4)->Range(16, 65536)->Complexity();

}  // namespace

BENCHMARK_MAIN();
