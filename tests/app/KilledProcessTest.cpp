// A game killed outright while playing: what it credited is in the save, and the next start
// offers the earnings of the time it was gone, counted from the last moment it was known to run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "app/Process.h"
#include "platform/SqlitePreferenceStore.h"

#ifdef TYCOON_EXE

namespace fs = std::filesystem;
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
  const apptest::Run next = apptest::Shell(std::string(TYCOON_EXE) + " headless --seconds 0 --language en --save " +
                                           save.string());
  ASSERT_EQ(next.status, 0) << next.output;
  // Four to six seconds away: one or two cycles, never the seven seconds already played.
  const int64_t offered = OfferedMoney(next.output);
  EXPECT_TRUE(offered == 300 || offered == 600) << next.output;
  fs::remove_all(dir);
}

#endif
