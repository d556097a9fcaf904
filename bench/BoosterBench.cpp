#include <benchmark/benchmark.h>

#include <memory>

#include "boosters/ToolManager.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

// The boosters' share of a frame: nothing shown, and the worst case of the rocket and
// double-profit panels open over a running half price on the time-tools screen.
std::unique_ptr<Game> BoostedGame() {
  GameOptions o;
  o.store = std::make_shared<platform::MemoryPreferenceStore>();
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  auto game = std::make_unique<Game>(o);
  ToolManager& tools = *ToolManager::instance;
  for (int i = 0; i < 5; ++i) {
    tools.ADOverRocket();
    tools.ADOverDouble();
  }
  game->Frame(1.0f / 60);
  return game;
}

void BM_ToolFrameIdle(benchmark::State& state) {
  auto game = BoostedGame();
  ToolManager& tools = *ToolManager::instance;
  for (auto _ : state) tools.Update(1.0f / 60);
}
BENCHMARK(BM_ToolFrameIdle)->Unit(benchmark::kNanosecond);

void BM_ToolFramePanelsShown(benchmark::State& state) {
  auto game = BoostedGame();
  ToolManager& tools = *ToolManager::instance;
  game->Click("main/side/timeTools");
  tools.ADOverhalfPrice();
  game->Frame(1.0f / 60);
  platform::SetActive(tools.rocketPanel, true);
  platform::SetActive(tools.doublePanel, true);
  tools.ShowRocketPanel();
  tools.ShowDoublePanel();
  for (auto _ : state) tools.Update(1.0f / 60);
}
BENCHMARK(BM_ToolFramePanelsShown)->Unit(benchmark::kNanosecond);

}  // namespace
