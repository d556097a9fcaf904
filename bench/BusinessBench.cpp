#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/BusinessManager.h"
#include "platform/BigInteger.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

std::string Digits(int n, char lead) {
  std::string s(static_cast<std::size_t>(n), '7');
  s[0] = lead;
  return s;
}

// A late game: all twenty businesses unlocked and automated at levels in the thousands, with
// 300-digit multipliers and cash.
std::unique_ptr<Game> LateGame(const std::string& money) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (int b = 0; b < 20; ++b) {
    const std::string key = "business" + std::to_string(b);
    store->SetInt(key, 1000 + 200 * b);
    store->SetInt(key + "id0", 1);
    store->SetInt(key + "SpeedMultipleTemporary", 64);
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
    bm.allProfitTheme1 = sum;
    bm.allProfitTheme2 = sum;
    bm.fixedTime = 15;
    state.ResumeTiming();
    bm.FixedUpdate();
  }
}
BENCHMARK(BM_BusinessCreditTick)->Unit(benchmark::kMicrosecond);

void BM_MaxRefreshTenBusinesses(benchmark::State& state) {
  auto game = LateGame("1" + std::string(1000, '0'));
  BusinessManager& bm = *BusinessManager::instance;
  for (int i = 0; i < 3; ++i) bm.SwichiLvUpTypeClick();  // to Max, through x100
  for (auto _ : state) bm.SwitchLvUpTypeMax();
  state.counters["levels0"] = bm.lvUpNum[0];
}
BENCHMARK(BM_MaxRefreshTenBusinesses)->Unit(benchmark::kMillisecond);

}  // namespace
