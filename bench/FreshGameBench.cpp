// A fresh game built, played for a moment and torn down: what every input of the whole-game
// fuzz target pays, so the fuzzer's rate follows this figure. Allocations are counted too,
// since under the address sanitizer each one costs far more than here.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// GCC takes the free in a replaced delete for a mismatch with new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

GameOptions FreshOptions() {
  GameOptions o;
  o.store = std::make_shared<platform::MemoryPreferenceStore>();
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  return o;
}

// Start-up and tear-down alone.
void BM_FreshGameBuiltAndDestroyed(benchmark::State& state) {
  long before = allocations.load();
  for (auto _ : state) {
    Game game(FreshOptions());
    benchmark::DoNotOptimize(&game);
  }
  state.counters["allocs"] = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FreshGameBuiltAndDestroyed)->Unit(benchmark::kMillisecond);

// A round like the whole-game fuzz input's on an empty store (a few of its taps, not the fuzzed
// ones): start, play up to the first credit tick, quit.
void BM_FreshGameFuzzRound(benchmark::State& state) {
  long before = allocations.load();
  for (auto _ : state) {
    Game game(FreshOptions());
    game.Advance(0.05);
    for (const char* path : {"main/list/0/business/0/tap", "main/list/0/business/0/levelUp",
                             "main/list/0/business/1/unlock", "main/boostBar/lvUpType", "offline/card/collect"})
      game.Click(path);
    game.Back();
    game.Pause();
    game.Resume();
    game.Advance(0.29);
    game.Quit();
  }
  state.counters["allocs"] = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FreshGameFuzzRound)->Unit(benchmark::kMillisecond);

}  // namespace
