// The game as a process facing a save it cannot use or keep: it refuses to start with a message
// and leaves the file untouched, ends with a non-zero status when its last save failed, and keeps
// an offer of offline earnings banked across runs that never collect it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "app/Process.h"
#include "persistence/SaveData.h"
#include "platform/LocalDateTime.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemClock.h"

#ifdef TYCOON_EXE

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class SaveProcess : public ::testing::Test {
 protected:
  SaveProcess() {
    std::string pattern = (fs::temp_directory_path() / "tycoon-save-process-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    save = dir / "save.db";
    platform::SqlitePreferenceStore store(save);
    // Business 1 automated at level 5: 3 s cycles paying 300.
    store.SetInt("business1", 5);
    store.SetInt("business1id0", 1);
    store.Checkpoint();
  }
  ~SaveProcess() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Bytes() const {
    std::ifstream in(save, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Tycoon(const std::string& args) const { return std::string(TYCOON_EXE) + " " + args; }

  fs::path dir;
  fs::path save;
};

int64_t Offered(const std::string& output) {
  std::smatch m;
  return std::regex_search(output, m, std::regex(R"(offline/card/money = (\d+))")) ? std::stoll(m[1]) : -1;
}

TEST_F(SaveProcess, AnotherRunningCopyHoldingTheSaveIsRefusedAndTheSaveLeftAlone) {
  const std::string before = Bytes();
  const int other = open((save.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const apptest::Run run = apptest::Shell(Tycoon("headless --seconds 1 --save " + save.string()));
  close(other);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(save.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("another running copy"), std::string::npos) << run.output;
  EXPECT_EQ(Bytes(), before);
}

// A file-size limit stops writes as a full disk does; the game says so instead of being killed.
TEST_F(SaveProcess, AFileSizeLimitFailsTheSaveWithAMessageInsteadOfKillingTheGame) {
  const std::string before = Bytes();
  const apptest::Run run = apptest::Shell("ulimit -f 8; " + Tycoon("headless --seconds 1 --save " + save.string()));
  EXPECT_EQ(run.status, 1) << run.output;  // a signal would give 128 + SIGXFSZ
  EXPECT_NE(run.output.find(save.string()), std::string::npos) << run.output;
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(std::none_of(fs::directory_iterator(dir), fs::directory_iterator(), [](const fs::directory_entry& e) {
    return e.path().filename().string().find(".corrupt-") != std::string::npos;
  }));
}

TEST_F(SaveProcess, ALastSaveThatFailsEndsWithAMessageAndANonZeroStatus) {
  apptest::Child game({TYCOON_EXE, "headless", "--realtime", "--seconds", "5", "--save", save.string()}, {});
  // Once the game holds its save (and a moment more for its first commit), another program
  // takes the write lock and keeps it past the game's end.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  ASSERT_FALSE(fs::exists(save.string() + "-shm"));
  for (;;) {
    // SQLite's shared-memory index appears when the game's connection opens the save.
    if (fs::exists(save.string() + "-shm")) break;
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game never opened its save";
    std::this_thread::sleep_for(20ms);
  }
  std::this_thread::sleep_for(1s);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto status = game.Wait(60s);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 3) << game.output();
  EXPECT_NE(game.output().find("could not be saved to " + save.string()), std::string::npos) << game.output();
}

TEST_F(SaveProcess, AnOfferNotCollectedStaysBankedAcrossRuns) {
  {
    platform::SqlitePreferenceStore store(save);
    const auto left = platform::ToArray(platform::AddSeconds(platform::SystemClock().Now(), -300));
    for (std::size_t i = 0; i < 6; ++i) store.SetInt("GatherNameStr" + std::string(SaveData::datetime[i]), left[i]);
  }
  const apptest::Run first = apptest::Shell(Tycoon("headless --seconds 0 --language en --save " + save.string()));
  ASSERT_EQ(first.status, 0) << first.output;
  const int64_t offered = Offered(first.output);
  EXPECT_GE(offered, 100 * 300) << first.output;
  const apptest::Run second = apptest::Shell(Tycoon("headless --seconds 0 --language en --save " + save.string()));
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_GE(Offered(second.output), offered) << second.output;
}

// The save's folder removed while the game plays: the game makes it again and ends with all it
// played saved; where it cannot, it ends saying so, with a non-zero status.
TEST_F(SaveProcess, ASaveFolderRemovedWhilePlayingIsMadeAgainOrTheEndSaysItCouldNotBe) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "a file where the folder was" : "folder removed");
    const fs::path folder = dir / (blocked ? "blocked" : "games");
    const fs::path file = folder / "save.db";
    {
      platform::SqlitePreferenceStore store(file);
      store.SetInt("business1", 5);
      store.SetInt("business1id0", 1);
      ASSERT_TRUE(store.Checkpoint());
    }
    apptest::Child game({TYCOON_EXE, "headless", "--realtime", "--seconds", "5", "--save", file.string()}, {});
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(file.string() + "-shm")) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game never opened its save";
      std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(1s);
    fs::remove_all(folder);
    if (blocked) {
      std::ofstream(folder) << "in the way";
    }
    const auto status = game.Wait(60s);
    ASSERT_TRUE(status.has_value());
    if (blocked) {
      EXPECT_EQ(*status, 3) << game.output();
      EXPECT_NE(game.output().find("could not be saved to " + file.string()), std::string::npos) << game.output();
      EXPECT_NE(game.output().find("folder was removed"), std::string::npos) << game.output();
      continue;
    }
    EXPECT_EQ(*status, 0) << game.output();
    ASSERT_TRUE(fs::exists(file)) << game.output();
    platform::SqlitePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("business1", 0), 5) << "the whole game, not only what changed";
    EXPECT_GE(std::stoll(store.GetString("PlayerMoney0", "0")), 300) << "what was played";
  }
}

}  // namespace

#endif
