/*
 * Kills a process while it writes batches to a SQLite store, then reopens the file and checks what
 * survived. The forked child sends each batch number through a pipe once its save has returned;
 * the parent kills it after a given number of reports. Every reported batch must be present, and
 * whatever was stored must end on a whole batch.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SqlitePreferenceStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Money(int32_t batch) { return std::to_string(batch) + std::string(300, '7'); }
std::string Key(std::string_view base, int32_t batch) { return std::string(base) + std::to_string(batch); }

// Writes batch after batch until killed, reporting every batch whose Save() returned through `report`.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int report) try {
  SqlitePreferenceStore store(file);
  for (int32_t batch = 0; batch < 1'000'000; ++batch) {
    store.SetString("PlayerMoney0", Money(batch));  // no flush: must ride along with this batch's commit
    store.SetInt("counter", batch);
    store.SetFloat(Key("time", batch), static_cast<float>(batch) * 0.25f);
    store.SetString(Key("note", batch), Money(batch));
    // Batches 39, 79 and so on end in a checkpoint instead of a plain save.
    const bool saved = batch % 40 == 39 ? store.Checkpoint() : store.Save();
    // The report follows the save, so a number in the pipe proves a finished save. _exit ends the
    // child without running the exit handlers it inherited from the test process.
    if (!saved || write(report, &batch, sizeof batch) != sizeof batch) _exit(2);
  }
  _exit(3);
} catch (...) {
  _exit(4);
}

class SqliteCrashSafetyTest : public testing::TestWithParam<int> {
 protected:
  SqliteCrashSafetyTest() {
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer.
    std::string pattern = (fs::temp_directory_path() / "tycoon-crash-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  ~SqliteCrashSafetyTest() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_P(SqliteCrashSafetyTest, AKilledWriterLosesNoSavedBatchAndLeavesNoHalfBatch) {
  const fs::path file = dir / "save.db";

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    // This does not return, so the child never reaches the parent's checks below.
    WriteUntilKilled(file, pipeFds[1]);
  }
  // While the parent held its own write end open, read would never report the end of the pipe and
  // the draining loop would hang.
  close(pipeFds[1]);

  int32_t lastSaved = -1;
  int reports = 0;
  int32_t batch;
  while (reports < GetParam() && read(pipeFds[0], &batch, sizeof batch) == sizeof batch) {
    lastSaved = batch;
    ++reports;
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Reports already in the pipe were sent after their Save() returned, so they count too.
  while (read(pipeFds[0], &batch, sizeof batch) == sizeof batch) lastSaved = batch;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
  ASSERT_EQ(reports, GetParam());

  {
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.startupMessage().empty()) << store.startupMessage();
    const int32_t counter = store.GetInt("counter", -1);
    // The counter may be ahead of the last report: the kill can land between a save and its
    // report.
    EXPECT_GE(counter, lastSaved);
    EXPECT_EQ(store.GetString("PlayerMoney0", ""), Money(counter));
    for (int32_t b = 0; b <= counter; ++b) {
      ASSERT_EQ(store.GetFloat(Key("time", b), -1.0f), static_cast<float>(b) * 0.25f) << b;
      ASSERT_EQ(store.GetString(Key("note", b), ""), Money(b)) << b;
    }
    // Keys of the next batch would mean that part of it was stored without its counter.
    EXPECT_FALSE(store.HasKey(Key("time", counter + 1)));
    EXPECT_FALSE(store.HasKey(Key("note", counter + 1)));
  }
}

// Kill points: after the first commit, around the first checkpoint, and deep into a long run.
INSTANTIATE_TEST_SUITE_P(KillPoints, SqliteCrashSafetyTest, testing::Values(1, 39, 41, 250, 1200));

}  // namespace
}  // namespace platform
