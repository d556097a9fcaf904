// The bridge's paths that run on every platform message: raising an event, reading a
// completion code, recording a video request.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bridge/VexEvent.h"
#include "bridge/VexManager.h"
#include "bridge/VexNativeCallbacks.h"

namespace {

// All four handlers add to the same captured sum, so each Raise(1) adds 4 to it.
void BM_RaiseToFourSubscribers(benchmark::State& state) {
  VexEvent<int32_t> event;
  int64_t sum = 0;
  for (int i = 0; i < 4; ++i) event.Add([&sum](int32_t c) { sum += c; });
  for (auto _ : state) {
    event.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RaiseToFourSubscribers);

void BM_SubscribeAndUnsubscribe(benchmark::State& state) {
  VexEvent<> event;
  for (int i = 0; i < 8; ++i) event.Add([] {});
  // Add returns the handle that Remove takes. Pairing them in one iteration keeps the list from
  // growing over the run.
  for (auto _ : state) event.Remove(event.Add([] {}));
}
BENCHMARK(BM_SubscribeAndUnsubscribe);

void BM_CompletionCode(benchmark::State& state) {
  // The first two texts parse, the second being the lowest 32-bit value; the other two don't and
  // give 0. The index cycles, so the time is a mean of all four.
  const std::string texts[] = {"2", "-2147483648", "garbage", ""};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(VexNativeCallbacks::CompletionCode(texts[i++ % 4]));
}
BENCHMARK(BM_CompletionCode);

void BM_ChooseADType(benchmark::State& state) {
  VexManager videos;
  // "rocket,x" has no whole number after its comma and so can't choose anything; the refusal is
  // timed along with the accepted tags.
  const std::string tags[] = {"timeTools,7", "UFO,1", "Offline,0", "rocket,x"};
  std::size_t i = 0;
  for (auto _ : state) {
    videos.ChooseADType(tags[i++ % 4]);
    benchmark::DoNotOptimize(videos.UFO);
  }
}
BENCHMARK(BM_ChooseADType);

}  // namespace
