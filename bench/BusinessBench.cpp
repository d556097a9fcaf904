/*
 * Times the business economy at late-game size: a frame, a credit tick and the refresh behind Max
 * mode. LateGame fills a memory store and starts a game on it, and the benchmarks then work
 * through the static BusinessManager::instance, so the game has to be built first and kept alive
 * until the loop ends. The two Max benchmarks also report their cost as a multiple of one
 * 1000-digit product, timed by ProductSeconds in the same process, which makes figures from
 * different machines easier to compare.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "economy/BusinessManager.h"
#include "platform/BigInteger.h"
#include "platform/Engine.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

// Needs n of at least 1, because s[0] is overwritten, and a lead other than '0' for the number to
// really have n digits. Digits(3, '9') gives "977".
std::string Digits(int n, char lead) {
  std::string s(static_cast<std::size_t>(n), '7');
  s[0] = lead;
  return s;
}

// A late game: all twenty businesses unlocked and automated at levels in the thousands, with
// 300-digit multipliers and cash.
std::unique_ptr<Game> LateGame(const std::string& money) {
  // The save is complete before the Game is constructed on it.
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (int b = 0; b < 20; ++b) {
    const std::string key = "business" + std::to_string(b);
    // Levels rise from 1000 for business 0 to 4800 for business 19.
    store->SetInt(key, 1000 + 200 * b);
    store->SetInt(key + "id0", 1);
    store->SetInt(key + "SpeedMultipleTemporary", 64);
    // Two 150-digit factors: 3.77e149 times 5.77e149 is about 2.2e299, a number of 300 digits.
    store->SetString(key + "ProfitMultiplePermanent", Digits(150, '3'));
    store->SetString(key + "ProfitMultipleTemporary", Digits(150, '5'));
  }
  for (int t = 0; t < 2; ++t) {
    store->SetString("PlayerMoney" + std::to_string(t), money);
    store->SetString("PlayerAngel" + std::to_string(t), Digits(40, '2'));
  }
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  return std::make_unique<Game>(o);
}

void BM_BusinessFrame(benchmark::State& state) {
  auto game = LateGame(Digits(300, '9'));
  BusinessManager& bm = *BusinessManager::instance;
  for (auto _ : state) bm.Update(1.0f / 60);
}
BENCHMARK(BM_BusinessFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeGameFrame(benchmark::State& state) {
  auto game = LateGame(Digits(300, '9'));
  for (auto _ : state) game->Frame(1.0f / 60);
}
BENCHMARK(BM_WholeGameFrame)->Unit(benchmark::kMicrosecond);

void BM_BusinessCreditTick(benchmark::State& state) {
  auto game = LateGame(Digits(300, '9'));
  BusinessManager& bm = *BusinessManager::instance;
  const auto sum = *platform::BigInteger::Parse(Digits(300, '4'));
  for (auto _ : state) {
    state.PauseTiming();
    // Both sums are refilled with the timer paused, so every measured credit starts from the same
    // 300-digit amounts.
    bm.allProfitTheme1 = sum;
    bm.allProfitTheme2 = sum;
    // A credit falls on every sixteenth fixed step. Starting the count at 15 makes the next
    // FixedUpdate that step, so each iteration times a credit and not fifteen cheap steps for each
    // one.
    bm.fixedTime = 15;
    state.ResumeTiming();
    bm.FixedUpdate();
  }
}
BENCHMARK(BM_BusinessCreditTick)->Unit(benchmark::kMicrosecond);

// The unit Max mode is measured in: one product of two 1000-digit numbers.
double ProductSeconds() {
  // The static is initialised on the first call only; later callers get the same figure without
  // measuring again. The best of five rounds is kept, since interruptions can only make a round
  // slower.
  static const double seconds = [] {
    const auto a = *platform::BigInteger::Parse(Digits(1000, '8'));
    const auto b = *platform::BigInteger::Parse(Digits(1000, '6'));
    platform::BigInteger r;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
      constexpr int kProducts = 20000;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kProducts; ++i) {
        // Starting again from a keeps both factors at 1000 digits; without the copy r would gain
        // about 1000 digits per pass. The copy is part of the measured time.
        r = a;
        r *= b;
        benchmark::DoNotOptimize(r);
      }
      best =
          std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kProducts);
    }
    return best;
  }();
  return seconds;
}

void BM_Product1000Digits(benchmark::State& state) {
  const auto a = *platform::BigInteger::Parse(Digits(1000, '8'));
  const auto b = *platform::BigInteger::Parse(Digits(1000, '6'));
  platform::BigInteger r;
  for (auto _ : state) {
    r = a;
    r *= b;
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Product1000Digits)->Unit(benchmark::kMicrosecond);

// Theme 0's ten businesses at levels 1000 + 200·b with cash 10^1000, as on every credit tick;
// "products" is the refresh in units of one 1000-digit product measured in this process.
void BM_MaxRefreshTenBusinesses(benchmark::State& state) {
  auto game = LateGame("1" + std::string(1000, '0'));
  BusinessManager& bm = *BusinessManager::instance;
  for (int i = 0; i < 3; ++i) bm.SwichiLvUpTypeClick();  // to Max, through x100
  // Timed by hand beside the benchmark's own clock, because the seconds per refresh are needed
  // here to work out the counter.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) bm.SwitchLvUpTypeMax();
  const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["levels0"] = bm.lvUpNum[0];
  // A refresh of 1 ms against a product of 0.5 µs would show as 2000. ProductSeconds runs after
  // the loop, so its own measuring doesn't count towards the refresh.
  state.counters["products"] = each / ProductSeconds();
}
BENCHMARK(BM_MaxRefreshTenBusinesses)->Unit(benchmark::kMicrosecond);

// The same right after every level changed: nothing of the last refresh can be reused.
void BM_MaxRefreshAfterLevelUps(benchmark::State& state) {
  auto game = LateGame("1" + std::string(1000, '0'));
  BusinessManager& bm = *BusinessManager::instance;
  for (int i = 0; i < 3; ++i) bm.SwichiLvUpTypeClick();
  auto& store = platform::Engine::Get().store;
  int round = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    // The added 0 or 1 makes each level differ from the round before: business 0 is loaded at
    // 1000, then goes 1001, 1000, 1001 and so on.
    for (int b = 0; b < 10; ++b) store.SetInt("business" + std::to_string(b), 1000 + 200 * b + round % 2);
    state.ResumeTiming();
    // Taken after the levels are written, because pausing the benchmark's timer doesn't stop this
    // clock.
    const auto start = std::chrono::steady_clock::now();
    bm.SwitchLvUpTypeMax();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["products"] = seconds / static_cast<double>(state.iterations()) / ProductSeconds();
}
BENCHMARK(BM_MaxRefreshAfterLevelUps)->Unit(benchmark::kMicrosecond);

}  // namespace
