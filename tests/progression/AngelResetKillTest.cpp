// A process killed in the middle of an angel reset leaves the save either wholly before the
// exchange or wholly after it, never a half-reset map.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/Game.h"
#include "support/Introduced.h"

namespace {

namespace fs = std::filesystem;

constexpr platform::LocalDateTime kStart{2026, 3, 1, 12, 0, 0};

// Passes everything through; once armed, counts writes and flushes, and at the chosen one the
// process dies before carrying it out.
class KillingStore final : public platform::PreferenceStore {
 public:
  explicit KillingStore(platform::PreferenceStore& inner) : inner_(inner) {}
  void Arm(int killAt) {
    armed_ = true;
    killAt_ = killAt;
    count_ = 0;
  }
  int count() const { return count_; }

  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  int32_t GetInt(std::string_view key, int32_t def) const override { return inner_.GetInt(key, def); }
  float GetFloat(std::string_view key, float def) const override { return inner_.GetFloat(key, def); }
  std::string GetString(std::string_view key, std::string_view def) const override {
    return inner_.GetString(key, def);
  }
  void PutInt(std::string_view key, int32_t value) override {
    Step();
    inner_.SetInt(key, value);
  }
  void PutFloat(std::string_view key, float value) override {
    Step();
    inner_.SetFloat(key, value);
  }
  void PutString(std::string_view key, std::string_view value) override {
    Step();
    inner_.SetString(key, value);
  }
  bool Save() override {
    Step();
    return inner_.Save();
  }

 private:
  void Step() {
    if (!armed_) return;
    if (++count_ == killAt_) raise(SIGKILL);
  }
  platform::PreferenceStore& inner_;
  bool armed_ = false;
  int killAt_ = 0;
  int count_ = 0;
};

// A first map ready for its next exchange, with progress that the reset clears.
void PrepareSave(platform::PreferenceStore& s) {
  IntroduceFeatures(s);
  s.SetInt("ReviveTimes0", 1);
  s.SetString("PlayerAngel0", "5");
  s.SetString("PlayerAngelMoney0", "1000000000000000");
  s.SetString("PlayerMoney0", "123456789");
  for (int b = 0; b < 10; ++b) {
    const std::string k = "business" + std::to_string(b);
    s.SetInt(k, 30 + b);
    s.SetInt(k + "id1", 1);
    s.SetString(k + "ProfitMultipleTemporary", "16");
    s.SetInt("BusinessLevelLayer" + std::to_string(b), 2);
  }
  s.SetInt("MoneyUpgradeLayer0", 3);
  s.SetInt("AngelUpgradeUnlockSituation140", 1);
  s.SetInt("UpgradeTipsSituationMoney0", 4);
}

struct Snapshot {
  std::vector<std::string> values;
  bool operator==(const Snapshot&) const = default;
};

// The keys the reset touches, as the save holds them.
Snapshot Take(const platform::PreferenceStore& s) {
  Snapshot snap;
  auto add = [&](const std::string& key, bool text) {
    snap.values.push_back(key + "=" + (text ? s.GetString(key, "-") : std::to_string(s.GetInt(key, -1))));
  };
  for (const char* k : {"PlayerAngel0", "PlayerAngelMoney0", "PlayerMoney0"}) add(k, true);
  for (const char* k : {"ReviveTimes0", "MoneyUpgradeLayer0", "AngelUpgradeUnlockSituation140",
                        "UpgradeTipsSituationMoney0", "AngelExchangeTime0nowhour", "AngelUnlockFirst"})
    add(k, false);
  for (int b = 0; b < 10; ++b) {
    const std::string k = "business" + std::to_string(b);
    add(k, false);
    add(k + "id1", false);
    add(k + "ProfitMultipleTemporary", true);
    add("BusinessLevelLayer" + std::to_string(b), false);
  }
  return snap;
}

// Plays up to the claim, arms the store and claims. Returns the writes the claim made; the
// state just before the claim goes to `before` when given.
int PlayToTheClaim(platform::PreferenceStore& inner, int killAt, Snapshot* before = nullptr) {
  auto store = std::make_shared<KillingStore>(inner);
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(kStart);
  Game game(o);
  game.Frame(1.0f / 60);
  if (!game.Click("main/bottom/angel") || !game.Click("angel/card/reset")) return -1;
  if (before) *before = Take(inner);
  store->Arm(killAt);
  if (!game.Click("angelConfirm/card/claim")) return -1;
  return store->count();
}

class AngelResetKill : public testing::TestWithParam<double> {
 protected:
  AngelResetKill() {
    std::string pattern = (fs::temp_directory_path() / "tycoon-reset-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  ~AngelResetKill() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_P(AngelResetKill, KilledMidResetLeavesTheSaveWholeBeforeOrAfter) {
  // The same play on a memory store: the writes of the claim and the state on either side.
  platform::MemoryPreferenceStore dry;
  PrepareSave(dry);
  Snapshot before;
  const int writes = PlayToTheClaim(dry, 0, &before);
  ASSERT_GT(writes, 20) << "the reset writes many keys";
  const Snapshot after = Take(dry);
  ASSERT_NE(before, after);

  const fs::path file = dir / "save.db";
  {
    platform::SqlitePreferenceStore s(file);
    PrepareSave(s);
    ASSERT_TRUE(s.Save());
  }
  // A fraction of the claim's writes, or past its end (the claim finished, then the kill).
  const int killAt = GetParam() > 1 ? 0 : std::max(1, static_cast<int>(GetParam() * writes));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      platform::SqlitePreferenceStore s(file);
      PlayToTheClaim(s, killAt);
      raise(SIGKILL);
    } catch (...) {
    }
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game stopped by itself: " << status;

  platform::SqlitePreferenceStore s(file);
  const Snapshot found = Take(s);
  if (killAt == 0 || killAt > writes) {
    EXPECT_EQ(found, after);
  } else {
    EXPECT_EQ(found, before) << "killed at write " << killAt << " of " << writes;
  }
}

// Kill points: the first write, a quarter, half, three quarters, the final commit, and after it.
INSTANTIATE_TEST_SUITE_P(KillPoints, AngelResetKill, testing::Values(0.0, 0.25, 0.5, 0.75, 1.0, 2.0));

}  // namespace
