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
#include "sim/BotSources.h"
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

// A late game for the bot's single moves, the tutorial done and the day's gift closed.
struct LateGame {
  LateGame() {
    VexPlatform::SetLogSink([](std::string_view) {});
    WriteLateGameSave(*store);
    app::MarkTutorialDone(*store);
    GameOptions o;
    o.store = store;
    o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
    o.audio = std::make_shared<platform::SilentAudioPlayer>();
    game = std::make_unique<Game>(o);
    game->Advance(0.5);
    for (int i = 0; i < 5 && game->Back(); ++i) {
    }
  }
  ~LateGame() {
    game.reset();
    VexPlatform::SetLogSink({});
  }
  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::unique_ptr<Game> game;
};

// Whether a player could press a row's level-up button: what the bot asks before every press.
void BM_BotCanPressLevelUp(benchmark::State& state) {
  LateGame g;
  const platform::Node* levelUp = g.game->Find("main/list/0/business/3/levelUp");
  bool pressable = false;
  for (auto _ : state) benchmark::DoNotOptimize(pressable = app::CanPress(*g.game, levelUp));
  state.counters["pressable"] = pressable ? 1 : 0;
}
BENCHMARK(BM_BotCanPressLevelUp)->Unit(benchmark::kMicrosecond);

// The level-up mode button pressed round once (x10, x100, Max, x1), each press relabelling
// every row, after one row gained a level: what the bot pays to switch modes.
void BM_LevelUpModeRound(benchmark::State& state) {
  LateGame g;
  int level = SaveData::GetBusinessLevel(3);
  for (auto _ : state) {
    state.PauseTiming();
    SaveData::SaveBusinessLevel(3, ++level);  // a fresh start for that row's Max walk
    state.ResumeTiming();
    for (int k = 0; k < 4; ++k) app::Press(*g.game, "main/boostBar/lvUpType");
  }
}
BENCHMARK(BM_LevelUpModeRound)->Unit(benchmark::kMicrosecond);

}  // namespace
