// The late-game minute: twenty automated businesses with 300-digit amounts played for 60 s
// (3,000 fixed steps and 3,600 frames) by a headless game on a memory store.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"

namespace {

std::unique_ptr<Game> LateGameMinuteGame() {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  WriteLateGameSave(*store);
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.randomSeed = 1;
  return std::make_unique<Game>(o);
}

void BM_LateGameMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = LateGameMinuteGame();
    state.ResumeTiming();
    game->Advance(60.0);
    benchmark::DoNotOptimize(game.get());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LateGameMinute)->Unit(benchmark::kMillisecond);

// One frame of that game (every Update, routines, animations), in steady play.
void BM_LateGameFrame(benchmark::State& state) {
  auto game = LateGameMinuteGame();
  game->Advance(1.0);
  for (auto _ : state) game->Frame(1.0f / 60);
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond);

// One fixed step of that game; every 16th one credits both maps.
void BM_LateGameFixedStep(benchmark::State& state) {
  auto game = LateGameMinuteGame();
  game->Advance(1.0);
  for (auto _ : state) game->FixedStep();
}
BENCHMARK(BM_LateGameFixedStep)->Unit(benchmark::kMicrosecond);

// Building the whole headless game from a late save: every creation and after-creation hook.
void BM_StartupHeadless(benchmark::State& state) {
  for (auto _ : state) {
    auto game = LateGameMinuteGame();
    benchmark::DoNotOptimize(game.get());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
