// What a purchase pays and what it buys reach the store in one commit: in memory (one flush,
// nothing left over) and on disk (a process killed right after the purchase keeps both).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/ManualClock.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/GameFixture.h"
#include "support/PurchaseCases.h"

namespace {

namespace fs = std::filesystem;

class PurchaseCommit : public GameFixture, public ::testing::WithParamInterface<purchase::Case> {};

TEST_P(PurchaseCommit, IsOneFlushWithTheSpendInIt) {
  const purchase::Case& c = GetParam();
  c.prepare(*store);
  Start();
  // The descriptions are taken after the start, so changes made by opening the game do not pass
  // for the purchase's own.
  std::vector<std::string> before;
  for (const auto& key : c.keys) before.push_back(purchase::Describe(*store, key));
  const int saves = store->saves();
  c.buy(*game);
  // Exactly one more save: a second would mean that payment and goods went out separately, and
  // none that they were still waiting.
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(store->unflushedWrites(), 0) << "the spend is in the purchase's commit";
  for (std::size_t i = 0; i < c.keys.size(); ++i)
    EXPECT_NE(purchase::Describe(*store, c.keys[i]), before[i]) << c.keys[i] << " did not change";
}

INSTANTIATE_TEST_SUITE_P(Every, PurchaseCommit, ::testing::ValuesIn(purchase::Purchases()),
                         [](const auto& p) { return p.param.name; });

class PurchaseKill : public ::testing::TestWithParam<purchase::Case> {
 protected:
  PurchaseKill() {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "tycoon-purchase-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  ~PurchaseKill() override {
    // The error_code form does not throw, which matters in a destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

GameOptions Options(std::shared_ptr<platform::PreferenceStore> store) {
  GameOptions o;
  o.store = std::move(store);
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  return o;
}

// Plays the purchase, reports what the store holds then, and dies without any hook.
[[noreturn]] void BuyAndDie(const fs::path& file, const purchase::Case& c, int report) try {
  auto store = std::make_shared<platform::SqlitePreferenceStore>(file);
  Game game(Options(store));
  c.buy(game);
  std::string after;
  for (const auto& key : c.keys) after += key + "=" + purchase::Describe(*store, key) + "\n";
  // _exit leaves without the exit handlers and buffers inherited from the test process. The codes
  // tell the failures apart: 2 a short write, 3 a kill that did not take, 4 an exception.
  if (write(report, after.data(), after.size()) != static_cast<ssize_t>(after.size())) _exit(2);
  close(report);
  // SIGKILL cannot be caught, so no destructor gets to save anything the purchase left unwritten.
  raise(SIGKILL);
  _exit(3);
} catch (...) {
  _exit(4);
}

TEST_P(PurchaseKill, KilledRightAfterThePurchaseKeepsWhatWasPaidAndBought) {
  const purchase::Case& c = GetParam();
  const fs::path file = dir / "save.db";
  {
    // The inner scope closes this store before the fork, so the child opens the file on its own.
    platform::SqlitePreferenceStore store(file);
    c.prepare(store);
    ASSERT_TRUE(store.Save());
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    BuyAndDie(file, c, fds[1]);
  }
  // The parent has to close its copy of the write end, or the read below would never see the end
  // of the data.
  close(fds[1]);
  std::string after;
  char buf[512];
  // Reading to the end comes before waitpid, so the child cannot hang on a full pipe. What it
  // wrote stays readable after its death.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) after.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the player stopped by itself: " << status;

  platform::SqlitePreferenceStore reopened(file);
  std::string stored;
  for (const auto& key : c.keys) stored += key + "=" + purchase::Describe(reopened, key) + "\n";
  // The reopened file has to hold just what the child saw right after buying.
  EXPECT_EQ(stored, after);
}

INSTANTIATE_TEST_SUITE_P(Every, PurchaseKill, ::testing::ValuesIn(purchase::Purchases()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
