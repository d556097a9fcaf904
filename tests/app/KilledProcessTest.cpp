// A game killed outright while playing: what it credited is in the save, and the next start
// offers the earnings of the time it was gone, counted from the last moment it was known to run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "app/Process.h"
#include "persistence/SaveData.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/Game.h"

namespace fs = std::filesystem;

namespace {

// A save with three businesses of the first map: two automated (3 s cycles paying 300, 12 s
// cycles paying 4320) and one the player taps (6 s cycles paying 540), past the tutorial.
void PrepareSave(platform::PreferenceStore& store) {
  for (int step = 0; step < 17; ++step) store.SetInt("GuideStepSituation" + std::to_string(step), 1);
  store.SetInt("SignPanelPopPointer", 0);
  store.SetInt("business1", 5);
  store.SetInt("business1id0", 1);
  store.SetInt("business3", 1);
  store.SetInt("business3id0", 1);
  store.SetInt("business2", 1);
}

constexpr platform::LocalDateTime kPlayFrom{2026, 3, 1, 12, 0, 0};
constexpr double kTapAt = 1.0;     // the tapped business is tapped once, this far in
constexpr double kPlayFor = 31.5;  // no cycle ends within a second and a half of the end

std::unique_ptr<Game> StartAt(std::shared_ptr<platform::PreferenceStore> store, double secondsIn) {
  auto clock = std::make_shared<platform::ManualClock>(kPlayFrom);
  clock->Advance(secondsIn);
  GameOptions o;
  o.store = std::move(store);
  o.clock = std::move(clock);
  return std::make_unique<Game>(o);
}

// Plays from `from` to `to` seconds into the game, tapping when the moment comes.
void Play(Game& game, double from, double to) {
  if (from < kTapAt && to >= kTapAt) {
    game.Advance(kTapAt - from);
    EXPECT_TRUE(game.Click("main/list/0/business/2/tap"));
    from = kTapAt;
  }
  game.Advance(to - from);
}

// Cash and what waits in the offline panel: everything paid so far.
platform::BigInteger Paid() {
  return SaveData::GetPlayerMoneyValue(0) +
         platform::BigInteger::Parse(SaveData::GetOffLineMoney(0)).value_or(platform::BigInteger());
}

// What a run pays that leaves through the quit hook `leaveAt` seconds in and comes back after
// `away` seconds, or never leaves when leaveAt is negative.
platform::BigInteger PaidLeavingCleanly(double leaveAt, double away) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  PrepareSave(*store);
  auto game = StartAt(store, 0);
  if (leaveAt < 0) {
    Play(*game, 0, kPlayFor + away);
    return Paid();
  }
  Play(*game, 0, leaveAt);
  game->Quit();
  game.reset();
  game = StartAt(store, leaveAt + away);
  Play(*game, leaveAt + away, kPlayFor + away);
  return Paid();
}

}  // namespace

// A child plays on a real save and is killed outright at a chosen moment; the game started again
// on that save, at once or after a while away, plays on to the end. Whenever the kill falls,
// before or after a commit, in the middle of a tapped cycle or just after an automated one paid,
// no cycle is paid twice and none is lost: started again at once, the whole run pays exactly what
// a run never killed pays; after a while away, exactly what a run that left through its quit hook
// at that moment pays (offline earnings count whole cycles of the absence, where the live loop
// loses a frame on each, so a run away is not compared with one that played on).
TEST(KilledProcess, AKillAtAnyMomentNeitherRepaysNorLosesACycle) {
  const fs::path dir = fs::temp_directory_path() / ("tycoon-kill-any-moment-" + std::to_string(getpid()));
  const platform::BigInteger unbroken = PaidLeavingCleanly(-1, 0);
  ASSERT_GT(unbroken, platform::BigInteger(0));
  // Away for 99 s the ends of the 3 s and 12 s cycles still keep a second and a half from the end.
  for (const double away : {0.0, 99.0}) {
    for (const double killAt : {1.51, 2.37, 3.02, 3.33, 5.5, 6.99, 7.01, 7.3, 12.02, 12.35, 20.11}) {
      const platform::BigInteger expected = away == 0 ? unbroken : PaidLeavingCleanly(killAt, away);
      fs::remove_all(dir);
      const fs::path save = dir / "save.db";
      {
        platform::SqlitePreferenceStore store(save);
        PrepareSave(store);
        ASSERT_TRUE(store.Save());
      }
      int ready[2];
      ASSERT_EQ(pipe(ready), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(ready[0]);
        auto store = std::make_shared<platform::SqlitePreferenceStore>(save);
        auto game = StartAt(store, 0);
        Play(*game, 0, killAt);
        // Killed here, the game still running: no pause, no quit, no store closed.
        (void)!write(ready[1], "k", 1);
        for (;;) pause();
      }
      close(ready[1]);
      char c = 0;
      ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child never got to " << killAt << " s";
      close(ready[0]);
      ASSERT_EQ(kill(child, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status));

      auto store = std::make_shared<platform::SqlitePreferenceStore>(save);
      auto game = StartAt(store, killAt + away);
      Play(*game, killAt + away, kPlayFor + away);
      EXPECT_EQ(Paid().ToString(), expected.ToString()) << "killed " << killAt << " s in, away " << away << " s";
    }
  }
  fs::remove_all(dir);
}

#ifdef TYCOON_EXE

using namespace std::chrono_literals;

namespace {

int64_t OfferedMoney(const std::string& output) {
  std::smatch m;
  const std::regex offer(R"(offline/card/money = (\d+))");
  return std::regex_search(output, m, offer) ? std::stoll(m[1]) : -1;
}

}  // namespace

TEST(KilledProcess, NextStartOffersTheTimeAwayAndKeepsWhatWasCredited) {
  const fs::path dir = fs::temp_directory_path() / ("tycoon-killed-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path save = dir / "save.db";
  {
    // Business 1 automated at level 5: a 3 s cycle paying 300.
    platform::SqlitePreferenceStore store(save);
    store.SetInt("business1", 5);
    store.SetInt("business1id0", 1);
    ASSERT_TRUE(store.Save());
  }

  {
    apptest::Child game({TYCOON_EXE, "headless", "--realtime", "--seconds", "600", "--save", save.string()}, {});
    std::this_thread::sleep_for(7s);
    ASSERT_EQ(kill(game.pid(), SIGKILL), 0);
    ASSERT_EQ(game.Wait(10s), -SIGKILL);
  }
  {
    platform::SqlitePreferenceStore store(save);
    EXPECT_GE(std::stoll(store.GetString("PlayerMoney0", "0")), 300) << "credited while playing";
  }

  std::this_thread::sleep_for(4s);
  const apptest::Run next =
      apptest::Shell(std::string(TYCOON_EXE) + " headless --seconds 0 --language en --save " + save.string());
  ASSERT_EQ(next.status, 0) << next.output;
  // Four to six seconds away: one or two cycles, never the seven seconds already played.
  const int64_t offered = OfferedMoney(next.output);
  EXPECT_TRUE(offered == 300 || offered == 600) << next.output;
  fs::remove_all(dir);
}

#endif
