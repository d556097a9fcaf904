#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bridge/VexPlatform.h"
#include "persistence/SaveData.h"
#include "platform/Audio.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"
#include "sim/PlayerBot.h"
#include "sim/PlayerBotOffers.h"

namespace {

// The player bot on the late-game save: how many times faster than real time a designer's
// simulation runs once everything is automated and amounts have hundreds of digits.
void BM_SimulateLateGameHour(benchmark::State& state) {
  VexPlatform::SetLogSink([](std::string_view) {});
  constexpr double kHour = 3600;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_shared<platform::MemoryPreferenceStore>();
    WriteLateGameSave(*store);
    app::MarkTutorialDone(*store);
    GameOptions o;
    o.store = store;
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
    o.clock = clock;
    o.audio = std::make_shared<platform::SilentAudioPlayer>();  // as `tycoon simulate` plays
    auto game = std::make_unique<Game>(o);
    app::PlayerBot bot(*game, *clock, app::Strategy::Active);
    state.ResumeTiming();
    bot.Play(kHour);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["times_real_time"] =
      benchmark::Counter(kHour * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  VexPlatform::SetLogSink({});
}
BENCHMARK(BM_SimulateLateGameHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first hour of a fresh game, as the pacing test plays it.
void BM_SimulateFirstHour(benchmark::State& state) {
  VexPlatform::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    state.PauseTiming();
    GameOptions o;
    auto store = std::make_shared<platform::MemoryPreferenceStore>();
    app::MarkTutorialDone(*store);  // as `tycoon simulate` plays
    o.store = store;
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
    o.clock = clock;
    o.audio = std::make_shared<platform::SilentAudioPlayer>();  // as `tycoon simulate` plays
    auto game = std::make_unique<Game>(o);
    app::PlayerBot bot(*game, *clock, app::Strategy::Active);
    state.ResumeTiming();
    bot.Play(3600);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["times_real_time"] =
      benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  VexPlatform::SetLogSink({});
}
BENCHMARK(BM_SimulateFirstHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// One look of the bot at what it can buy on the late-game save, every figure kept: what a
// think costs the bot when nothing it weighs changed.
void BM_BotOffersKept(benchmark::State& state) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  WriteLateGameSave(*store);
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  Game game(o);
  app::OfferBook book;
  std::vector<app::Offer> offers;
  const int theme = SaveData::GetNowType();
  book.Collect(theme, offers);
  for (auto _ : state) {
    offers.clear();
    book.Collect(theme, offers);
    benchmark::DoNotOptimize(book.ThemeIncome(theme));
  }
  state.counters["offers"] = static_cast<double>(offers.size());
}
BENCHMARK(BM_BotOffersKept)->Unit(benchmark::kMicrosecond);

}  // namespace
