/*
 * Times the SQLite preference store on a real file: staged writes, writes followed by Save() or
 * Checkpoint(), and reads. Each benchmark owns a BenchSave, which opens a store in its own
 * temporary folder and deletes the folder at the end. Amounts are changed by Bump before each
 * write, so a write never just repeats the value already stored. Where the loop flushes, failures
 * are gathered in a flag and reported after it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A save file in a fresh temporary folder, removed with it.
class BenchSave {
 public:
  // mkdtemp replaces the X's in place and creates the folder, so it needs a writable buffer and
  // not a temporary's c_str(). The store is held in an optional because it can be opened only once
  // the folder exists.
  BenchSave() {
    std::string pattern = (fs::temp_directory_path() / "tycoon-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_.emplace(dir_ / "save.db");
  }
  ~BenchSave() {
    // The store is closed before its file is deleted. The error_code overload reports a failed
    // removal without throwing, which matters in a destructor.
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  platform::SqlitePreferenceStore& store() { return *store_; }

 private:
  fs::path dir_;
  std::optional<platform::SqlitePreferenceStore> store_;
};

// Amounts of about 300 digits that change a little from tick to tick, as the game's do.
std::string Amount(char lead) { return std::string(1, lead) + std::string(299, '3'); }
// Adds one to a decimal text without changing its length: trailing nines become zeros and the next
// digit goes up, so "1399" becomes "1400". A text of nines only would wrap to zeros, which amounts
// starting out full of threes don't come near.
void Bump(std::string& amount) {
  for (auto it = amount.rbegin(); it != amount.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
}

// One credit tick: cash of both themes without a flush, then the career and angel totals of both
// themes, each followed by Save().
void BM_StoreCreditTick(benchmark::State& state) {
  BenchSave save;
  platform::SqlitePreferenceStore& store = save.store();
  std::array<std::string, 2> cash = {Amount('1'), Amount('2')};
  std::array<std::string, 2> career = {Amount('4'), Amount('5')};
  std::array<std::string, 2> angel = {Amount('6'), Amount('7')};
  static const std::array<const char*, 2> kCash = {"PlayerMoney0", "PlayerMoney1"};
  static const std::array<const char*, 2> kCareer = {"PlayerCareerMoney0", "PlayerCareerMoney1"};
  static const std::array<const char*, 2> kAngel = {"PlayerAngelMoney0", "PlayerAngelMoney1"};
  bool ok = true;
  // A tick makes six writes and four Save() calls. The cash is set first, with no Save() of its
  // own before the career totals are written.
  for (auto _ : state) {
    for (int t = 0; t < 2; ++t) {
      Bump(cash[t]);
      store.SetString(kCash[t], cash[t]);
    }
    for (int t = 0; t < 2; ++t) {
      Bump(career[t]);
      store.SetString(kCareer[t], career[t]);
      ok &= store.Save();
      Bump(angel[t]);
      store.SetString(kAngel[t], angel[t]);
      ok &= store.Save();
    }
  }
  // Checked once after the loop, so a single failed flush marks the whole result as an error
  // instead of passing as a fast run.
  if (!ok) state.SkipWithError("a Save() failed");
}
BENCHMARK(BM_StoreCreditTick);

void BM_StoreSetIntSave(benchmark::State& state) {
  BenchSave save;
  platform::SqlitePreferenceStore& store = save.store();
  int32_t value = 0;
  bool ok = true;
  for (auto _ : state) {
    // Counting up gives every Save() a changed value to deal with.
    store.SetInt("PlayerDia", ++value);
    ok &= store.Save();
  }
  if (!ok) state.SkipWithError("a Save() failed");
}
BENCHMARK(BM_StoreSetIntSave);

// Cash written without a flush: memory only.
void BM_StoreSetStringStaged(benchmark::State& state) {
  BenchSave save;
  platform::SqlitePreferenceStore& store = save.store();
  std::string cash = Amount('1');
  for (auto _ : state) {
    Bump(cash);
    store.SetString("PlayerMoney0", cash);
  }
}
BENCHMARK(BM_StoreSetStringStaged);

void BM_StoreGetInt(benchmark::State& state) {
  BenchSave save;
  platform::SqlitePreferenceStore& store = save.store();
  // The key is looked up among 400 entries, not in an almost empty store, and they are saved
  // beforehand so the loop only reads.
  for (int i = 0; i < 400; ++i) store.SetInt("business" + std::to_string(i), i);
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("business12", 0));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreCheckpoint(benchmark::State& state) {
  BenchSave save;
  platform::SqlitePreferenceStore& store = save.store();
  std::string cash = Amount('1');
  bool ok = true;
  for (auto _ : state) {
    Bump(cash);
    store.SetString("PlayerCareerMoney0", cash);
    // Each Checkpoint() follows a fresh change, so none is timed with nothing new to store.
    ok &= store.Checkpoint();
  }
  if (!ok) state.SkipWithError("a Checkpoint() failed");
}
BENCHMARK(BM_StoreCheckpoint);

}  // namespace
