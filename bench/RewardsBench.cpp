/*
 * Times one frame of the four reward managers in three situations. RewardsGame prepares a save and
 * a started game, each benchmark brings that game into its situation once, and FrameOfRewards then
 * updates the managers directly, leaving out the rest of the game's frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "boosters/TurnTableManager.h"
#include "boosters/UFOManager.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

// The reward managers' share of a frame: on the main screen with a UFO flying, and with the
// task screen or the wheel open while their countdowns run.
std::unique_ptr<Game> RewardsGame() {
  GameOptions o;
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  store->SetInt("business6", 1);
  store->SetInt("DailyTaskState0", 1);
  // The stored end, 20:00, is eight hours after the manual clock's noon on the same day, so it
  // still lies ahead when the game starts.
  store->SetInt("DayTaskOverTime0nowyear", 2026);
  store->SetInt("DayTaskOverTime0nowmonth", 3);
  store->SetInt("DayTaskOverTime0nowday", 1);
  store->SetInt("DayTaskOverTime0nowhour", 20);
  store->SetInt("DayTaskOverTime0nowminute", 0);
  store->SetInt("DayTaskOverTime0nowsecond", 0);
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  auto game = std::make_unique<Game>(o);
  // One whole frame runs here, so work done only on the first frame stays out of the measurements.
  game->Frame(1.0f / 60);
  return game;
}

// The managers are reached through their static instances, so the parameter is unused; it only
// makes callers have a live game at hand.
void FrameOfRewards(Game&) {
  TaskManager::instance->Update(1.0f / 60);
  TurnTableManager::instance->Update(1.0f / 60);
  GiftManager::instance->Update(1.0f / 60);
  UFOManager::instance->Update(1.0f / 60);
  for (CloseUFO* timer : UFOManager::instance->closeUFO) timer->Update(1.0f / 60);
}

void BM_RewardsFrameMainWithUFO(benchmark::State& state) {
  auto game = RewardsGame();
  UFOManager::instance->ShowUFO();
  for (auto _ : state) {
    FrameOfRewards(*game);
    // Both timers go back to 0 after every frame, so the simulated time of thousands of iterations
    // doesn't add up and end the flight.
    UFOManager::instance->showTime = 0;
    for (CloseUFO* timer : UFOManager::instance->closeUFO) timer->lastTime = 0;
  }
}
BENCHMARK(BM_RewardsFrameMainWithUFO)->Unit(benchmark::kNanosecond);

void BM_RewardsFrameTaskScreen(benchmark::State& state) {
  auto game = RewardsGame();
  game->Click("main/bottom/task");
  for (auto _ : state) FrameOfRewards(*game);
}
BENCHMARK(BM_RewardsFrameTaskScreen)->Unit(benchmark::kNanosecond);

void BM_RewardsFrameWheelCoolingDown(benchmark::State& state) {
  auto game = RewardsGame();
  game->Click("main/side/turntable");
  // These calls follow the click that opens the wheel and run once, before the loop, so the loop
  // measures only the frames after the prize is taken.
  TurnTableManager::instance->ADOver();
  TurnTableManager::instance->GetTurnTableGift();
  for (auto _ : state) FrameOfRewards(*game);
}
BENCHMARK(BM_RewardsFrameWheelCoolingDown)->Unit(benchmark::kNanosecond);

}  // namespace
