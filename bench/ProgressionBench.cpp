#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "scene/Game.h"

namespace {

// The scans the wallet runs on every credit tick of the main screen, at their longest: every
// business unlocked, nothing hired or bought, 300-digit cash and angels that cover every row.
void BM_HintScansOfACreditTick(benchmark::State& state) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (int b = 0; b < 20; ++b) store->SetInt("business" + std::to_string(b), 1000);
  for (int t = 0; t < 2; ++t) {
    store->SetString("PlayerMoney" + std::to_string(t), "9" + std::string(299, '7'));
    store->SetString("PlayerAngel" + std::to_string(t), "8" + std::string(299, '7'));
  }
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  Game game(o);
  WorkerManager& workers = *WorkerManager::instance;
  UpgradeManager& upgrades = *UpgradeManager::instance;
  for (auto _ : state) {
    benchmark::DoNotOptimize(workers.MoneyChangeInMainPanel(0));
    benchmark::DoNotOptimize(workers.AngelChangeInMainPanel(0));
    benchmark::DoNotOptimize(upgrades.MoneyChangeInMainPanel(0));
    benchmark::DoNotOptimize(upgrades.AngelChangeInMainPanel(0));
  }
}
BENCHMARK(BM_HintScansOfACreditTick)->Unit(benchmark::kMicrosecond);

}  // namespace
